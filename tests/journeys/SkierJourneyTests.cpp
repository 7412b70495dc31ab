#include "engine/animation/Animator.h"
#include "journeys/Journey.h"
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

struct SkierJourney : testing::Test {
    SkierJourney() {
        game.EnterTrack("Larchmeadow");
        errors.Clear();
    }

    engine::SceneObject& Player() const { return *game.Host().PlayerSkierObject(); }
    engine::Animator& Animator() const { return *Player().GetInChildren<engine::Animator>(); }

    /// Seen from the board.
    engine::Vector3 Head() const {
        return Player().GetTransform().InverseTransformPoint(Player().Find("Head")->GetTransform().Position());
    }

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
    EXPECT_LT(Head().y, 1.0f);
    Hold(Key::Right, 0.6);
    EXPECT_GT(Head().x, 0.15f);
    Hold(Key::Left, 1.1);
    EXPECT_LT(Head().x, -0.15f);

    game.Host().WarpToFinishLine();
    game.WaitForPhase(Phases::Race::RaceFinished);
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
    EXPECT_GT(glm::distance(Head(), Upright), 0.8f);

    int teleports = 0;
    const Connection counted =
        Player().GetInChildren<SkierAnimation>()->OnPostTeleportCalled.Subscribe([&] { ++teleports; });
    game.Host().GetRaceHandler().Respawn();
    game.Wait(0.5);
    EXPECT_EQ(teleports, 1);
    EXPECT_EQ(Animator().StateName(), "Race");
    EXPECT_LT(glm::distance(Head(), Upright), 0.6f);
}

} // namespace
} // namespace vellora
