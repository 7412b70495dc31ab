#pragma once

#include "engine/localization/LocalizedString.h"

#include <cstdint>
#include <optional>

namespace vellora {

/// For the pass of the running season.
struct RewardTrophy {
    std::int32_t Trophies = 0;

    bool operator==(const RewardTrophy&) const = default;
};

struct RewardShard {
    std::uint32_t Shards = 0;

    bool operator==(const RewardShard&) const = default;
};

struct RewardCustomization {
    /// The item's id, at which its `ItemDefinition` loads.
    std::string Item;

    bool operator==(const RewardCustomization&) const = default;
};

struct RewardQuickplaySkillpoints {
    std::uint32_t Skillpoints = 0;

    bool operator==(const RewardQuickplaySkillpoints&) const = default;
};

struct RewardCompetitiveSkillpoints {
    std::uint32_t Skillpoints = 0;

    bool operator==(const RewardCompetitiveSkillpoints&) const = default;
};

using Reward = std::variant<RewardTrophy, RewardShard, RewardCustomization, RewardQuickplaySkillpoints,
                            RewardCompetitiveSkillpoints>;

struct RewardWithSource {
    /// None pays nothing.
    std::optional<vellora::Reward> Reward;
    /// What earned it, for the result screens.
    engine::LocalizedString Source;
};

} // namespace vellora
