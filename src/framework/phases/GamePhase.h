#pragma once

#include <string_view>

namespace vellora {

/// A group of phases that one phase machine drives.
struct MetaPhase {
    std::string_view Name;

    bool operator==(const MetaPhase&) const = default;
};

/// One named state of the game's flow. Phases.h declares them all.
struct GamePhase {
    vellora::MetaPhase MetaPhase;
    std::string_view Name;
    /// While the phase is current, the canvases of every other meta phase are switched off.
    bool HasExclusiveUI = false;

    bool operator==(const GamePhase& other) const { return MetaPhase == other.MetaPhase && Name == other.Name; }
};

} // namespace vellora
