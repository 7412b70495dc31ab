// The rules that the conformance runs do not reach.
#include "collision/RigidPhysicsManager.h"
#include "simulation/GameSimulation.h"
#include "simulation/Gates.h"
#include "support/HookCapture.h"
#include "support/SampleSplines.h"
#include "support/TestMeshes.h"
#include "track/TrackFiles.h"

#include <gmock/gmock.h>

namespace vellora {
namespace {

using namespace test;

/// Level snow, with a lane along +Z and a gate 10 m wide at 100 m and at 300 m.
class SkiRules : public testing::Test {
protected:
    // Sets up defaults that a test may change before it calls Start. The lane is 400 m long, the
    // run starts at 10 m and the last checkpoint, at 380 m, is the finish.
    SkiRules() {
        parameters.Config = SimulationConfig::Standard();
        parameters.TrackCurve = std::make_shared<SegmentedCurve>(StraightSpline(400), DMath::ONE);
        parameters.CrashMap = std::make_shared<SimFeatureMap>(1, 1, "", FeatureMapTransform{DVector2::One}, Bytes{255});
        parameters.TrackCheckpoints = {Fixed(200), Fixed(380)};
        parameters.TrackStartSplinePos = Fixed(10);
        parameters.FlagPairs = {{0, Fixed(100), Fixed(-5, 0, 100), Fixed(5, 0, 100)},
                                {1, Fixed(300), Fixed(-5, 0, 300), Fixed(5, 0, 300)}};
    }

    // The key names the mesh group, by which a test chooses between the track itself and other
    // ground.
    void AddMesh(const char* key, const TestMesh& mesh) {
        PhysicTrack(world, std::array{CollisionMeshGroup{key, {mesh.Grid(Fixed(50))}}}).AddToPhysicManager();
    }

    // The ground is added before the simulation is built on the world. Place, Step and Events use
    // the simulation without a check, so a test has to call this first.
    GameSimulation& Start(const char* groundKey = PhysicTrack::TRACK_COLL) {
        AddMesh(groundKey, Floor(0, 900, 45));
        simulation.emplace(parameters, world, SkiSettings(SkiSettings::Preset::ALLROUND));
        simulation->StartGame(false);
        return *simulation;
    }

    /// The clock stands at 10 s, past the start.
    void Place(double x, double z, double speed, int gate = 0) {
        world.StepCounter = 600;
        // The reset comes first because it writes a whole frame; sideways offset, speed and gate
        // are then set on top of it.
        simulation->ResetToTrack(Fixed(z), int(parameters.FlagPairs->size()), 0);
        SimulationState frame = simulation->CurrentFrame();
        frame.Position.X = Fixed(x);
        frame.Velocity = Fixed(0, 0, speed);
        frame.CurrentFlagPair = gate;
        simulation->SetCurrentFrame(frame);
    }

    SimulationState Step(const SimulationInput& input = {}) { return simulation->Step(input, world); }
    const RaceEvents& Events() const { return simulation->CurrentEvents; }

    RigidPhysicsManager world{SimulationConfig::Standard().SimulationTimeStep, {}};
    Parameters parameters;
    // Empty until Start, which gives a test time to change the parameters. Declared last, so it is
    // destroyed before the world and parameters it was built from.
    std::optional<GameSimulation> simulation;
};

TEST_F(SkiRules, AStartSpeedThatIsNotPositiveMeansFive) {
    parameters.TrackStartSpeed = DMath::ZERO;
    Start();
    // The configured speed is zero, yet the first step already runs at 5.
    EXPECT_NEAR(Step().Speed().Double(), 5, 0.01);
}

TEST_F(SkiRules, WithoutTheStartAnimationThereIsNoLaunchButTheControlsStillWait) {
    Start().StartGame(true);
    const SimulationInput pulling{.SteeringAnalog = SNorm8::One, .Throttle = SNorm8::NegOne};
    // Sets the clock directly, so the test can jump from step 0 to 59 and on to 179 without
    // running the steps between.
    const auto stepAt = [&](int step) {
        world.StepCounter = step;
        return Step(pulling);
    };
    const SimulationState first = stepAt(0);
    EXPECT_EQ(first.SkierStatus, SkierStatus::RACING);
    EXPECT_NEAR(first.Speed().Double(), 0, 0.01);
    // A step is a hair longer than a sixtieth of a second.
    EXPECT_EQ(stepAt(59).Height, DMath::HALF);
    // 60 steps come to just over one second, and the throttle begins to lower the skier. Steering
    // waits for step 180, just over three seconds; at 179 the skier does not lean yet.
    EXPECT_LT(stepAt(60).Height, DMath::HALF);
    EXPECT_NEAR(stepAt(179).Lean.Double(), 0, 0.01);
    EXPECT_NEAR(stepAt(180).Lean.Double(), 1, 0.01);
}

TEST_F(SkiRules, OnALoopedLaneWithoutGatesARunIsMeasuredAndRespawnedAlongTheBend) {
    const HookCapture hooks;
    const auto lane = std::make_shared<SegmentedCurve>(CircularSpline(100), DMath::ONE, true);
    parameters.TrackCurve = lane;
    // An empty list, not a missing one: a missing list is reported as an error at each step, and
    // this test expects no errors.
    parameters.FlagPairs.emplace();
    parameters.TrackCheckpoints = {lane->GetLength() - 2};
    // The run starts 12 m before the lane closes and finishes 2 m before it, so it is 10 m long.
    // After 60 steps the respawn is expected about 5 m along, halfway.
    parameters.TrackStartSplinePos = lane->GetLength() - 12;
    Start();
    for (int step = 0; step < 60; ++step) {
        Step();
    }
    const SimulationState respawned = Step({.Respawn = true});
    EXPECT_NEAR((respawned.SplineDistanceMeter - parameters.TrackStartSplinePos).Double(), 5, 0.2);
    EXPECT_NEAR(respawned.Position.Length().Double(), 100, 0.1);
    // The circle is centred on the origin, so a forward direction at right angles to the position
    // points along the bend.
    EXPECT_NEAR(respawned.Forward().Dot(respawned.Position).Double() / 100, 0, 0.03);
    while (!Step().HasFinished()) {
        // Ends the loop with a failure if the finish is not reached.
        ASSERT_LT(simulation->FrameCount(), 600);
    }
    EXPECT_EQ(simulation->CurrentFrame().MissedFlagCount(), 0);
    EXPECT_THAT(hooks.Errors, testing::IsEmpty());
}

TEST_F(SkiRules, WithoutACrashMapTheSkierIsOutsideAndCrashes) {
    // A missing map does not mean a lane without limits: the first step already counts as outside.
    parameters.CrashMap = nullptr;
    Start();
    const SimulationState frame = Step();
    EXPECT_TRUE(frame.IsOutsideTrack);
    EXPECT_EQ(frame.SkierStatus, SkierStatus::CRASHING);
}

TEST_F(SkiRules, AMeshWithoutAMaterialIsGroundAndNoObstacle) {
    Start("scenery");
    // The slope has height z - 32, so it lies 2 m under the floor at z = 30 and comes through it
    // at 32. The ray at height 0.6 meets it at 32.6, which proves that there is something ahead to
    // hit.
    AddMesh("scenery", Landscape(100, 10, [](double, double z) { return z - 32; }));
    Place(0, 30, 20);
    ASSERT_FALSE(world.TestRay(Fixed(0, 0.6, 30), Fixed(0, 0.6, 35), true).value().Material);
    // One step at 20 m/s covers 0.33 m, and the ground found there is the flat floor.
    EXPECT_TRUE(IsNear(Step().GroundPosition, Fixed(0, 0, 30.33), 0.02));
    EXPECT_FALSE(Events().HasCrashed);
}

TEST_F(SkiRules, WithoutGatesThereIsAnErrorEachStepButTheRunGoesOn) {
    // Set up before Start, so that it would also catch errors raised there; two steps must give
    // exactly two.
    const HookCapture hooks;
    parameters.FlagPairs.reset();
    Start();
    Step();
    EXPECT_EQ(Step().SkierStatus, SkierStatus::STARTING);
    EXPECT_THAT(hooks.Errors,
                testing::AllOf(testing::SizeIs(2), testing::Each(testing::StartsWith("PHYSICS | Flags"))));
}

TEST_F(SkiRules, ACrossingIsJudgedByTheNearerFlag) {
    const struct {
        double X;
        FlagPassResult Result;
    } cases[] = {
        {0, {true, FlagHitType::None, false}},    {-5, {false, FlagHitType::Hard, true}},
        {-5.2, {false, FlagHitType::Hard, true}}, {-4.5, {true, FlagHitType::Soft, true}},
        {5.6, {false, FlagHitType::Aero, false}}, {4.29, {true, FlagHitType::None, false}},
    };
    const auto cross = [this](const DVector3& from, const DVector3& to) {
        return FlagPair::HasPassed(parameters.FlagPairs->front(), {.Position = from}, {.Position = to}, parameters);
    };
    for (const auto& [x, result] : cases) {
        EXPECT_EQ(cross(Fixed(x, 0, 99), Fixed(x, 0, 101)), result) << x;
    }
    // A step that ends on the gate's line counts as a crossing, and so does one that starts on it.
    // Moving along the line does not, even from one side of the gate to the other.
    EXPECT_TRUE(cross(Fixed(0, 0, 99), Fixed(0, 0, 100)));
    EXPECT_TRUE(cross(Fixed(0, 0, 100), Fixed(0, 0, 101)));
    EXPECT_FALSE(cross(Fixed(-9, 0, 100), Fixed(9, 0, 100)));
}

TEST_F(SkiRules, StrictRulesMakeAHardHitACrashAndKeepAMissedGateCurrent) {
    parameters.Config.CrashOnHitFlags = true;
    parameters.Config.ShouldResetOnMissedFlags = true;
    Start();
    // One step of 0.33 m from 99.9 crosses the gate at 100, 0.1 m from the right flag. The crash
    // holds the skier at 99.9 and the gate stays current.
    Place(4.9, 99.9, 20);
    const SimulationState frame = Step();
    EXPECT_EQ(Events(), (RaceEvents{true, FlagMissedEvent{0, false}, FlagHitEvent{0, false, true, FlagHitType::Hard}}));
    EXPECT_EQ(frame.SplineDistanceMeter, Fixed(99.9));
    EXPECT_EQ(frame.CurrentFlagPair, 0);

    // Already 6 m past the gate, so no crossing happens, yet the miss is reported again at each
    // step.
    Place(0, 106, 20);
    for (int step = 0; step < 2; ++step) {
        EXPECT_EQ(Step().CurrentFlagPair, 0);
        EXPECT_EQ(Events().FlagMissed, (FlagMissedEvent{0, false}));
    }
}

TEST_F(SkiRules, OneStepCanCrossSeveralCheckpointsAfterWhichNoneIsLeftToBeamTo) {
    parameters.TrackCheckpoints = {Fixed(50.1), Fixed(50.25)};
    GameSimulation& skier = Start();
    std::vector<std::string> heard;
    Connections listeners;
    listeners += skier.RaceEventDelegates.OnCheckpoint.Subscribe(
        [&](const CheckpointEvent& event) { heard.push_back("checkpoint " + std::to_string(event.Checkpoint)); });
    listeners += skier.RaceEventDelegates.OnGameFinished.Subscribe(
        [&](const GameFinishedEvent& event) { heard.push_back(event.Time.ToString()); });

    Place(0, 50, 30);
    // At 30 m/s a step covers 0.5 m and passes both checkpoints. The one checkpoint event names
    // the last, and the finish is heard before it. The time is taken at the crossing: 0.25 m takes
    // 0.008 s on top of the 10 s on the clock.
    EXPECT_EQ(Step().CurrentCheckpoint, 2);
    EXPECT_THAT(heard, testing::ElementsAre("00:10:008", "checkpoint 1"));

    const SimulationState rollingOut = Step();
    // With no checkpoint left, the request moves nothing and raises no further event.
    EXPECT_EQ(Step({.QuickCheckpoint = true, .RewindFrames = 1}), rollingOut);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(SkiRules, ARespawnGoesBackBeforeAGateThatLiesBehindExceptInTheTutorial) {
    Start();
    const auto respawnFrom = [this](double z, double speed) {
        Place(3, z, speed, 1);
        return Step({.Respawn = true});
    };
    // Gate 1 stands at 300, so from 350 the skier is put 20 m before it. From 250 the gate is
    // still ahead; there a speed of 20 comes back as 10, and a backward speed as none.
    EXPECT_EQ(respawnFrom(350, 20).SplineDistanceMeter, 280);
    EXPECT_NEAR(respawnFrom(250, 20).Speed().Double(), 10, 1e-3);
    EXPECT_EQ(respawnFrom(250, -8).Velocity, DVector3::Zero);

    simulation->RestartGame();
    const SimulationState beforeAllFrames = respawnFrom(12, 0);
    // Place asked for gate 1, but so soon after the restart the respawn goes back to gate 0. From
    // 2 m it does not go behind the start at 10 m.
    EXPECT_EQ(beforeAllFrames.CurrentFlagPair, 0);
    EXPECT_EQ(respawnFrom(2, 0).SplineDistanceMeter, parameters.TrackStartSplinePos);
    parameters.TutorialIsActive = true;
    // The running simulation picks up this change; without the tutorial the same respawn led to
    // 280.
    EXPECT_EQ(respawnFrom(350, 20).SplineDistanceMeter, 350);
}

TEST_F(SkiRules, TheRecordKeepsItsFirstTwoFramesAndOutgrowsItsRoom) {
    GameSimulation& skier = Start();
    const SimulationState first = Step();
    Step();
    // However far the rewind asks to go, it stops at the first step's frame. Asking for a frame
    // older than the record gives an uninitialized one, not an error.
    EXPECT_EQ(Step({.RewindFrames = INT32_MAX}), first);
    EXPECT_EQ(skier.FrameCount(), 3);
    EXPECT_EQ(skier.GetLastFrame(1000).SkierStatus, SkierStatus::UNINITIALIZED);

    for (size_t step = 0; step < GameSimulation::InitialFrameRecordCapacity; ++step) {
        Step({.RewindFrames = -1});
    }
    // The first frame was current before the loop, so it now lies exactly that many frames back.
    // The record has outgrown its initial room without losing it.
    EXPECT_EQ(skier.GetLastFrame(int(GameSimulation::InitialFrameRecordCapacity)), first);
}

TEST_F(SkiRules, FramesAreCountedBackByDistance) {
    GameSimulation& skier = Start();
    for (int distance = 100; distance <= 160; distance += 10) {
        Step();
        Place(0, distance, 0);
    }
    // The newest frames stand 10 m apart, from 100 to 160. The one at 110 is five back and exactly
    // 50 m behind, which is not enough, so the answer is six. If no frame is far enough, the whole
    // record is counted.
    EXPECT_EQ(skier.GetPastFramesByTrackDistance(50), 6);
    EXPECT_EQ(skier.GetPastFramesByTrackDistance(500), skier.FrameCount());
    Place(0, 9, 0);
    // At 9 m the skier is behind the start, so no earlier frame lies behind him.
    EXPECT_EQ(skier.GetPastFramesByTrackDistance(50), 0);
}

TEST(SkiPhysicsSettings, TheMapOrElseTheWeatherPicksTheSnow) {
    SkiPhysicsSettingsManager snow;
    snow.SetSkiSettings(SkiSettings(SkiSettings::Preset::CLASSIC));
    // A map byte is read as a share of 255: 64 gives 0.251, about a quarter of the range, and
    // picks preset 1 of 0 to 4.
    for (const auto& [byte, preset] : {std::pair(0, 0), {64, 1}, {128, 2}, {192, 3}, {255, 4}}) {
        EXPECT_EQ(snow.GetSkiPhysicsSettingsByFeature(byte / F64::FromInt(255)), snow.Presets()[size_t(preset)])
            << byte;
    }
    for (const auto& [weather, preset] : {std::pair(Weather::ICE, 1), {Weather::RAIN, 2}, {Weather::SNOW, 3}}) {
        // A feature of -1 leaves the choice of preset to the weather. The friction level does not
        // simply rise with the height: 0.5 gives level 1, 0.25 and 0.75 give level 0, and 0.85 and
        // above level 2.
        for (const auto& [height, level] : {std::pair(0.25, 0), {0.5, 1}, {0.75, 0}, {0.85, 2}, {1, 2}}) {
            EXPECT_EQ(BoardPhysic::CalculateCurrentProperties(-DMath::ONE, Fixed(height), snow, weather).SidewardFrict,
                      snow.Presets()[size_t(preset)].SideFriction[size_t(level)])
                << height;
        }
    }
}

} // namespace
} // namespace vellora
