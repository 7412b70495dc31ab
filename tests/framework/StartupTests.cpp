/*
 * Tests that components are started one after another, each only when the one before is ready, and
 * that the first menu phase is chosen after the last. The whole runs twice, for a known and for a
 * new player.
 */
#include "engine/scene/World.h"
#include "framework/Systems.h"
#include "framework/phases/Phases.h"
#include "framework/startup/Startup.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

struct Manager : IStartupComponent {
    void Initialize() override { WasInitialized = true; }
    bool IsReady() const override { return Ready; }

    bool WasInitialized = false;
    bool Ready = true;
};

TEST(Startup, WaitsForEachComponentAndThenChoosesTheFirstPhase) {
    for (const bool isNewPlayer : {false, true}) {
        Systems root;
        root.UpdatePhases();
        const GamePhases& menu = *root.GetGamePhasesFor(Phases::MainMenu::Meta);
        engine::World world;
        Manager first, slow, last;
        slow.Ready = false;
        Startup startup(world.GetScheduler(), root, Phases::MainMenu::Main, Phases::MainMenu::Tutorial);
        startup.IsTutorialDue = [&] { return isNewPlayer; };
        // Completion is announced before the first phase is queued.
        startup.InitialisationComplete.Subscribe([&] { EXPECT_FALSE(menu.IsInTransition()); }).Detach();

        startup.StartInitialization({&first, &slow, &last});
        EXPECT_FLOAT_EQ(startup.Progress(), 1.0f / 3);
        EXPECT_FALSE(slow.WasInitialized);
        // A minute passes without a timeout; slow holds up last for as long as it is not ready.
        world.AdvanceBy(60);
        EXPECT_FALSE(last.WasInitialized);

        slow.Ready = true;
        world.AdvanceBy(0.4);
        EXPECT_EQ(startup.Progress(), 1);
        EXPECT_EQ(menu.NextPhase(), isNewPlayer ? Phases::MainMenu::Tutorial : Phases::MainMenu::Main);
    }
}

} // namespace
} // namespace vellora
