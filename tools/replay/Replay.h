#pragma once

#include "ghost/RaceGameData.h"
#include "replay/RecordedRun.h"
#include "replay/ReplayTrack.h"
#include "simulation/GameSimulation.h"

#include <array>

namespace vellora::replay {

/// One skier, started on a track and stepped as the race host would. The track must outlive it, and may be shared.
class Replay {
public:
    Replay(ReplayTrack& track, const SkiSettings& ski);

    /// Sets the world's clock, steps the skier and updates the record.
    SimulationState Step(const RecordedRun::Step& step);

    GameSimulation& Simulation() { return simulation; }
    /// Its statistics only; it holds no inputs.
    const RaceGameDataSingleRound& Record() const { return record; }

private:
    PhysicsManager& world;
    GameSimulation simulation;
    RaceGameDataSingleRound record;
};

/// Every field of a frame in the order of declaration, a quaternion as X Y Z W.
std::array<int64_t, 42> FrameNumbers(const SimulationState& frame);

// The texts are described in docs/conformance.md.
/// One line for each step.
std::string TraceRun(ReplayTrack& track, const RecordedRun& run);
/// The race record after the last step.
std::string ResultOfRun(ReplayTrack& track, const RecordedRun& run);

} // namespace vellora::replay
