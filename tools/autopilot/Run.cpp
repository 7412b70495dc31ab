/*
 * Loads a track's physics into a world of its own and steps a simulated skier through it, keeping
 * a record of every input. In Finish, the pilot sees the current frame, its answer goes through
 * Step, and the frame that results is what it sees next.
 */
#include "autopilot/Run.h"

#include "framework/tracks/TrackList.h"
#include "framework/tracks/resources/Manager.h"
#include "simulation/TrackLoading.h"

namespace vellora {

// `world` takes its time step from `parameters`, so `parameters` has to stay declared before it.
LoadedTrack::LoadedTrack(const Track& track, const TrackFiles& files)
    : asset(track), parameters{.Config = SimulationConfig::Standard(),
                               .TrackName = track.TrackName,
                               .TrackCheckpoints = track.Checkpoints,
                               .TrackStartSplinePos = track.SplineStartPos,
                               .TrackStartSpeed = track.StartSpeed,
                               .Weather = Weather::SUN},
      world(parameters.Config.SimulationTimeStep) {
    world.Open();
    LoadTrackPhysics(files, world, parameters);
}

LoadedTrack LoadedTrack::Shipped(const std::filesystem::path& content, std::string_view trackName) {
    const TrackList tracks = TrackList::Shipped(content).value_or(TrackList());
    const TrackFiles files = VersionedResources::Manager(content, tracks).GetTrackFiles(trackName);
    return {tracks.FindIdentifierForTrackName(trackName)->TrackSoReference, files};
}

Run::Run(LoadedTrack& track, const SkiSettings& skis) : world(track.World()), simulation(track.Race(), world, skis) {
    simulation.StartGame(false);
}

void Run::Step(const SimulationInput& input) {
    // The count before the push numbers the step, from 0, so the world, the recorded input and a
    // respawn all carry the same number.
    world.StepCounter = record.KeyEvents.Count();
    record.KeyEvents.Push(world.StepCounter, input);
    if (input.Respawn) {
        record.KeyEvents.AddRespawn(world.StepCounter);
    }
    const SimulationState frame = simulation.Step(input, world);
    record.UpdateStatus(frame, simulation.PreviousFrame(), simulation.CurrentEvents);
}

const RaceGameDataSingleRound& Run::Finish(Autopilot& pilot) {
    // Checked before each step, so a run that has already ended returns its record unchanged.
    while (!Frame().HasFinished() && !IsOutOfTime()) {
        Step(pilot.Drive(Frame()));
    }
    return record;
}

} // namespace vellora
