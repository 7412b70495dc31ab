#pragma once

#include "ui/season/pass/SkiPassRewardItem.h"

namespace vellora {

/// What is open and what is claimed in the free and the premium row. Each row is claimed in order.
struct PassRows {
    /// As the live profile has it. While no season runs, everything is locked.
    static PassRows OfPlayer();

    SkiPassRewardItem::Status GetTierStatus(int tier, bool isFreeTier) const;
    bool HasRewardToClaim() const;

    int CompletedTiers = 0;
    /// Indexes; -1 for none.
    int ClaimedFreeTier = -1;
    int ClaimedPremiumTier = -1;
    /// It is enough that the inventory lists a pass for the season.
    bool hasSkiPass = false;
};

} // namespace vellora
