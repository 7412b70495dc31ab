/*
 * Plays the last race's trophies into the season bar when the component is enabled, one fixed step
 * at a time. `season` is copied before the animation starts, so each step measures against the
 * same tiers.
 */
#include "ui/season/results/SeasonPassProgress.h"

#include "engine/tasks/Waits.h"
#include "framework/Systems.h"
#include "presentation/audio/AudioEventEmitter.h"
#include "ui/common/components/ProgressBar.h"
#include "ui/season/SkiPassTierHolder.h"
#include "ui/season/TierStanding.h"

#include <fmt/core.h>

namespace vellora {

void SeasonPassProgress::OnEnable() {
    const std::optional<RaceProgression>& race = Systems::Get().Progression->LastRaceProgression();
    const Season* active = ActiveSeason();
    content->SetShown(race && active);
    if (race && active) {
        season = *active;
        WhileEnabled(ProgressAnimation(race->SeasonPassTrophies));
    }
}

engine::Task<> SeasonPassProgress::ProgressAnimation(BeforeAndAfter<std::int32_t> trophies) {
    TierStanding standing(season, trophies.Before);
    Show(standing, 0);
    float partOfNextTrophy = 0;
    // A standing that has reached its goal has no room left, so the loop ends there even if
    // trophies remain.
    for (int total = trophies.Before; total < trophies.After && standing.Trophies < standing.Goal;) {
        audioFill->Play(true);
        co_await engine::NextFixedStep();
        // A whole tier takes `duration` seconds whatever its goal. With a goal of 20, a duration
        // of 2 and steps of 0.02 s, each step adds 0.2 of a trophy.
        partOfNextTrophy += engine::Time::FixedDelta / duration * static_cast<float>(standing.Goal);
        if (partOfNextTrophy >= 1) {
            // One step counts one trophy at most. The surplus is carried over, but no more than 1
            // of it.
            partOfNextTrophy = std::min(partOfNextTrophy - 1, 1.0f);
            audioPoint->Play();
            const TierStanding before = std::exchange(standing, TierStanding(season, ++total));
            if (standing.CompletedTiers() > before.CompletedTiers()) {
                OnTierUnlocked.Raise();
                audioFull->Play();
            }
        }
        Show(standing, total < trophies.After ? partOfNextTrophy : 0);
    }
    audioFill->Stop();
}

void SeasonPassProgress::Show(const TierStanding& standing, float partOfNextTrophy) {
    currentTierHolder->Set(standing.CompletedTiers(), season);
    nextTierHolder->Set(standing.Tier + 1, season);
    trophiesText->SetText(fmt::format("{} / {}", standing.Trophies, standing.Goal));
    progressBar->SetProgress(standing.ShareOfTier(partOfNextTrophy));
}

} // namespace vellora
