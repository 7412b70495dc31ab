#pragma once

#include "progression/rewards/Reward.h"

namespace vellora {

/// What a tester can give to the player, or take away.
struct QAPlayerUtil {
    void GrantShards() const;
    void GrantItem() const;
    /// Does nothing outside a season.
    void GrantTrophies() const;
    static void ResetTrophies();
    /// A ghost without an id is uploaded under a new one.
    static void UploadLatestGhost();

    /// The Stardust trail.
    RewardCustomization itemReward{"a1c5efe0-5e37-599d-bf0a-cb5c8305e31d"};
    RewardShard shardReward{50};
    RewardTrophy trophyReward{100};
    engine::LocalizedString rewardSource = engine::LocalizedString::Verbatim("QA");
};

} // namespace vellora
