/*
 * Times four pieces of the replay and simulation code against the conformance data: stepping the
 * skier, casting rays at the ground, building a track's physics world and decoding a ghost. Each
 * benchmark reads its files and prepares its inputs before its timed loop, so disk access stays
 * out of the figures. The two that walk a recorded run report time per step or per ray, the other
 * two per load or per read.
 */
#include "ghost/GhostStorage.h"
#include "playback/Run.h"
#include "playback/TrackFolder.h"
#include "replay/Replay.h"
#include "replay/Words.h"
#include "simulation/GameSimulation.h"
#include "simulation/TrackLoading.h"
#include "support/Conformance.h"

#include <benchmark/benchmark.h>

namespace vellora::replay {
namespace {

using namespace test;

RecordedRun CleanRun() {
    return RecordedRun::Read(ConformanceRunFile("clean", "inputs.txt"));
}

void SkierStep(benchmark::State& state) {
    LoadedTrack track = LoadTrackFolder(ConformanceTrackFolder());
    const RecordedRun run = CleanRun();
    GameSimulation simulation(track.Race(), track.World(), run.Ski);
    // One pass over the run counts as as many iterations as it has steps, so a run of 3000 steps
    // advances the count by 3000. The restart and the start are timed too, spread over those
    // steps.
    while (state.KeepRunningBatch(std::ssize(run.Steps))) {
        simulation.RestartGame();
        simulation.StartGame(false);
        for (const RecordedRun::Step& step : run.Steps) {
            // The loop sets the world's counter itself, to the number under which the step was
            // recorded, before the simulation reads the world.
            track.World().StepCounter = step.Number;
            benchmark::DoNotOptimize(simulation.Step(step.Input, track.World()));
        }
    }
}
BENCHMARK(SkierStep);

/// Straight down through each position of the run, as the board casts it.
void GroundRay(benchmark::State& state) {
    LoadedTrack track = LoadTrackFolder(ConformanceTrackFolder());
    const RecordedRun run = CleanRun();
    Run replay(track, run.Ski);
    std::vector<DVector3> positions;
    for (const RecordedRun::Step& step : run.Steps) {
        // The run is replayed in order and only its positions are kept, so the loop below times
        // nothing but the rays.
        positions.push_back(replay.StepAt(step.Number, step.Input).Position);
    }

    constexpr DVector3 Reach = DVector3::Up * DMath::THOUSAND;
    while (state.KeepRunningBatch(std::ssize(positions))) {
        for (const DVector3& at : positions) {
            // The complement masks out the obstacle group and leaves every other group's bit set.
            benchmark::DoNotOptimize(track.World().TestRay(at + Reach, at - Reach, ~PhysicTrack::ObstacleGroup, true));
        }
    }
}
BENCHMARK(GroundRay);

/// From the four files' bytes to a world that can be raced.
void TrackLoad(benchmark::State& state) {
    const TrackFiles files = ReadTrackFiles(ConformanceTrackFolder());
    for (auto _ : state) {
        // Each iteration starts from a fresh world, so no load adds to what an earlier one left;
        // making and destroying it is part of the time.
        RigidPhysicsManager world(SimulationConfig::Standard().SimulationTimeStep);
        world.Open();
        Parameters parameters;
        LoadTrackPhysics(files, world, parameters);
    }
}
BENCHMARK(TrackLoad)->Unit(benchmark::kMillisecond);

void GhostRead(benchmark::State& state) {
    const Bytes file = ReadWholeFile(ConformanceRunFile("clean", "ghost"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(GhostStorage::ReadFromStream(file));
    }
}
BENCHMARK(GhostRead)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vellora::replay
