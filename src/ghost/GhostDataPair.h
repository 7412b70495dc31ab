#pragma once

#include "ghost/RaceGameData.h"
#include "simulation/SimulationConfig.h"
#include "track/TrackVersionBundle.h"
#include "track/Weather.h"

namespace vellora {

/// A whole ghost, ready to be raced against. It replays only on the same track version under the same rules.
struct GhostDataPair {
    /// The key in the global data under which a ghost file's path is handed to the race scene.
    static constexpr std::string_view GlobalGhostPathKey = "GhostDataPair";

    std::string GhostId;
    RaceGameData RaceData;
    std::string Track;
    vellora::Weather Weather{};
    TrackVersionBundle TrackVersion;
    SimulationConfig Config;

    const RaceResult& Result() const { return RaceData.Round.Result; }

    bool operator==(const GhostDataPair&) const = default;
};

} // namespace vellora
