#pragma once

#include "simulation/PhysicSkier.h"
#include "simulation/SkiSettings.h"

#include <vector>

namespace vellora {

/// One skier's run: the record of all its frames, never fewer than two, and the step that adds one. The same inputs at
/// the same world times give the same frames on every device, which is all that a ghost is.
///
/// Simulations only read the parameters and the world, which must outlive them, and so can share both.
class GameSimulation {
public:
    /// Three minutes at 60 steps a second, so that a normal race never grows the record.
    static constexpr size_t InitialFrameRecordCapacity = 3 * 60 * 60;

    /// Those of the latest step.
    RaceEvents CurrentEvents;
    /// Raised at the end of each step. Listeners stay through a restart.
    vellora::RaceEventDelegates RaceEventDelegates;

    GameSimulation(const Parameters& parameters, const PhysicsManager& physicsWorld, const SkiSettings& skiSettings);

    /// Takes effect with the next step.
    void SetSkiSettings(const SkiSettings& skiSettings) { skier.BoardSetSkiSettings(skiSettings); }

    /// Without the start animation there is no launch either: the skier sets off from rest.
    void StartGame(bool skipStartAnimation);
    /// Back to the two initial frames; StartGame comes next.
    void RestartGame();

    /// Rewinds if asked to, then appends and returns one frame: a respawn or a simulated step. The caller counts the
    /// world's StepCounter up afterwards; a rewind does not turn it back.
    SimulationState Step(const SimulationInput& input, const PhysicsManager& physicsManager);

    /// A warp: replaces the newest frame by a respawn at that distance, with those counters.
    void ResetToTrack(F64 splineDistance, int currentFlagPair, int checkpoint);

    // Frames come by value, as a step may move the record.
    int FrameCount() const { return int(frameRecord.size()); }
    SimulationState CurrentFrame() const { return frameRecord.back(); }
    SimulationState PreviousFrame() const { return GetLastFrame(1); }
    /// 0 is the newest; beyond the record, the oldest.
    SimulationState GetLastFrame(int framesInThePast) const;
    void SetCurrentFrame(const SimulationState& frame) { frameRecord.back() = frame; }
    void SetPreviousFrame(const SimulationState& frame) { frameRecord.end()[-2] = frame; }

    /// How many of the newest frames lie within that distance behind the skier; 0 while he is before the start.
    int GetPastFramesByTrackDistance(float trackDistanceMeters) const;

private:
    void Rewind(int frames);
    SimulationState Respawned() const;
    void RestoreCounters(SimulationState& frame) const;

    const Parameters& parameters;
    PhysicSkier skier;
    /// Oldest first.
    std::vector<SimulationState> frameRecord;
};

} // namespace vellora
