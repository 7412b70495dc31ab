/*
 * Tests the records kept of a race: the stream of inputs by frame, the results of a round as
 * UpdateStatus gathers them, the loadout's slots, and the checks that match a stored ghost to a
 * race. UpdateStatus takes the state after a step, the one before it and the step's events, and
 * several tests feed it a short sequence whose order decides the result.
 */
#include "ghost/GhostDataInfo.h"
#include "ghost/RaceGameData.h"
#include "simulation/RaceEvents.h"
#include "simulation/SimulationState.h"
#include "support/FixedPoint.h"
#include "support/HookCapture.h"

#include <gmock/gmock.h>

namespace vellora {
namespace {

using test::Fixed;
using testing::ElementsAre;

TEST(KeyEventStream, RecordingAFrameAgainKeepsItsCommands) {
    KeyEventStream stream;
    // Push sets the controls and ignores commands inside its input, while AddRewind and AddRespawn
    // set only commands. So frame 0 loses its Jump and never gets the 9, frame 1 exists through
    // its rewind before its steering arrives, and frame 2 drops the Respawn it was pushed with.
    stream.Push(0, {.Jump = true});
    stream.Push(0, {.Throttle = SNorm8::One, .RewindFrames = 9});
    stream.AddRewind(1, 12);
    stream.AddRespawn(1);
    stream.Push(1, {.SteeringAnalog = SNorm8::NegOne});
    stream.Push(2, {.Jump = true, .Respawn = true});
    stream.AddRewind(2, 3);

    EXPECT_THAT(stream.GetKeyEvents(),
                ElementsAre(SimulationInput{.Throttle = SNorm8::One},
                            SimulationInput{.SteeringAnalog = SNorm8::NegOne, .RewindFrames = 12, .Respawn = true},
                            SimulationInput{.Jump = true, .RewindFrames = 3}));
}

TEST(KeyEventStream, StaysFreeOfGaps) {
    const test::HookCapture hooks;
    KeyEventStream stream({SimulationInput{.Jump = true}});
    // With only frame 0 stored, the next new frame has to be 1: 2 would leave a gap, and -1 lies
    // before the start. Each refusal reports one failure and leaves the stream as it was.
    stream.Push(2, {});
    stream.AddRewind(2, 1);
    stream.AddRespawn(-1);

    EXPECT_EQ(stream.Count(), 1);
    EXPECT_EQ(stream.ReadEvent(1), std::nullopt);
    EXPECT_EQ(stream.GetSimulationInput(1), SimulationInput{});
    ASSERT_EQ(hooks.Failures.size(), 3u);
    EXPECT_EQ(hooks.Failures[1], "Tried to add rewind input for frame 2, but previous frame input was not added yet. "
                                 "Latest input frame was 0");
}

TEST(RaceRecord, ACheckpointFillsTheSkippedOnesAndOverwritesOnlyItself) {
    const auto frame = SimulationState::NewDefault();
    RaceGameDataSingleRound round;
    // Checkpoints count from 0. Number 2 comes first, so 0 and 1 take its 9000 as well, until the
    // event for 1 brings 9500.
    round.UpdateStatus(frame, frame, {.Checkpoint = CheckpointEvent{2, {9000}}});
    round.UpdateStatus(frame, frame, {.Checkpoint = CheckpointEvent{1, {9500}}});

    EXPECT_THAT(round.CheckPointTimes, ElementsAre(Racetime{9000}, Racetime{9500}, Racetime{9000}));
}

TEST(RaceRecord, AJumpCountsOnLandingAndARewindLowersNoMaximum) {
    const auto start = SimulationState::NewDefault();
    SimulationState flying = start;
    flying.IsFlying = true;
    flying.JumpDistance = Fixed(40);
    SimulationState landed = start;
    landed.JumpDistance = Fixed(12.3456);
    landed.Velocity = Fixed(0, 0, 25);
    landed.SplineDistanceMeter = Fixed(99.9);

    RaceGameDataSingleRound round;
    round.UpdateStatus(flying, start, {});
    // The change from flying to not flying takes the landed state's 12.3456 as the jump and cuts
    // it to 12345 thousandths; the 40 seen in the air never counts.
    round.UpdateStatus(landed, flying, {.HasCrashed = true});
    EXPECT_EQ(round.DistanceMeters, 99);
    // Distance follows the current state and falls back from 99 to 0, while speed and jump keep
    // their maxima.
    round.UpdateStatus(start, flying, {.GameFinished = GameFinishedEvent{{65'000}}});

    EXPECT_EQ(round.Crashes, 1);
    EXPECT_EQ(round.ToString(), "RaceGameDataSingleRound: CheckPointTimes.Count=0 Distance=0 FinalTime=01:05:000 "
                                "TopSpeed=25000 MaxJumpDistance=12345");
}

// The game notices the finish only at its next frame, and a slow frame holds several steps.
TEST(RaceRecord, TheStepsAfterTheFinishChangeNothing) {
    SimulationState finished = SimulationState::NewDefault();
    finished.SkierStatus = SkierStatus::FINISHED;
    finished.IsFlying = true;
    finished.SplineDistanceMeter = Fixed(540.5);
    SimulationState coasting = finished;
    coasting.IsFlying = false;
    coasting.JumpDistance = Fixed(20);
    coasting.SplineDistanceMeter = Fixed(551);
    coasting.Velocity = Fixed(0, 0, 40);

    RaceGameDataSingleRound round;
    round.UpdateStatus(finished, SimulationState::NewDefault(), {.GameFinished = GameFinishedEvent{{61'000}}});
    const RaceGameDataSingleRound atTheFinish = round;
    // The earlier state is already FINISHED, so this landing, crash, speed and distance are all
    // passed over. In the call before, only the later state was, which is why its 540 was still
    // recorded.
    round.UpdateStatus(coasting, finished, {.HasCrashed = true});

    EXPECT_EQ(round, atTheFinish);
    EXPECT_EQ(round.DistanceMeters, 540);
}

TEST(PlayerLoadout, EachWearableTypeHasItsOwnSlot) {
    PlayerLoadout loadout;
    for (int type = 0; type <= static_cast<int>(InventoryItemType::Icon); ++type) {
        loadout.SetItemId(InventoryItemType{type}, std::to_string(type));
    }
    // Types 0 and 2 have no slot, so setting them leaves no trace. Head is such a type and reads
    // as empty.
    EXPECT_EQ(loadout, (PlayerLoadout{"3", "6", "1", "4", "7", "9", "5", "8", "10"}));
    EXPECT_EQ(loadout.GetItemId(InventoryItemType::Ski), "4");
    EXPECT_EQ(loadout.GetItemId(InventoryItemType::Head), "");
}

TEST(GhostDataInfo, MatchesATrackOnlyInItsWeather) {
    const GhostDataInfo info{.Track = "Ridge", .Weather = Weather::SUN};

    EXPECT_TRUE(info.IsCompatibleWithParams("Ridge", Weather::SUN));
    EXPECT_FALSE(info.IsCompatibleWithParams("ridge", Weather::SUN));
    EXPECT_FALSE(info.IsCompatibleWithParams("Ridge", Weather::ICE));
    // A missing weather matches nothing; it isn't taken to mean any weather.
    EXPECT_FALSE(info.IsCompatibleWithParams("Ridge", std::nullopt));
}

TEST(GhostDataInfo, TheLooseComparisonIgnoresRulesThatCannotMatter) {
    for (const bool hitsCrash : {false, true}) {
        const GhostDataInfo info{.SimulationConfig = {.CrashOnHitFlags = hitsCrash}};
        SimulationConfig current = info.SimulationConfig;

        ++current.PhysicsVersion;
        EXPECT_TRUE(info.IsCompatibleWithCurrentSimulationConfig(current));
        // When hitting a flag crashes the skier, the speed multiplier for such a hit cannot matter
        // and a difference in it is ignored. Otherwise the change to Half makes the rules
        // incompatible, so the expected answer is hitsCrash itself.
        current.HitFlagSpeedMultiplier = F64::Half;
        EXPECT_EQ(info.IsCompatibleWithCurrentSimulationConfig(current), hitsCrash);
    }
}

} // namespace
} // namespace vellora
