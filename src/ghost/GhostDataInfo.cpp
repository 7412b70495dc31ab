/*
 * Decides whether a stored ghost suits a race by comparing its own track, weather, rules and track
 * version with the caller's.
 */
#include "ghost/GhostDataInfo.h"

#include "simulation/Parameters.h"

#include <algorithm>

namespace vellora {

bool GhostDataInfo::IsCompatibleWithParams(std::string_view trackName, std::optional<vellora::Weather> weather) const {
    // An empty optional equals no weather, which is what makes a missing one fail.
    return weather == Weather && trackName == Track;
}

bool GhostDataInfo::IsCompatibleWithParams(const Parameters& parameters) const {
    return IsCompatibleWithParams(parameters.TrackName, parameters.Weather);
}

bool GhostDataInfo::IsCompatible(const vellora::SimulationConfig* config,
                                 const std::vector<TrackVersionBundle>* trackList) const {
    if (config != nullptr && *config != SimulationConfig) {
        return false;
    }
    // Null skips this check, but an empty list rejects every ghost.
    return trackList == nullptr || std::find(trackList->begin(), trackList->end(), TrackVersion) != trackList->end();
}

bool GhostDataInfo::IsCompatibleWithCurrentSimulationConfig(const vellora::SimulationConfig& current) const {
    // The differences to be forgiven are overwritten in a copy, and whatever remains is left to
    // the ordinary comparison.
    vellora::SimulationConfig stored = SimulationConfig;
    stored.PhysicsVersion = current.PhysicsVersion;
    if (current.CrashOnHitFlags) {
        stored.HitFlagSpeedMultiplier = current.HitFlagSpeedMultiplier;
    }
    return stored == current;
}

} // namespace vellora
