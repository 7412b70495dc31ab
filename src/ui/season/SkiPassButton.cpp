/*
 * Shows the player's place on the running season's ladder and keeps the button's state current.
 * Progression, profile and season events run UpdateUI, which fills in the tier, its trophies and
 * the bar, then ends in UpdateState. A routine repeats only UpdateState each second, for what can
 * change without those events, such as the time left or the season's end.
 */
#include "ui/season/SkiPassButton.h"

#include "engine/tasks/Waits.h"
#include "framework/Systems.h"
#include "progression/profile/PlayerProfileManager.h"
#include "progression/rewards/Progression.h"
#include "progression/seasons/SeasonManager.h"
#include "ui/common/components/ProgressBar.h"
#include "ui/season/SkiPassTierHolder.h"
#include "ui/season/TierStanding.h"
#include "ui/season/pass/PassRows.h"

#include <fmt/core.h>

namespace vellora {

void SkiPassButton::OnEnable() {
    const Systems& systems = Systems::Get();
    WhileEnabled(systems.Progression->OnProgressionMade.Subscribe(*this, &SkiPassButton::UpdateUI));
    WhileEnabled(systems.PlayerProfileManager->OnPlayerReloaded.Subscribe(*this, &SkiPassButton::UpdateUI));
    WhileEnabled(systems.SeasonManager->OnSeasonLoaded.Subscribe(*this, &SkiPassButton::UpdateUI));
    // Events raised while the button was disabled have been missed, and the routine waits a second
    // before its first update, so the button is filled in at once.
    UpdateUI();
    WhileEnabled(UpdateRoutine());
}

engine::Task<> SkiPassButton::UpdateRoutine() {
    while (true) {
        co_await engine::Seconds(1);
        UpdateState();
    }
}

void SkiPassButton::UpdateUI() {
    // Without an active season the tier's values keep their last content; UpdateState then hides
    // the bar and the badge.
    if (const Season* season = ActiveSeason()) {
        const TierStanding standing(*season, Systems::Get().PlayerProfileManager->CurrentSeasonTrophies());
        const int shownTier = standing.Tier + 1;
        // Both numbers count within the tier: with 35 trophies, in a tier that starts at 20 and
        // has a goal of 30, it reads 15/30.
        trophyProgressText->SetText(fmt::format("{}/{}", standing.Trophies, standing.Goal));
        nextTierHolder->Set(shownTier, season->GetRarityForTier(shownTier));
        progressBar->SetProgress(standing.ShareOfTier());
    }
    UpdateState();
}

void SkiPassButton::UpdateState() {
    const bool isActiveSeason = ActiveSeason() != nullptr;
    timeRemainingText->SetText(Systems::Get().SeasonManager->GetRemainingTimeString());
    noSeasonActiveText->SetShown(!isActiveSeason);
    trophyHolder->SetShown(isActiveSeason);
    timeAndClaimHolder->SetShown(isActiveSeason);
    progressBar->Object().SetActive(isActiveSeason);
    nextTierHolder->Object().SetActive(isActiveSeason);
    claimMarker->SetShown(PassRows::OfPlayer().HasRewardToClaim());
    Object().Get<engine::Widget>()->SetInteractable(isActiveSeason);
}

} // namespace vellora
