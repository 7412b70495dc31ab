/*
 * Turns a trophy total into a tier, the trophies within it and its goal, and decides when a season
 * counts as active for the season's widgets.
 */
#include "ui/season/TierStanding.h"

#include "framework/Systems.h"
#include "progression/profile/PlayerProfileManager.h"
#include "progression/seasons/SeasonManager.h"

namespace vellora {

TierStanding::TierStanding(const Season& season, int totalTrophies) {
    if (!season.SeasonTiers.empty()) {
        Tier = season.GetTier(totalTrophies);
        Goal = season.GetTierTrophiesGoal(Tier);
        // In a tier that starts at 20 with a goal of 30, a total of 35 gives 15. The cap matters
        // past the end of the ladder: a total of 70 gives 30, which equals the goal and so marks
        // the last tier as unlocked.
        Trophies = std::min(std::max(totalTrophies - season.GetTierTotalTrophySpan(Tier).first, 0), Goal);
    }
}

float TierStanding::ShareOfTier(float partOfNextTrophy) const {
    // With 3 of 4 trophies and half of the next, the share is 0.875. The test of the goal avoids a
    // division by zero in a season without tiers.
    return Goal > 0 ? std::min((static_cast<float>(Trophies) + partOfNextTrophy) / static_cast<float>(Goal), 1.0f) : 0;
}

const Season* ActiveSeason() {
    const Systems& systems = Systems::Get();
    const bool isActive = systems.SeasonManager->IsSeasonActive() && systems.PlayerProfileManager->IsReady();
    return isActive ? systems.SeasonManager->GetSeason() : nullptr;
}

} // namespace vellora
