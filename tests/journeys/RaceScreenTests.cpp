/*
 * Checks what the race screens show by reading the texts, colours, fill and visibility of named
 * widgets while a Journey is played in real steps. The fixture owns one Journey, and its helpers
 * bring it to a starting point: on the track, with a made-up opponent, or crashed into the rewind.
 * Checkpoints and missed gates are mostly raised as events on the host, which lets a test choose
 * their times freely. Many checks depend on how much game time has passed, so adding a wait or a
 * step between two lines can change their outcome.
 */
#include "engine/platform/VirtualPlatform.h"
#include "framework/settings/SettingsManager.h"
#include "journeys/Journey.h"
#include "progression/profile/PlayerProfileManager.h"
#include "race/RaceHandler.h"
#include "race/controls/MobileInput.h"
#include "support/ErrorCapture.h"
#include "ui/common/Theme.h"

#include <gmock/gmock.h>

namespace vellora {
namespace {

using namespace Phases;
using engine::Key;
using engine::PointerPhase;

struct RaceScreens : testing::Test {
    void TearDown() override { EXPECT_THAT(Errors.Lines(), testing::IsEmpty()); }

    void EnterTrack() {
        Player.EnterTrack("Larchmeadow");
        // With the tutorial marked as done, a crash leads straight into the rewind without the
        // pages that explain it.
        Profile().TutorialRewindDone = true;
    }

    PlayerProfile& Profile() { return Player.Root().PlayerProfileManager->Profile(); }

    void CrashIntoTheRewindScreen(bool isFirstCrash = false) {
        EnterTrack();
        // This has to come after EnterTrack, which marks the tutorial as done for everybody.
        Profile().TutorialRewindDone = !isFirstCrash;
        Player.StartRace();
        Player.SkiFor(150);
        Player.Crash();
        Player.WaitForPhase(Race::Rewind);
    }

    void ChooseOpponent() {
        auto ghost = std::make_shared<GhostDataPair>();
        // The name holds a letter outside ASCII and something that looks like markup, for the
        // screens to cope with.
        ghost->RaceData.PlayerInfo.Nick = "Åsa <link=x>";
        ghost->RaceData.Round.Result = {Racetime::FromTotalMilliseconds(72480), 1};
        // Only checkpoint 0 has a time, 10 seconds, so a test can also pass a checkpoint at which
        // the ghost has nothing to compare.
        ghost->RaceData.Round.CheckPointTimes = {Racetime::FromTotalMilliseconds(10000)};
        Player.Host().GhostData = ghost;
    }

    void PassCheckpoint(int checkpoint, int milliseconds) {
        Player.Host().GetEventDelegates(false).OnCheckpoint.Raise(
            {checkpoint, Racetime::FromTotalMilliseconds(milliseconds)});
    }

    // Asking takes 0.2 seconds of game time, which counts towards whatever display is running.
    bool ClockRuns() {
        const std::string before = Player.TextOf("Hud/Time");
        Player.Wait(0.2);
        return Player.TextOf("Hud/Time") != before;
    }

    float RewindLeft() const { return Player.Find<engine::Box>("TimeLeft/Fill").FillAmount(); }
    engine::VirtualPlatform& Window() {
        return dynamic_cast<engine::VirtualPlatform&>(Player.GetWorld().Use<engine::Platform>());
    }

    // The members are built in this order, so errors are captured and the folder exists before the
    // game starts in it, and both outlast it.
    test::ErrorCapture Errors;
    test::TemporaryFolder Home;
    test::Journey Player{Home.Path()};
};

TEST_F(RaceScreens, LeadFromTheStartToTheFinish) {
    EnterTrack();
    ChooseOpponent();
    Player.Capture("race-before", 2.0);
    Player.PressKey(Key::Enter);
    for (const char* step : {"3", "2", "1"}) {
        Player.WaitUntil([&] { return Player.IsShown("Step") && Player.TextOf("Step") == step; }, step);
    }
    Player.Capture("race-countdown", 0.3);
    Player.WaitFor("Countdown/Go");
    Player.Capture("race-go", 0.3);
    Player.WaitForPhase(Race::CoreLoop);

    Player.SkiFor(400);
    PassCheckpoint(0, 8766);
    Player.HoldKey(Key::Right);
    Player.Capture("race-hud", 0.2);
    Player.ReleaseKey(Key::Right);
    EXPECT_EQ(Player.TextOf("Opponent/Result"), "01:12.480");

    Player.Tap("OpenPause");
    Player.Capture("race-pause");
    Player.PressKey(Key::Escape);
    Player.WaitForPhase(Race::RaceCountdown);
    Player.PressKey(Key::Escape);
    Player.Wait(1.3);
    // Still paused 1.3 seconds after the second Escape and racing at most 0.4 later: a key during
    // the countdown does not lead back to the pause menu.
    EXPECT_EQ(Player.Host().Status(), SimulationStatus::Paused);
    Player.WaitForPhase(Race::CoreLoop, 0.4);
}

TEST_F(RaceScreens, ACheckpointShowsTheGapAndHoldsTheClock) {
    EnterTrack();
    ChooseOpponent();
    Player.StartRace();
    // The ghost has no time for checkpoint 1, so no gap appears and the clock is not held.
    PassCheckpoint(1, 20000);
    EXPECT_TRUE(ClockRuns() && !Player.IsShown("Difference")) << "the ghost has no time there";

    // The gap is the given time less the ghost's 10,000 milliseconds. 11,234 gives +1.234, an
    // equal time gives zero without a sign, and 9,950 gives -0.050.
    const std::tuple<int, const char*, engine::Color> cases[] = {
        {11234, "+01.234", Theme::Bad}, {10000, "00.000", Theme::Even}, {9950, "-00.050", Theme::Good}};
    for (const auto& [milliseconds, text, color] : cases) {
        PassCheckpoint(0, milliseconds);
        EXPECT_EQ(Player.TextOf("Difference"), text);
        EXPECT_EQ(Player.Find<engine::Box>("Difference").GetColor(), color);
        EXPECT_FALSE(ClockRuns());
    }
    Player.WaitUntil([&] { return !Player.IsShown("Difference"); }, "the end of the display", 5.0);
    EXPECT_TRUE(ClockRuns());

    // The gap has just been raised again, so the restart has something to take away, and it has to
    // do so at once.
    PassCheckpoint(0, 9000);
    Player.PressKey(Key::R);
    EXPECT_FALSE(Player.IsShown("Difference"));
}

TEST_F(RaceScreens, AMissedGateIsCalledOutForAMoment) {
    EnterTrack();
    Player.StartRace();
    EXPECT_FALSE(Player.IsShown("GateMissed"));
    Player.Host().GetEventDelegates(false).OnFlagMissed.Raise({0, true});
    Player.Step(2);
    EXPECT_TRUE(Player.IsShown("GateMissed"));
    Player.Wait(1.0);
    // The second miss comes about one second after the first. One second later the sign still
    // stands, and after another it is gone, so its time counts from the latest miss and lasts
    // between one and two seconds.
    Player.Host().GetEventDelegates(false).OnFlagMissed.Raise({1, false});
    Player.Wait(1.0);
    EXPECT_TRUE(Player.IsShown("GateMissed")) << "a second miss shows it for longer";
    Player.Wait(1.0);
    EXPECT_FALSE(Player.IsShown("GateMissed"));
}

TEST_F(RaceScreens, AGateMissedBeforeARestartIsNotCalledOutInTheNextRun) {
    EnterTrack();
    Player.StartRace();
    Player.Host().GetEventDelegates(false).OnFlagMissed.Raise({0, true});
    Player.Step(2);
    // Makes sure that there is a sign for the restart to clear, or the last check would pass for
    // nothing.
    ASSERT_TRUE(Player.IsShown("GateMissed"));
    Player.PressKey(Key::R);
    Player.WaitForPhase(Race::CoreLoop);
    Player.Step(2);
    EXPECT_FALSE(Player.IsShown("GateMissed")) << "the new run has missed nothing";
}

TEST_F(RaceScreens, ARestartDuringTheResumeCountdownCountsAFullStart) {
    EnterTrack();
    Player.StartRace();
    // Losing the focus pauses the race, and so brings up the menu with its Resume button.
    Window().FocusChanged.Raise(false);
    Player.Tap("Resume");
    Player.WaitForPhase(Race::RaceCountdown);
    Player.PressKey(Key::R);
    Player.Wait(2.5);
    EXPECT_TRUE(Player.Root().IsCurrentPhase(Race::RaceStarting));
    // After 2.5 seconds the count still stands at 2, so the restart has begun the full start and
    // not taken over the rest of the resume countdown.
    EXPECT_EQ(Player.TextOf("Step"), "2");
}

TEST_F(RaceScreens, APauseWithoutAMenuInTheFirstSecondsIsCountedInAgainAndGoesOn) {
    EnterTrack();
    Player.PressKey(Key::Enter);
    // The skier is already launching while the screens are still in the starting phase. The pause
    // has to fall into this short overlap.
    Player.WaitUntil([&] { return Player.Skier().SkierStatus == SkierStatus::STARTING; }, "the launch");
    ASSERT_TRUE(Player.Root().IsCurrentPhase(Race::RaceStarting));
    // As the QA tools do: the race stops under them and goes on after a countdown when they close.
    RaceHandler& race = Player.Host().GetRaceHandler();
    race.PauseRace();
    Player.Wait(0.5);
    race.ResumeRace(RaceHandler::ResumeMode::Countdown);
    Player.WaitForPhase(Race::RaceCountdown);
    // The race goes on in its core loop and does not go back to the starting phase it was paused
    // in.
    Player.WaitForPhase(Race::CoreLoop, 2.0);
    EXPECT_EQ(Player.Host().Status(), SimulationStatus::Running);
}

TEST_F(RaceScreens, RewindingStartsByItselfCanBeHeldAndEndsInARespawn) {
    CrashIntoTheRewindScreen();
    Player.Wait(0.8);
    // The bar is still full after 0.8 seconds, so the rewind does not start the moment its screen
    // appears.
    EXPECT_EQ(RewindLeft(), 1.0f);
    Player.Wait(0.5);
    EXPECT_FALSE(Player.Find("Continue").IsInteractable());
    Player.Capture("race-rewind", 1.7);
    EXPECT_NEAR(RewindLeft(), 0.6f, 0.02f);

    Player.Tap("HoldRewind");
    const float held = RewindLeft();
    Player.Wait(1.0);
    EXPECT_EQ(RewindLeft(), held);

    // Space sets the held rewind going again until nothing is left. As nobody continues, the race
    // comes back through a countdown with a respawn.
    Player.HoldKey(Key::Space);
    Player.WaitForPhase(Race::RaceCountdown, 3.2);
    Player.ReleaseKey(Key::Space);
    Player.WaitForPhase(Race::CoreLoop);
    EXPECT_THAT(Player.Host().PlayerRaceData().Round.KeyEvents.GetKeyEvents(),
                testing::Contains(testing::Field(&SimulationInput::Respawn, true)));
}

TEST_F(RaceScreens, ARewindSurvivesAPauseButNotARestart) {
    CrashIntoTheRewindScreen();
    Player.Wait(3.0);
    const float before = RewindLeft();
    Window().FocusChanged.Raise(false);
    Player.Tap("Resume");
    // Resuming leads back to the rewind, not into the race, and the bar stands where it was to
    // within 0.02.
    Player.WaitForPhase(Race::Rewind);
    EXPECT_NEAR(RewindLeft(), before, 0.02f);

    Player.PressKey(Key::P);
    Player.Tap("Pause/Restart");
    Player.StartRace();
    Player.Crash();
    Player.WaitForPhase(Race::Rewind);
    Player.Wait(0.5);
    // A full bar in the new run shows that nothing of the earlier rewind was carried over the
    // restart.
    EXPECT_EQ(RewindLeft(), 1.0f);
}

TEST_F(RaceScreens, TheFirstRewindIsExplainedAndWaitsMeanwhile) {
    CrashIntoTheRewindScreen(true);
    for (const std::string page : {"Crash", "Limit", "Resume"}) {
        Player.WaitFor("RewindTutorial/" + page);
        // Read before the picture is taken and compared after it: the rewind has to stand still
        // while a page is up.
        const float left = RewindLeft();
        Player.Capture("race-rewind-tutorial-" + page, 1.1);
        EXPECT_TRUE(Player.IsShown("RewindTutorial/" + page));
        EXPECT_EQ(RewindLeft(), left);
        // The chase camera has the skier in the middle of the picture, and the piste ahead above him.
        const float screenWidth = static_cast<float>(Window().ScreenSize().Width);
        const engine::Rect card = Player.Find("RewindTutorial/" + page).ScreenRect();
        // The card has to end left of 42 percent of the width, which is about 806 pixels on a
        // screen 1920 wide.
        EXPECT_LT(card.Max.x, 0.42f * screenWidth) << page;
        for (const char* button : {"Rewind/Restart", "Rewind/HoldRewind", "Rewind/Continue"}) {
            EXPECT_TRUE(card.Intersection(Player.Find(button).ScreenRect()).IsEmpty()) << page << " covers " << button;
        }
        Player.PressKey(Key::Enter);
    }
    // Reading the pages does not settle it. The tutorial counts as done only once the player has
    // continued into the race.
    EXPECT_FALSE(Profile().TutorialRewindDone);
    Player.Tap("Continue");
    Player.WaitForPhase(Race::CoreLoop);
    EXPECT_TRUE(Profile().TutorialRewindDone);
}

TEST_F(RaceScreens, AKeyPressedWhileARewindPageComesInTurnsItOnceItHasStoodForASecond) {
    CrashIntoTheRewindScreen(true);
    for (const std::string page : {"Crash", "Limit"}) {
        Player.WaitFor("RewindTutorial/" + page);
        // The key comes too early to turn the page but is not lost: half a second later the page
        // still stands, and after 1.3 seconds it has gone without a further key.
        Player.PressKey(Key::Enter);
        Player.Wait(0.5);
        EXPECT_TRUE(Player.IsShown("RewindTutorial/" + page)) << "the player may still be steering";
        Player.Wait(0.8);
        EXPECT_FALSE(Player.IsShown("RewindTutorial/" + page)) << page;
    }
}

TEST_F(RaceScreens, EachSchemeHasItsPanel) {
    Window().IsTouchScreen = true;
    Player.PointerId = 1;
    EnterTrack();
    const MobileInput& controls = MobileInput::Of(Player.GetWorld());
    for (const ControlTypeInfo& scheme : ControlTypes) {
        Player.Root().SettingsManager->ControlType.SetValue(std::string(scheme.Name));
        Player.StartRace();
        if (scheme.Type == ControlType::Buttons) {
            Player.Press("Buttons/Right");
        } else {
            // Tilt and a drag of 80 pixels to the right are both supplied, so each of the
            // remaining schemes finds the kind of input it reads.
            Player.GetWorld().Use<engine::Input>().SetAcceleration({0.2f, 0.0f, 0.0f});
            Player.Point(PointerPhase::Down, {260.0f, 400.0f});
            Player.Point(PointerPhase::Move, {340.0f, 390.0f});
        }
        Player.Capture("race-controls-" + std::string(scheme.Name), 0.1);
        EXPECT_GT(controls.InputSteer, SNorm8::Zero) << scheme.Name;

        // The pause opens while the finger is still down. Steering has to be back at zero
        // afterwards, although the tilt set above is never taken back.
        Player.PressKey(Key::Escape);
        Player.Release();
        EXPECT_EQ(controls.InputSteer, SNorm8::Zero) << scheme.Name;
        Player.Tap("Pause/Restart");
        Player.WaitForPhase(Race::PreRace);
    }
}

TEST_F(RaceScreens, TheBrakeIndicatorFollowsTheKeysAndItsSetting) {
    EnterTrack();
    Player.StartRace();
    Player.HoldKey(Key::Down);
    EXPECT_TRUE(Player.IsShown("Braking"));
    // The key is still held, so only the setting can have hidden the indicator.
    Player.Root().SettingsManager->ShowBrakeIndicator.SetValue(false);
    EXPECT_FALSE(Player.IsShown("Braking"));
}

} // namespace
} // namespace vellora
