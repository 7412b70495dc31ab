#pragma once

#include "ghost/PlayerLoadout.h"

#include <filesystem>

namespace vellora {

/// The ids of the items that a new player wears, the same for both body types.
struct DefaultPlayerLoadout : PlayerLoadout {
    /// From content/loadout.toml; throws when a slot is missing.
    static DefaultPlayerLoadout Read(const std::filesystem::path& contentFolder);

    /// Every skier's head, which no loadout chooses.
    std::string HeadGUID;
};

} // namespace vellora
