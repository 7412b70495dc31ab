#pragma once

#include "base/Fnv1a.h"
#include "ghost/RaceGameData.h"
#include "playback/LoadedTrack.h"
#include "simulation/GameSimulation.h"

#include <cstdint>

namespace vellora {

/// Chooses a skier's inputs step by step, as a player would.
class Pilot {
public:
    virtual ~Pilot() = default;
    /// The input for the step that follows `frame`. Called once for each step.
    virtual SimulationInput Drive(const SimulationState& frame) = 0;
};

/// One skier's way down from the start, stepped and recorded as the race host does it. Runs may share a track, which
/// must outlive them, but not across threads.
class Run {
public:
    Run(LoadedTrack& track, const SkiSettings& skis);

    /// Records the input at the next step, steps the skier with it and updates the record's figures.
    void Step(const SimulationInput& input);
    /// Steps the skier with the world's clock at `clock`, as a run read back from its inputs says, and updates the
    /// record's figures but keeps no input, so that the clock may go on after a rewind as the race host's does.
    SimulationState StepAt(std::int32_t clock, const SimulationInput& input);
    /// Lets the pilot ski until the finish, or until it is out of time.
    const RaceGameDataSingleRound& Finish(Pilot& pilot);

    SimulationState Frame() const { return simulation.CurrentFrame(); }
    GameSimulation& Simulation() { return simulation; }
    const RaceGameDataSingleRound& Record() const { return record; }
    /// A 64-bit FNV-1a of every field of every frame stepped so far, in order (see FrameNumbers). Two runs whose
    /// frames were all the same have the same digest; runs that differ almost never do, but nobody who chooses the
    /// inputs is kept from trying.
    std::uint64_t Digest() const { return digest.Value(); }
    /// After five minutes, which no skier who is still moving needs.
    bool IsOutOfTime() const { return record.KeyEvents.Count() > 5 * 60 * 60; }

private:
    PhysicsManager& world;
    GameSimulation simulation;
    RaceGameDataSingleRound record;
    Fnv1a64 digest;
};

} // namespace vellora
