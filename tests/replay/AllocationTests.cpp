/*
 * Replaces the global operator new and delete with malloc, free and a per-thread counter, then
 * replays the recorded runs and expects the count to stand still over the steps of each. Loading
 * the track, reading a run and starting its simulation may allocate, so the count is taken after
 * them.
 */
#include "playback/TrackFolder.h"
#include "replay/Replay.h"
#include "simulation/GameSimulation.h"
#include "support/Conformance.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// One count per thread: what another thread allocates neither disturbs the comparison nor shows in
// it.
thread_local size_t allocationCount = 0;

} // namespace

// Replaces the whole program's allocator with one that counts.
[[gnu::noinline]] void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++allocationCount;
    // malloc(0) may return null, which the throwing form below would take for a failure.
    return std::malloc(size == 0 ? 1 : size);
}

[[gnu::noinline]] void* operator new(size_t size) {
    if (void* memory = operator new(size, std::nothrow)) {
        return memory;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace vellora::replay {
namespace {

TEST(Allocation, NoStepOfAnyRunAllocates) {
    LoadedTrack track = LoadTrackFolder(test::ConformanceTrackFolder());
    ASSERT_GT(allocationCount, 0u) << "The counter is not in use.";
    for (const char* name : test::ConformanceRuns) {
        const RecordedRun run = RecordedRun::Read(test::ConformanceRunFile(name, "inputs.txt"));
        GameSimulation simulation(track.Race(), track.World(), run.Ski);
        simulation.StartGame(false);

        const size_t before = allocationCount;
        for (const RecordedRun::Step& step : run.Steps) {
            track.World().StepCounter = step.Number;
            simulation.Step(step.Input, track.World());
        }
        EXPECT_EQ(allocationCount, before) << name;
        EXPECT_TRUE(simulation.CurrentFrame().HasFinished()) << name;
    }
}

} // namespace
} // namespace vellora::replay
