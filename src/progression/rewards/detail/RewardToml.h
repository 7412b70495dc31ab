#pragma once

#include "progression/rewards/Reward.h"

#include <toml++/toml.h>

namespace vellora {

/// From a table with one of the keys `trophies`, `shards`, `item`, `quickplaySkillpoints` and `competitiveSkillpoints`.
/// None for a missing table; throws for one that names no reward.
std::optional<Reward> ReadReward(toml::node_view<const toml::node> table);

} // namespace vellora
