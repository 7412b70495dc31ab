#pragma once

#include "base/Event.h"
#include "progression/rewards/Reward.h"

namespace vellora {

class CoreSystems;
class PlayerProfileManager;

/// Collects, for the result screens, what has been paid since the pre-race phase last began. A facility of the world.
class RaceRewardsTracker {
public:
    RaceRewardsTracker(CoreSystems& core, PlayerProfileManager& profiles);

    const std::vector<RewardWithSource>& GetRewardsSinceLastRace() const { return rewardsSinceLastRace; }
    /// The current season's trophies before those rewards.
    std::int32_t PreviousSeasonPassTrophies() const { return previousSeasonPassTrophies; }

private:
    std::vector<RewardWithSource> rewardsSinceLastRace;
    std::int32_t previousSeasonPassTrophies = 0;
    Connections listeners;
};

} // namespace vellora
