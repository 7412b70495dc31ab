/*
 * Turns a TOML table into one reward by trying the known keys in a fixed order; the first with a
 * fitting value wins, so trophies = 5 beside shards = 10 gives 5 trophies.
 */
#include "progression/rewards/detail/RewardToml.h"

#include <fmt/core.h>

namespace vellora {

std::optional<Reward> ReadReward(toml::node_view<const toml::node> table) {
    if (!table) {
        return std::nullopt;
    }
    if (const auto trophies = table["trophies"].value<std::int32_t>()) {
        return RewardTrophy{*trophies};
    }
    // A negative number does not fit the unsigned type and reads as absent, so shards = -5 alone
    // ends in the throw below.
    if (const auto shards = table["shards"].value<std::uint32_t>()) {
        return RewardShard{*shards};
    }
    if (const auto item = table["item"].value<std::string>()) {
        return RewardCustomization{*item};
    }
    if (const auto points = table["quickplaySkillpoints"].value<std::uint32_t>()) {
        return RewardQuickplaySkillpoints{*points};
    }
    if (const auto points = table["competitiveSkillpoints"].value<std::uint32_t>()) {
        return RewardCompetitiveSkillpoints{*points};
    }
    throw std::invalid_argument(fmt::format("Line {} names no reward.", table.node()->source().begin.line));
}

} // namespace vellora
