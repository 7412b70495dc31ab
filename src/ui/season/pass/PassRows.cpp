/*
 * Works out from the pass, the season and the inventory which tiers are locked, claimed or next to
 * be claimed.
 */
#include "ui/season/pass/PassRows.h"

#include "framework/Systems.h"
#include "framework/util/Lists.h"
#include "progression/inventory/IInventoryManager.h"
#include "progression/profile/PlayerProfileManager.h"
#include "progression/seasons/SeasonManager.h"
#include "ui/season/TierStanding.h"

namespace vellora {

PassRows PassRows::OfPlayer() {
    const Systems& systems = Systems::Get();
    const Season* season = ActiveSeason();
    const PlayerSeasonPass* pass = systems.PlayerProfileManager->GetCurrentSeasonPass();
    if (!season || !pass) {
        // The defaults have no completed tiers and claimed indexes of -1, so GetTierStatus gives
        // Locked throughout and HasRewardToClaim gives false.
        return {};
    }
    // The values go in by position, so they must follow the order of the members.
    return {TierStanding(*season, pass->Trophies).CompletedTiers(), pass->ClaimedFreeTier, pass->ClaimedPremiumTier,
            Misc::Contains(systems.InventoryManager->GetSkiPasses(), SkiPassItem{.Season = pass->ID})};
}

SkiPassRewardItem::Status PassRows::GetTierStatus(int tier, bool isFreeTier) const {
    using enum SkiPassRewardItem::Status;
    if (tier >= CompletedTiers || !(isFreeTier || hasSkiPass)) {
        return Locked;
    }
    const int claimed = isFreeTier ? ClaimedFreeTier : ClaimedPremiumTier;
    // With 4 completed tiers and a claimed index of 1, tiers 0 and 1 are Claimed, 2 is
    // CanBeClaimed, 3 is Unlocked and 4 is Locked.
    return tier <= claimed ? Claimed : tier - 1 == claimed ? CanBeClaimed : Unlocked;
}

bool PassRows::HasRewardToClaim() const {
    // The last completed index is one below the count: with 3 completed tiers, a row has something
    // to claim until its index reaches 2.
    return ClaimedFreeTier < CompletedTiers - 1 || (hasSkiPass && ClaimedPremiumTier < CompletedTiers - 1);
}

} // namespace vellora
