/*
 * Drives one skier through the simulation, keeping the inputs, the record's figures and a running
 * digest in step. `Finish` asks the pilot for inputs and passes them to `Step`, which records each
 * one and leaves the simulating to `StepAt`.
 */
#include "playback/Run.h"

#include "playback/FrameNumbers.h"

namespace vellora {

Run::Run(LoadedTrack& track, const SkiSettings& skis) : world(track.World()), simulation(track.Race(), world, skis) {
    simulation.StartGame(track.SkipsStartAnimation());
}

void Run::Step(const SimulationInput& input) {
    // The clock is the count of inputs before this one, so it has to be read before the push; the
    // first step runs at 0.
    const std::int32_t clock = record.KeyEvents.Count();
    record.KeyEvents.Push(clock, input);
    if (input.Respawn) {
        record.KeyEvents.AddRespawn(clock);
    }
    StepAt(clock, input);
}

SimulationState Run::StepAt(std::int32_t clock, const SimulationInput& input) {
    world.StepCounter = clock;
    const SimulationState frame = simulation.Step(input, world);
    record.UpdateStatus(frame, simulation.PreviousFrame(), simulation.CurrentEvents);
    AddFrame(digest, frame);
    return frame;
}

const RaceGameDataSingleRound& Run::Finish(Pilot& pilot) {
    while (!Frame().HasFinished() && !IsOutOfTime()) {
        Step(pilot.Drive(Frame()));
    }
    return record;
}

} // namespace vellora
