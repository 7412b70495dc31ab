/*
 * Advances one skier's run by appending frames to a record. Step clears the events, rewinds,
 * computes a frame from the newest one, appends it and then tells the listeners. Respawns and
 * warps start from the newest frame too, and the queries count backwards from it. RestartGame
 * belongs before StartGame, which marks the newest frame.
 */
#include "simulation/GameSimulation.h"

#include <algorithm>

namespace vellora {
namespace {

// SetPreviousFrame writes to the last frame but one, so a restart creates two and Rewind keeps
// two.
constexpr int InitialFrames = 2;
/// A respawn looks at only every tenth frame of the past.
constexpr int HistoryStride = 10;

} // namespace

GameSimulation::GameSimulation(const Parameters& parameters, const PhysicsManager& physicsWorld,
                               const SkiSettings& skiSettings)
    : parameters(parameters), skier(physicsWorld, parameters) {
    frameRecord.reserve(InitialFrameRecordCapacity);
    SetSkiSettings(skiSettings);
    RestartGame();
}

void GameSimulation::StartGame(bool skipStartAnimation) {
    skier.Reset();
    frameRecord.back().SkierStatus = skipStartAnimation ? SkierStatus::RACING : SkierStatus::STARTANIMATION;
}

void GameSimulation::RestartGame() {
    frameRecord.assign(InitialFrames, skier.CreateInitialSimulationState());
    skier.Reset();
}

SimulationState GameSimulation::Step(const SimulationInput& input, const PhysicsManager& physicsManager) {
    // Cleared first, since a respawn writes no events and would otherwise raise those of the step
    // before.
    CurrentEvents = {};
    Rewind(input.RewindFrames);
    // The new frame is complete before the record grows, and perhaps moves, under the old one.
    const SimulationState frame =
        input.Respawn ? Respawned() : skier.StepPhysic(input, physicsManager, frameRecord.back(), CurrentEvents);
    frameRecord.push_back(frame);
    RaceEventDelegates.InvokeDelegates(CurrentEvents);
    return frameRecord.back();
}

void GameSimulation::Rewind(int frames) {
    // With 10 frames, a request for 20 is cut to 8 and leaves two; a negative one removes nothing.
    frameRecord.erase(frameRecord.end() - std::clamp(frames, 0, FrameCount() - InitialFrames), frameRecord.end());
}

SimulationState GameSimulation::Respawned() const {
    SimulationState frame = frameRecord.back();
    // Keeps the respawn from starting out before the track's start. RestoreCounters searches by
    // the frame's distance, so this has to come first.
    frame.SplineDistanceMeter = DMath::Max(frame.SplineDistanceMeter, parameters.TrackStartSplinePos);
    skier.ResetToTrack(frame);
    RestoreCounters(frame);
    if (frame.Speed() < 0) {
        frame.Velocity = DVector3::Zero;
    }
    return frame;
}

/// To what they were when the skier last came by the frame's place.
void GameSimulation::RestoreCounters(SimulationState& frame) const {
    // With 35 frames the loop looks at 34, 24, 14 and 4. If all are at or beyond the place, the
    // index ends at -6, hence the signed type, and the counters come from a default state.
    int index = FrameCount() - 1;
    while (index >= 0 && frameRecord[size_t(index)].SplineDistanceMeter >= frame.SplineDistanceMeter) {
        index -= HistoryStride;
    }
    const SimulationState earlier = index >= 0 ? frameRecord[size_t(index)] : SimulationState();
    frame.CurrentCheckpoint = earlier.CurrentCheckpoint;
    frame.CurrentFlagPair = earlier.CurrentFlagPair;
    frame.PassedFlagCount = earlier.PassedFlagCount;
}

void GameSimulation::ResetToTrack(F64 splineDistance, int currentFlagPair, int checkpoint) {
    SimulationState& frame = frameRecord.back();
    frame.SplineDistanceMeter = splineDistance;
    frame.CurrentFlagPair = currentFlagPair;
    frame.CurrentCheckpoint = checkpoint;
    skier.ResetToTrack(frame);
}

SimulationState GameSimulation::GetLastFrame(int framesInThePast) const {
    return frameRecord.rbegin()[std::clamp(framesInThePast, 0, FrameCount() - 1)];
}

int GameSimulation::GetPastFramesByTrackDistance(float trackDistanceMeters) const {
    const F64 reach = DMath::FromFloat(trackDistanceMeters);
    const F64 distance = frameRecord.back().SplineDistanceMeter;
    if (distance < parameters.TrackStartSplinePos) {
        return 0;
    }
    // The count stops at the first frame that is too far back. With distances 90, 95, 99, 100 and
    // a reach of 5 it takes 100, 99 and 95 and returns 3. If none is too far back, it returns the
    // record's size.
    const auto tooFarBack = std::find_if(frameRecord.rbegin(), frameRecord.rend(), [=](const SimulationState& frame) {
        return distance - frame.SplineDistanceMeter > reach;
    });
    return int(tooFarBack - frameRecord.rbegin());
}

} // namespace vellora
