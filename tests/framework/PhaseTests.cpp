/*
 * Tests the phase machines and what hangs on them: screens, canvases, triggers and the frame rate.
 * SetNextPhase only queues a phase; the fixture's Run then advances the world and the phases step
 * by step, and the switch happens there. It waits for the outros of screens that the new phase
 * does not show.
 */
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "framework/Systems.h"
#include "framework/phases/ActiveInPhase.h"
#include "framework/phases/PhaseTrigger.h"
#include "framework/phases/Phases.h"
#include "support/ErrorCapture.h"

#include <gmock/gmock.h>

namespace vellora {
namespace {

using namespace testing;
using namespace Phases;
using engine::SceneObject;

struct PhaseTest : Test {
    PhaseTest() { Run(0); }

    void Run(double seconds) {
        // The comparison includes the end, so Run(0) still makes one step. The world goes first,
        // and the phases are updated after it.
        for (double time = 0; time <= seconds; time += engine::Time::FixedDelta) {
            World.Advance();
            Root.UpdatePhases();
        }
    }

    ActiveInPhase& Screen(ActiveDuring phases, float outro = 0, SceneObject* parent = nullptr) {
        auto& screen = ShowDuring((parent ? *parent : World.Permanent()).CreateChild("Screen"), std::move(phases));
        screen.OutroAnimationDurationSeconds = outro;
        Run(0);
        return screen;
    }

    // Menu refers into Root, so Root must be declared first. World comes later and so is destroyed
    // earlier, while the phases still exist.
    Systems Root;
    GamePhases& Menu = *Root.GetGamePhasesFor(MainMenu::Meta);
    engine::World World;
    test::ErrorCapture Errors;
};

// The current phase, and a second phase while one is queued, are refused silently; null and a
// phase of another machine also leave an error.
TEST_F(PhaseTest, RefusesWhatItCannotQueue) {
    EXPECT_FALSE(Menu.SetNextPhase(MainMenu::Startup));
    EXPECT_FALSE(Menu.SetNextPhase(std::nullopt));
    EXPECT_FALSE(Menu.SetNextPhase(Race::PreRace));
    EXPECT_TRUE(Menu.SetNextPhase(MainMenu::Main));
    EXPECT_FALSE(Menu.SetNextPhase(MainMenu::Loading));
    Root.RegisterGamePhases(MainMenu::Ingame);
    EXPECT_EQ(Menu.CurrentPhase(), MainMenu::Startup);
    Run(0.1);
    EXPECT_EQ(Menu.CurrentPhase(), MainMenu::Main);
    EXPECT_THAT(Errors.Lines(), ElementsAre(HasSubstr("'null' argument"), HasSubstr("Race != MainMenu"),
                                            HasSubstr("already registered")));
}

TEST_F(PhaseTest, SwitchesAfterTheLongestOutro) {
    auto& quick = Screen({MainMenu::Startup}, 0.5f);
    auto& slow = Screen({MainMenu::Startup}, 1);
    // Shown in both phases, so its 5 seconds do not count; the switch waits for the 1 second of
    // slow.
    auto& staying = Screen({MainMenu::Startup, MainMenu::Main}, 5);
    auto& coming = Screen({MainMenu::Main});
    SceneObject& content = coming.Object().CreateChild("Content");
    coming.ShowWhileActivated(content);
    int endings = 0;
    Menu.OnPhaseEnding.Subscribe([&](auto, auto) { ++endings; }).Detach();

    Menu.SetNextPhase(MainMenu::Main);
    Run(0.9);
    EXPECT_FALSE(quick.Object().IsActive());
    EXPECT_TRUE(slow.Object().IsActive());
    EXPECT_FALSE(coming.Object().IsActive());
    Run(0.2);
    EXPECT_FALSE(slow.Object().IsActive());
    EXPECT_TRUE(staying.Object().IsActive());
    EXPECT_TRUE(content.IsActiveInHierarchy());
    EXPECT_TRUE(ActiveInPhase::IsActiveInCurrentPhase(content));
    EXPECT_EQ(endings, 1);
    EXPECT_THAT(Errors.Lines(), IsEmpty());
}

TEST_F(PhaseTest, NoOutroHoldsATransitionForEver) {
    SceneObject& closing = World.Permanent().CreateChild("Closing");
    Screen({MainMenu::Startup}, 9, &closing);
    // The parent has no outro and goes off at once, taking along the child with its 9 seconds.
    ShowDuring(closing, {MainMenu::Startup});
    auto& destroyed = Screen({MainMenu::Startup}, 9);
    auto& hidden = Screen({MainMenu::Startup}, 0.2f, &World.Permanent().CreateChild("Hidden"));
    hidden.Object().Parent()->SetActive(false);

    Menu.SetNextPhase(MainMenu::Main);
    Run(0.1);
    destroyed.Object().Destroy();
    EXPECT_TRUE(Menu.IsWaitingForOutroAnimations());
    // Far less than 9 seconds, so neither long outro can have been waited for to its end.
    Run(0.2);
    EXPECT_EQ(Menu.CurrentPhase(), MainMenu::Main);
    EXPECT_THAT(Errors.Lines(), ElementsAre(HasSubstr("disabled while waiting")));
}

TEST_F(PhaseTest, AOnceListenerRunsAtItsOwnSwitchOnly) {
    std::vector<std::string_view> heard;
    const auto note = [&](GamePhase phase) { heard.push_back(phase.Name); };
    const Connection chain = Menu.OnPhaseStarted.Subscribe([&](GamePhase phase) {
        if (phase == MainMenu::Loading) {
            // A new phase can be queued from within the start of another. The listener goes along
            // for this switch only, so the later one to Main is not heard.
            Menu.SetNextPhase(MainMenu::Ingame, note);
        }
    });
    Menu.SetNextPhase(MainMenu::Loading, note);
    Run(0.1);
    Menu.SetNextPhase(MainMenu::Main);
    Run(0.1);
    EXPECT_THAT(heard, ElementsAre("Loading", "Ingame"));
}

TEST_F(PhaseTest, AnExclusivePhaseHidesTheCanvasesOfOtherMachines) {
    auto& menu = Screen({MainMenu::Startup}).Object().Add<engine::Canvas>();
    auto& popup = Screen({Popup::Offline}).Object().Add<engine::Canvas>();
    Root.SetGamePhase(Popup::Offline);
    Run(0);
    EXPECT_TRUE(menu.Object().IsActive());
    // Only the canvas goes off; the object stays active because its own machine has not moved.
    EXPECT_FALSE(menu.IsEnabled());
    EXPECT_TRUE(popup.IsActiveAndEnabled());

    Root.SetGamePhase(Race::PreRace);
    Run(0);
    EXPECT_TRUE(menu.IsEnabled());
}

TEST_F(PhaseTest, ASetOfTwoMachinesIsReportedOnce) {
    const ActiveDuring mixed{MainMenu::Main, Race::Rewind};
    EXPECT_THROW(mixed.IsActive(), std::logic_error);
    EXPECT_THROW(mixed.IsActive(), std::logic_error);
    EXPECT_THAT(Errors.Lines(), ElementsAre(EndsWith("Meta Phases:\nMainMenu: Main\nRace: Rewind\n")));
}

TEST_F(PhaseTest, TriggersStopAtTheFirstThatSaysSo) {
    // The first trigger waits for another phase. The second fires and, with false, lets the next
    // one have its turn; the third fires and ends the row, so Settings stays Idle.
    World.Permanent().Add<PhaseTrigger>(MainMenu::Meta,
                                        std::vector<PhaseTrigger::Trigger>{{MainMenu::Loading, Race::Rewind},
                                                                           {MainMenu::Main, Race::PreRace, false},
                                                                           {MainMenu::Main, Popup::News},
                                                                           {MainMenu::Main, Settings::Open}});
    Menu.SetNextPhase(MainMenu::Main);
    Run(0.1);
    EXPECT_TRUE(Root.IsCurrentPhase(Race::PreRace));
    EXPECT_TRUE(Root.IsCurrentPhase(Popup::News));
    EXPECT_TRUE(Root.IsCurrentPhase(Settings::Idle));
}

TEST_F(PhaseTest, TheFrameRateFollowsThePhaseInStepWithTheDisplay) {
    // The entry without phases is the fallback and comes last. The result is the refresh rate
    // divided by the largest whole number that keeps it at or above the target: for 25 at 60 Hz it
    // is 60 / 2 = 30, as 60 / 3 = 20 is too low; for 50 at 90 Hz it stays 90.
    Root.LimitFramerate.Situations = {{{Race::CoreLoop}, 50}, {{}, 25}};
    const auto rate = [&](int refresh) {
        return Root.LimitFramerate.TargetFrameRate(Root.CoreSystems::Config, refresh);
    };
    EXPECT_EQ(rate(60), 30);
    EXPECT_EQ(rate(0), 0);
    Root.SetGamePhase(Race::CoreLoop);
    Run(0);
    EXPECT_EQ(rate(90), 90);
    EXPECT_EQ(rate(120), 60);
    Root.Config.Set("LimitFrameRate", 0);
    EXPECT_EQ(rate(60), std::nullopt);
}

} // namespace
} // namespace vellora
