#include "playback/Run.h"

#include "playback/FrameNumbers.h"

namespace vellora {

Run::Run(LoadedTrack& track, const SkiSettings& skis) : world(track.World()), simulation(track.Race(), world, skis) {
    simulation.StartGame(track.SkipsStartAnimation());
}

void Run::Step(const SimulationInput& input) {
    world.StepCounter = record.KeyEvents.Count();
    record.KeyEvents.Push(world.StepCounter, input);
    if (input.Respawn) {
        record.KeyEvents.AddRespawn(world.StepCounter);
    }
    const SimulationState frame = simulation.Step(input, world);
    record.UpdateStatus(frame, simulation.PreviousFrame(), simulation.CurrentEvents);
    AddFrame(digest, frame);
}

const RaceGameDataSingleRound& Run::Finish(Pilot& pilot) {
    while (!Frame().HasFinished() && !IsOutOfTime()) {
        Step(pilot.Drive(Frame()));
    }
    return record;
}

} // namespace vellora
