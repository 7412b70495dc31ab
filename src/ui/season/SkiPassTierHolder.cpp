/*
 * Shows a tier's number and switches on the one metal that matches its rarity. Callers push values
 * in through Set, while the updater works them out from the season and the player's pass, once
 * each time it is enabled.
 */
#include "ui/season/SkiPassTierHolder.h"

#include "framework/Systems.h"
#include "progression/profile/PlayerProfileManager.h"
#include "progression/seasons/SeasonManager.h"
#include "ui/season/TierStanding.h"

namespace vellora {

void SkiPassTierHolder::Set(int tier, TierRarity rarity) {
    data = {tier, rarity};
    UpdateUi();
}

void SkiPassTierHolder::UpdateUi() const {
    tierText->SetText(std::to_string(data.Tier));
    rarityBronze->SetActive(data.Rarity == TierRarity::Bronze);
    raritySilver->SetActive(data.Rarity == TierRarity::Silver);
    rarityGold->SetActive(data.Rarity == TierRarity::Gold);
}

void SkiPassTierHolderUpdater::OnEnable() {
    auto* badge = Object().Get<SkiPassTierHolder>();
    const Season* season = Systems::Get().SeasonManager->GetSeason();
    const PlayerSeasonPass* pass = Systems::Get().PlayerProfileManager->GetCurrentSeasonPass();
    if (updateWith != UpdateWith::None && badge && season && pass) {
        const TierStanding standing(*season, pass->Trophies);
        // While the tier at index 2 is being worked on, two are completed: CurrentTier shows 2 and
        // NextTier shows 3.
        badge->Set(updateWith == UpdateWith::CurrentTier ? standing.CompletedTiers() : standing.Tier + 1, *season);
    }
}

} // namespace vellora
