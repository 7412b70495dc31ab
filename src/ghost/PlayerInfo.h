#pragma once

#include "ghost/PlayerLoadout.h"
#include "ghost/SkierBodyType.h"

#include <optional>
#include <string>

namespace vellora {

/// Who raced, and what he looked like.
struct PlayerInfo {
    /// The account id; empty when unknown.
    std::string Id;
    std::string Nick;
    SkierBodyType BodyType = SkierBodyType::Male;
    /// None for a player without a profile. A ghost that was read from a file always has one, perhaps empty.
    std::optional<vellora::PlayerLoadout> PlayerLoadout;

    bool operator==(const PlayerInfo&) const = default;
};

} // namespace vellora
