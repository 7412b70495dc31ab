/*
 * Watches the skier's figure and the race cameras through a run. The figure is judged by the name
 * of its animation state and by where the head is as seen from the board, which tells a tuck, a
 * lean and a fall apart. The fixture has Larchmeadow loaded before a test begins, and keys,
 * crashes, restarts and respawns then act through the same game. The camera test builds a rig of
 * its own beside the game's cameras and follows just their pause flags.
 */
#include "engine/animation/Animator.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "journeys/Journey.h"
#include "presentation/cameras/RaceCameras.h"
#include "presentation/cameras/SmoothFollowGame.h"
#include "presentation/skier/SkierAnimation.h"
#include "presentation/skier/SkierAnimationUpdater.h"
#include "presentation/skier/racing/FinishSequence.h"
#include "race/RaceHandler.h"
#include "support/ErrorCapture.h"

#include <gmock/gmock.h>

namespace vellora {
namespace {

using engine::Key;

/// About where the head is, above the board, in any stance.
const engine::Vector3 Upright{0.0f, 1.2f, 0.3f};

// The game is the last member, so it is destroyed first, while its folder and the error capture
// still exist.
struct SkierJourney : testing::Test {
    SkierJourney() {
        game.EnterTrack("Larchmeadow");
        // Drops what loading the track has logged, so the tests answer only for what follows.
        errors.Clear();
    }

    // Looked up at each call and not checked, so a skier has to be on the track.
    engine::SceneObject& Player() const { return *game.Host().PlayerSkierObject(); }
    engine::Animator& Animator() const { return *Player().GetInChildren<engine::Animator>(); }

    /// Seen from the board.
    engine::Vector3 Head() const {
        // In the board's own space slope and heading drop out: y is the height above the board and
        // x the lean, positive to the right.
        return Player().GetTransform().InverseTransformPoint(Player().Find("Head")->GetTransform().Position());
    }

    // The key is up again on return, so one hold does not run into the next.
    void Hold(Key key, double seconds) {
        game.HoldKey(key);
        game.Wait(seconds);
        game.ReleaseKey(key);
    }

    test::ErrorCapture errors;
    test::TemporaryFolder home;
    test::Journey game{home.Path()};
};

TEST_F(SkierJourney, TheFigureStartsTucksLeansCheersAndStartsAgain) {
    EXPECT_EQ(Animator().StateName(), "Gate");
    game.Tap("Start");
    game.WaitUntil([&] { return Animator().StateName() == "Start"; }, "the start");
    game.WaitUntil([&] { return game.Skier().SkierStatus == SkierStatus::STARTING; }, "the launch");
    EXPECT_NEAR(Animator().StateTime(), 2.0, 0.1) << "the clip pushes off here, however often it was triggered";

    game.WaitForPhase(Phases::Race::CoreLoop);
    game.SkiFor(60);
    Hold(Key::Up, 1.2);
    // An upright head is at about 1.2, so below 1.0 the figure has gone into its tuck.
    EXPECT_LT(Head().y, 1.0f);
    Hold(Key::Right, 0.6);
    EXPECT_GT(Head().x, 0.15f);
    // Held longer than the right turn, because the figure has to come out of that lean before it
    // can pass to the other side.
    Hold(Key::Left, 1.1);
    EXPECT_LT(Head().x, -0.15f);

    game.Host().WarpToFinishLine();
    game.WaitForPhase(Phases::Race::RaceFinished);
    // Kept as Refs because the restart below removes the cheering figure: a Ref can then be asked
    // whether its object still exists, which a plain reference can't.
    const engine::Ref arena = *game.GetWorld().FindComponent<FinishSequence>();
    const engine::Ref winner = *arena->Object().GetInChildren<engine::Animator>();
    game.WaitUntil([&] { return winner->StateName() == "TauntLoop"; }, "the cheering");

    game.Host().GetRaceHandler().RestartRace(HostGameManager::RestartMode::SkipIntro);
    game.WaitUntil([&] { return Animator().StateName() == "Race"; }, "the second run");
    EXPECT_FALSE(winner);
    EXPECT_THAT(errors.Lines(), testing::IsEmpty());
}

TEST_F(SkierJourney, ACrashThrowsTheFigureDownAndARespawnStandsItUp) {
    game.StartRace();
    game.Crash();
    game.WaitForPhase(Phases::Race::Rewind);
    game.Wait(0.3);
    EXPECT_TRUE(Player().GetInChildren<SkierAnimationUpdater>()->IsRagdolling());
    // A fallen head is more than 0.8 from the upright place, a recovered one less than 0.6. The
    // gap keeps one pose from passing both checks.
    EXPECT_GT(glm::distance(Head(), Upright), 0.8f);

    // Subscribed before the respawn, and the connection is held to the end of the test, so a
    // second teleport would be counted too.
    int teleports = 0;
    const Connection counted =
        Player().GetInChildren<SkierAnimation>()->OnPostTeleportCalled.Subscribe([&] { ++teleports; });
    game.Host().GetRaceHandler().Respawn();
    game.Wait(0.5);
    EXPECT_EQ(teleports, 1);
    EXPECT_EQ(Animator().StateName(), "Race");
    EXPECT_LT(glm::distance(Head(), Upright), 0.6f);
}

/// Stands in for the replay camera, which no course carries: the one camera that handles crashes itself.
struct StandInReplayCamera final : TargetCameraBase {
    Role GetRole() const override { return Role::Replay; }
    // Stays where it is, as the test looks at its pause flag and not at the picture.
    void AutoUpdateTransform(F64) override {}
};

TEST_F(SkierJourney, DuringACrashOnlyALeaveForACameraThatLeavesCrashesToOthersHandsThePictureOver) {
    // A rig apart from the game's own, so that nothing but this test switches or pauses its
    // cameras.
    engine::SceneObject& rig = game.GetWorld().Permanent().CreateChild("Crash Rig");
    rig.CreateChild("Lens").Add<engine::VirtualCamera>(0, 70.0f);
    const auto& chase = rig.Add<SmoothFollowGame>();
    const auto& replay = rig.Add<StandInReplayCamera>();
    RaceCameras cameras(rig, false);
    cameras.SetCameraTarget(game.Host().PlayerSkier());
    game.StartRace();
    cameras.EnableCameras(true);
    game.Crash();
    // The checks below are about switches during a crash. Without one they would test ordinary
    // switching.
    ASSERT_TRUE(cameras.SkierIsCrashing());

    // The crash camera is the one that handles crashes, so taking it on changes nobody's pause.
    ASSERT_TRUE(cameras.SwitchToSpecificCamera(CameraType::CAM_REPLAY));
    EXPECT_FALSE(chase.Pause);
    EXPECT_TRUE(replay.Pause);
    // Reaches the camera in use, which is now the crash camera.
    cameras.SetPaused(false);
    EXPECT_FALSE(replay.Pause);

    // This camera leaves crashes to others, so the switch pauses it and lets the crash camera run
    // on with the state last asked for, here not paused.
    cameras.SwitchToSpecificCamera(CameraType::CAM_THIRD_PERSON);
    EXPECT_TRUE(chase.Pause);
    EXPECT_FALSE(replay.Pause);
    // The same switch with a pause asked for. The hand-over happens on leaving the crash camera,
    // so the test has to go back to it first. Both cameras end up paused.
    cameras.SetPaused(true);
    cameras.SwitchToSpecificCamera(CameraType::CAM_REPLAY);
    cameras.SwitchToSpecificCamera(CameraType::CAM_THIRD_PERSON);
    EXPECT_TRUE(chase.Pause);
    EXPECT_TRUE(replay.Pause) << "the crash camera takes the paused state asked for";
}

} // namespace
} // namespace vellora
