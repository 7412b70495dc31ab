#pragma once

#include "ghost/PlayerInfo.h"
#include "simulation/RaceResult.h"
#include "simulation/SimulationConfig.h"
#include "simulation/SkiSettings.h"
#include "track/TrackVersionBundle.h"
#include "track/Weather.h"

#include <string_view>
#include <vector>

namespace vellora {

struct Parameters;

/// A ghost without its inputs, for lists. The units are those of RaceGameDataSingleRound.
struct GhostDataInfo {
    std::string Id;
    std::string Track;
    vellora::Weather Weather{};
    vellora::SkiSettings SkiSettings;
    std::vector<Racetime> CheckPointTimes;
    int32_t Crashes = 0;
    int32_t DistanceMeters = 0;
    int32_t MaxJumpDistance = 0;
    int32_t TopSpeed = 0;
    RaceResult Result;
    vellora::PlayerInfo PlayerInfo;
    TrackVersionBundle TrackVersion;
    vellora::SimulationConfig SimulationConfig;

    /// Whether it was raced on that track in that weather; false when no weather is given.
    bool IsCompatibleWithParams(std::string_view trackName, std::optional<vellora::Weather> weather) const;
    bool IsCompatibleWithParams(const Parameters& parameters) const;

    /// Whether it was raced under exactly these rules, on one of these track versions. Null accepts any.
    bool IsCompatible(const vellora::SimulationConfig* config, const std::vector<TrackVersionBundle>* trackList) const;

    /// Looser than equal rules: ignores the physics version, and the speed lost at a hit where hits are crashes.
    bool IsCompatibleWithCurrentSimulationConfig(const vellora::SimulationConfig& current) const;

    bool operator==(const GhostDataInfo&) const = default;
};

} // namespace vellora
