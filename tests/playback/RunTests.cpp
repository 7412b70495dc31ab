/*
 * Replays the inputs of recorded ghosts through the simulation and holds the outcome against the
 * recordings. A ghost file yields race data, a run is built on the fixture's track with that
 * race's skis, and the inputs go in one at a time, by direct steps or through a pilot. Runs of one
 * test share the track and its world, whose step counter shows the clock of the latest step.
 */
#include "base/Files.h"
#include "base/Fnv1a.h"
#include "ghost/GhostDataPair.h"
#include "ghost/GhostStorage.h"
#include "playback/Run.h"
#include "playback/TrackFolder.h"
#include "support/Conformance.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

using namespace test;

GhostDataPair ReadGhost(const char* run) {
    return GhostStorage::ReadFromStream(ReadFile(ConformanceRunFile(run, "ghost")).value()).value();
}

/// Gives a ghost's inputs one by one, then lets go.
class GhostPilot final : public Pilot {
public:
    explicit GhostPilot(const RaceGameData& race) : inputs(race.Round.KeyEvents.GetKeyEvents()) {}

    // The state is ignored, so the inputs fall on the same steps as in the recording only if the
    // run asks once per step from the start.
    SimulationInput Drive(const SimulationState&) override {
        return next < inputs.size() ? inputs[next++] : SimulationInput{};
    }

private:
    std::vector<SimulationInput> inputs;
    size_t next = 0;
};

class Runs : public testing::Test {
protected:
    LoadedTrack track = LoadTrackFolder(ConformanceTrackFolder());
};

TEST_F(Runs, AGhostReplaysToTheRoundThatItsRaceRecorded) {
    for (const char* name : ConformanceRuns) {
        const RaceGameData race = ReadGhost(name).RaceData;
        // The qualified name is needed because testing::Test has a Run of its own, which would be
        // found first.
        vellora::Run run(track, race.SkiSettings);
        for (const SimulationInput& input : race.Round.KeyEvents.GetKeyEvents()) {
            run.Step(input);
        }
        EXPECT_TRUE(run.Record() == race.Round) << name;
        // Clocks count from zero: three inputs run at clocks 0, 1 and 2 and leave the counter at
        // 2.
        EXPECT_EQ(track.World().StepCounter, race.Round.KeyEvents.Count() - 1) << name;
    }
}

/// As the replay tool steps a list of inputs: each at the clock that the list names, with none of them kept.
TEST_F(Runs, ARunSteppedAtGivenClocksMovesAsARecordedOneAndKeepsOnlyTheFigures) {
    const RaceGameData race = ReadGhost("crash_respawn").RaceData;
    vellora::Run recorded(track, race.SkiSettings);
    vellora::Run readBack(track, race.SkiSettings);
    std::int32_t clock = 0;
    for (const SimulationInput& input : race.Round.KeyEvents.GetKeyEvents()) {
        recorded.Step(input);
        // Stops at the first frame that differs, since later ones build on it.
        ASSERT_EQ(readBack.StepAt(clock, input), recorded.Frame()) << clock;
        EXPECT_EQ(track.World().StepCounter, clock++);
    }
    RaceGameDataSingleRound figures = recorded.Record();
    // The run that was read back keeps no inputs, so they are taken out of the recorded round
    // before the rest is compared.
    figures.KeyEvents.Clear();
    EXPECT_TRUE(readBack.Record() == figures);
    EXPECT_EQ(readBack.Record().KeyEvents.Count(), 0);
    EXPECT_EQ(readBack.Digest(), recorded.Digest());
}

TEST_F(Runs, APilotSkisToTheFinishOrUntilFiveMinutesAreGone) {
    const RaceGameData race = ReadGhost("clean").RaceData;
    GhostPilot ghost(race);
    const RaceGameDataSingleRound finished = vellora::Run(track, race.SkiSettings).Finish(ghost);
    EXPECT_TRUE(finished.Result.IsValid());

    struct Standing final : Pilot {
        SimulationInput Drive(const SimulationState&) override { return {.Throttle = SNorm8::NegOne}; }
    } standing;
    vellora::Run stuck(track, race.SkiSettings);
    EXPECT_FALSE(stuck.Finish(standing).Result.IsValid());
    // Five minutes of sixty steps a second are 18000 steps, and clock 0 makes one more: 18001
    // inputs.
    EXPECT_EQ(stuck.Record().KeyEvents.Count(), 5 * 60 * 60 + 1);
}

/// Each step's frame goes into the digest, so runs are the same to it exactly when they stepped through the same
/// frames; how they got there, or who watched, does not count.
TEST_F(Runs, TheDigestIsTheSameForTheSameFramesAndDiffersForAnyOther) {
    const RaceGameData race = ReadGhost("gates").RaceData;
    const std::vector<SimulationInput>& inputs = race.Round.KeyEvents.GetKeyEvents();
    const auto digestOf = [&](const std::vector<SimulationInput>& steps) {
        vellora::Run run(track, race.SkiSettings);
        for (const SimulationInput& input : steps) {
            run.Step(input);
        }
        return run.Digest();
    };
    EXPECT_EQ(vellora::Run(track, race.SkiSettings).Digest(), Fnv1a64().Value());

    const uint64_t alone = digestOf(inputs);
    vellora::Run first(track, race.SkiSettings);
    vellora::Run second(track, race.SkiSettings);
    for (const SimulationInput& input : inputs) {
        // Both runs take turns on one track, so neither may leave anything in it that changes the
        // other's frames.
        first.Step(input);
        second.Step(input);
    }
    EXPECT_EQ(first.Digest(), alone);
    EXPECT_EQ(second.Digest(), alone);

    std::vector<SimulationInput> steered = inputs;
    // One changed input is enough, provided the ghost has more than 300 inputs and did not already
    // steer fully that way at this one.
    steered.at(300).SteeringAnalog = SNorm8::One;
    EXPECT_NE(digestOf(steered), alone);
    const std::vector<SimulationInput> shorter(inputs.begin(), inputs.end() - 1);
    EXPECT_NE(digestOf(shorter), alone);
    vellora::Run otherSkis(track, SkiSettings(SkiSettings::Preset::EXTREME));
    for (const SimulationInput& input : inputs) {
        otherSkis.Step(input);
    }
    EXPECT_NE(otherSkis.Digest(), alone);
}

} // namespace
} // namespace vellora
