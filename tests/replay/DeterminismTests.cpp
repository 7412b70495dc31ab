/*
 * Replays recorded runs and compares every frame with that of an undisturbed replay: after
 * rewinds, with two skiers on one world, and after a restart. The replays of a test share the
 * fixture's track, so anything that one leaves in the world and another picks up shows as a
 * differing frame.
 */
#include "playback/Run.h"
#include "playback/TrackFolder.h"
#include "replay/Replay.h"
#include "support/Conformance.h"

#include <gtest/gtest.h>

namespace vellora::replay {
namespace {

using namespace test;

class Determinism : public testing::Test {
protected:
    static RecordedRun Inputs(const char* run) { return RecordedRun::Read(ConformanceRunFile(run, "inputs.txt")); }

    std::vector<SimulationState> RaceAlone(const RecordedRun& run) {
        vellora::Run replay(track, run.Ski);
        std::vector<SimulationState> frames;
        for (const RecordedRun::Step& step : run.Steps) {
            frames.push_back(replay.StepAt(step.Number, step.Input));
        }
        return frames;
    }

    LoadedTrack track = LoadTrackFolder(ConformanceTrackFolder());
};

TEST_F(Determinism, TheSameInputsAfterARewindGiveTheSameFrames) {
    constexpr int FirstRacingStep = 182;
    constexpr int StepsToCompare = 10;
    for (const char* name : {"gates", "jump"}) {
        const RecordedRun run = Inputs(name);
        const int count = int(run.Steps.size());
        const auto frames = RaceAlone(run);
        vellora::Run replay(track, run.Ski);
        // `clock` numbers the steps given and only grows; `next` is the index of the input that
        // comes next and goes back with each rewind.
        int clock = 0;
        int next = 0;
        const auto redo = [&](int first, int end) {
            // Taken before the loop resets `next`. With 300 steps, redo(298, 300) rewinds 2
            // frames; from redo(289, 299) on it is 11, the ten steps just compared and one more.
            int rewindFrames = next - first;
            for (next = first; next < end; ++next) {
                SimulationInput input = run.Steps[size_t(next)].Input;
                // Only the first step of a stretch carries the rewind; the exchange leaves 0 for
                // those after it.
                input.RewindFrames = std::exchange(rewindFrames, 0);
                ASSERT_EQ(replay.StepAt(clock++, input), frames[size_t(next)]) << name << " " << first << " " << next;
            }
        };

        redo(0, count);
        for (int first = count - 1; first >= FirstRacingStep; --first) {
            // An ASSERT inside the lambda only leaves the lambda, so this wrapper is what ends the
            // test at the first difference.
            ASSERT_NO_FATAL_FAILURE(redo(first, std::min(first + StepsToCompare, count)));
        }
        redo(FirstRacingStep, count);
        redo(FirstRacingStep, count);
        // The clock is not turned back, so lost time stays lost.
        EXPECT_NEAR(replay.Record().Result.Time.TotalMilliseconds, clock * 1000.0 / 60, 17);
    }
}

TEST_F(Determinism, SkiersWhoTakeTurnsOnOneWorldMoveAsTheyDoAlone) {
    const RecordedRun first = Inputs("crash_respawn");
    const RecordedRun second = Inputs("other_ski");
    const auto firstAlone = RaceAlone(first);
    const auto secondAlone = RaceAlone(second);

    vellora::Run player(track, first.Ski);
    vellora::Run ghost(track, second.Ski);
    // `first` is indexed by the same counter, so it must have at least as many steps as `second`.
    for (size_t step = 0; step < second.Steps.size(); ++step) {
        ASSERT_EQ(player.StepAt(first.Steps[step].Number, first.Steps[step].Input), firstAlone[step]) << step;
        ASSERT_EQ(ghost.StepAt(second.Steps[step].Number, second.Steps[step].Input), secondAlone[step]) << step;
    }
}

TEST_F(Determinism, ARestartedSimulationRepeatsItsRun) {
    const RecordedRun run = Inputs("crash_rewind");
    const auto frames = RaceAlone(run);
    // Starts on another ski and skis 500 steps, so that the restart has both settings and state to
    // replace.
    vellora::Run replay(track, SkiSettings(SkiSettings::Preset::EXTREME));
    for (size_t step = 0; step < 500; ++step) {
        replay.StepAt(run.Steps[step].Number, run.Steps[step].Input);
    }

    replay.Simulation().SetSkiSettings(run.Ski);
    replay.Simulation().RestartGame();
    replay.Simulation().StartGame(false);
    for (size_t step = 0; step < frames.size(); ++step) {
        ASSERT_EQ(replay.StepAt(run.Steps[step].Number, run.Steps[step].Input), frames[step]) << step;
    }
}

} // namespace
} // namespace vellora::replay
