#pragma once

#include "math/DQuaternion.h"
#include "simulation/SimulationConfig.h"
#include "simulation/SimulationConstants.h"
#include "track/FlagPairBase.h"
#include "track/TrackVersionBundle.h"
#include "track/Weather.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vellora {

class SegmentedCurve;
class SimFeatureMap;

/// Everything besides the collision world that a run depends on. The simulations of a race share one and only read it.
struct Parameters {
    SimulationConfig Config;
    std::string TrackName;
    /// Ascending distances along the lane, in metres; the last is the finish.
    std::vector<F64> TrackCheckpoints;
    bool TrackQuadraticRadar = false;
    F64 TrackStartSplinePos;
    /// Metres per second; the default again unless it is positive.
    F64 TrackStartSpeed = SimulationConstants::RESET_TO_TRACK_START_SPEED;
    /// Picks the snow when there is no ground map.
    vellora::Weather Weather{};
    bool SkierEndTransformSet = false;
    DQuaternion SkierEndRotation;
    DVector3 SkierEndPosition;
    /// The lane along which distances are measured. Required.
    std::shared_ptr<const SegmentedCurve> TrackCurve;
    /// The kind of snow at each place. May be null.
    std::shared_ptr<const SimFeatureMap> GroundFeatureMap;
    /// 255 on the piste, 0 where the skier crashes. Without it he crashes everywhere.
    std::shared_ptr<const SimFeatureMap> CrashMap;
    /// The gates in the order of passing. None, unlike an empty list, means that they failed to load.
    std::optional<std::vector<FlagPairBase>> FlagPairs;
    /// A respawn then never goes back to a gate.
    bool TutorialIsActive = false;
    bool ShowGateIndicators = false;
    TrackVersionBundle TrackVersion;
};

} // namespace vellora
