#pragma once

#include "ghost/RaceGameData.h"
#include "playback/FrameNumbers.h"
#include "playback/LoadedTrack.h"
#include "replay/RecordedRun.h"
#include "simulation/GameSimulation.h"

#include <array>

namespace vellora::replay {

/// One skier, started on a track and stepped as the race host would. The track must outlive it, and may be shared.
class Replay {
public:
    Replay(LoadedTrack& track, const SkiSettings& ski);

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

// The texts are described in docs/conformance.md.
/// One line for each step.
std::string TraceRun(LoadedTrack& track, const RecordedRun& run);
/// The race record after the last step.
std::string ResultOfRun(LoadedTrack& track, const RecordedRun& run);

} // namespace vellora::replay
