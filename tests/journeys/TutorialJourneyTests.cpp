/*
 * Plays the tutorial and the first races from start to end in a running game, and checks what the
 * player sees and keeps. The base fixture owns the home folder, the server and the current game;
 * its helpers recognise a tutorial stop by the world's time scale, which is 0 while the game is
 * frozen and 1 at full speed. The derived fixture runs the same journey by touch or by keys,
 * through helpers that leave the game in the phase the next one starts from, so their order
 * matters. The remaining tests look at single rules: what answers a stop, and what survives a
 * pause, a restart or a replay.
 */
#include "framework/settings/SettingsManager.h"
#include "framework/tracks/DMathUtil.h"
#include "journeys/Journey.h"
#include "progression/customization/ItemRecord.h"
#include "progression/inventory/IInventoryManager.h"
#include "progression/profile/PlayerProfileManager.h"
#include "race/controls/MobileInput.h"
#include "race/flow/SceneLoader.h"
#include "support/ErrorCapture.h"
#include "ui/tutorial/TutorialHighlightScreen.h"

#include <gmock/gmock.h>

namespace vellora::test {
namespace {

using namespace Phases;
using engine::Key;

/// Long enough for a stop to have begun listening.
constexpr double ReadingSeconds = 1.5;

class TutorialJourney : public testing::Test {
protected:
    // The body runs before any member is destroyed, so the captured lines can still be read. A
    // single captured line fails the test, whatever else it checks.
    ~TutorialJourney() override { EXPECT_THAT(errors.Lines(), testing::IsEmpty()); }

    // The old game is gone before the new one opens the same home folder, so a second call acts as
    // the next start on the same device. References taken from the earlier game, such as the one
    // from Profile(), end here.
    void Launch(const JourneyOptions& options = {}) {
        game.reset();
        game.emplace(home.Path(), options);
    }

    PlayerProfile& Profile() { return game->Root().PlayerProfileManager->Profile(); }
    float TimeScale() { return game->GetWorld().GetTime().Scale; }
    bool IsFrozen() { return TimeScale() == 0.0f; }

    void SkiToStop() {
        // Waiting for full speed first matters after an answered stop: the scale may still be 0 or
        // rising then, and the second wait would end at once on the stop just left.
        game->SkiUntil([&] { return TimeScale() == 1.0f; }, "full speed");
        game->SkiUntil([&] { return IsFrozen(); }, "a stop");
    }

    void ReachFirstStop() {
        game->EnterTrack("Nursery");
        game->StartRace();
        SkiToStop();
    }

    // Members are destroyed in reverse order, so the game goes before the server it may talk to
    // and the folder it was given.
    TemporaryFolder home;
    ErrorCapture errors;
    TestServer server;
    std::optional<Journey> game;
};

/// The parameter says whether the player has a touch screen and nothing else, or a keyboard and a mouse.
class FirstLaunch : public TutorialJourney, public testing::WithParamInterface<bool> {
protected:
    bool ByTouch() const { return GetParam(); }
    // Hides the base version, so that each launch in these tests, the second one too, gets the
    // server and the input device of the parameter.
    void Launch() { TutorialJourney::Launch({.Server = &server, .NewPlayer = true, .TouchScreen = ByTouch()}); }
    void Capture(const std::string& name, double seconds = 0.8) {
        game->Capture((ByTouch() ? "first-touch-" : "first-keys-") + name, seconds);
    }

    /// A screen's main action.
    void GoOn(std::string_view button, GamePhase next) {
        game->WaitFor(button);
        game->Wait(0.5);
        // Enter is not aimed at a button, so the name given has to be that of the action which the
        // screen answers Enter with.
        ByTouch() ? game->Tap(button) : game->PressKey(Key::Enter);
        game->WaitForPhase(next);
    }

    // Skis on to the next stop, answers it and checks that the page goes. The lesson's name is
    // half of the page's path: "Steer" by touch looks for "SteerLesson/ThumbLeft", by keyboard for
    // "SteerLesson/Keys". A failed ASSERT leaves this helper alone, so the caller has to look for
    // fatal failures.
    void TakeLesson(const std::string& lesson, Key key, std::string_view zone, float slide) {
        SkiToStop();
        Capture("lesson-" + lesson, ReadingSeconds);
        EXPECT_TRUE(game->IsShown(lesson + (ByTouch() ? "Lesson/ThumbLeft" : "Lesson/Keys")));
        ASSERT_TRUE(IsFrozen());
        // A slide of 0 makes the drag a plain touch of the zone, which is how the brake and tuck
        // lessons are answered; steering needs the 150 to the side.
        ByTouch() ? game->Drag(zone, {slide, 0.0f}) : game->PressKey(key);
        game->Step(2);
        ASSERT_FALSE(IsFrozen()) << lesson;
        // The move is made: the page goes while the race is still picking up speed.
        game->Wait(0.4);
        EXPECT_LT(TimeScale(), 1.0f) << lesson;
        EXPECT_FALSE(game->IsShown(lesson + "Lesson/" + (ByTouch() ? "ThumbLeft" : "Keys") + "/Content/Words"))
            << lesson;
    }

    void DoTutorial() {
        game->WaitForStartup();
        game->WaitForPhase(Race::PreRace);
        Capture("welcome", 2);
        GoOn("PreRace/Start", Race::CoreLoop);
        // The calls follow the order of the stops on the track: each one skis to whatever stop
        // comes next and expects its own lesson there.
        TakeLesson("Steer", Key::Right, "SteeringZone", 150.0f);
        TakeLesson("Brake", Key::Down, "BrakingZone", 0.0f);
        TakeLesson("Tuck", Key::Up, "SteeringZone", 0.0f);
        game->SkiToFinish();
        game->WaitForPhase(Race::TutorialFinished);
        EXPECT_EQ(game->Skier().MissedFlagCount(), 0);
        Capture("tutorial-finish", 4);
        GoOn("Finish/Continue", Race::TutorialComplete);
        GoOn("TutorialComplete/Menu", MainMenu::Main);
    }

    void ReachFirstStart() {
        game->WaitForPhase(Popup::News);
        Capture("news");
        game->Tap("Newsfeed/Close");
        // The popups have phases of their own beside the menu's, so Popup::Idle is the sign that
        // the news has gone and the menu below can take the input.
        game->WaitForPhase(Popup::Idle);
        Capture("menu");
        GoOn("MainMenu/Race", MainMenu::TrackSelection);
        GoOn("TrackSelection/Go", Race::PreRace);
    }

    /// A beginner lets the skis run at first, and misses a gate.
    void RaceAndReadResults(const std::string& name, bool asABeginner = false) {
        GoOn("PreRace/Start", Race::CoreLoop);
        if (asABeginner) {
            game->WaitUntil([&] { return game->Skier().MissedFlagCount() > 0; }, "a missed gate", 60);
        }
        game->SkiToFinish();
        game->WaitForPhase(Race::RaceFinished);
        Capture(name + "-finish", 4);
        EXPECT_TRUE(game->IsShown("GhostResult"));
        GoOn("Finish/Continue", Race::Leaderboard);
        GoOn("Leaderboard/Continue", Race::EndOfRaceRewards);
        // The rewards may fill a varying number of screens, so the loop presses on until
        // EndOfRaceNext comes, six times at most. The wait after each press gives the phase time
        // to change before the condition is read again, and the WaitForPhase below catches a run
        // of screens that did not end.
        for (int screen = 0; screen < 6 && !game->Root().IsCurrentPhase(Race::EndOfRaceNext); ++screen) {
            game->Wait(1);
            ByTouch() ? game->Tap("Continue") : game->PressKey(Key::Enter);
            game->Wait(1);
        }
        game->WaitForPhase(Race::EndOfRaceNext);
    }

    void PickOwnGhost() {
        const auto isOwn = [&] {
            // The ghost is optional, and while there is none the answer is no, so the search goes
            // on.
            const auto& ghost = game->Host().GhostData;
            return ghost && ghost->RaceData.PlayerInfo.Id == Profile().MetaData.Id;
        };
        // The comma waits half a second before each look, which gives the ghost chosen by the last
        // tap time to arrive. The look comes before the tap, so an own ghost that is offered first
        // is kept.
        for (int choice = 0; choice < 10 && (game->Wait(0.5), !isOwn()); ++choice) {
            game->Tap("Opponent/Previous");
        }
        ASSERT_TRUE(isOwn());
    }
};

TEST_P(FirstLaunch, LeadsThroughTheTutorialToARaceAgainstOnesOwnGhost) {
    Launch();
    // A failed ASSERT inside a helper returns from that helper and no further. The macro is what
    // ends the whole test then.
    ASSERT_NO_FATAL_FAILURE(DoTutorial());
    ReachFirstStart();
    RaceAndReadResults("challenger");
    const std::string challenger = game->Host().RacingGhost()->GhostId;
    // Copied, because the race against the own ghost puts another result in its place.
    const RaceResult first = game->Host().PlayerRaceData().Round.Result;
    EXPECT_THAT(Profile().Challengers.BeatenGhostChallengers, testing::ElementsAre(challenger));

    GoOn("Next/Again", Race::PreRace);
    PickOwnGhost();
    Capture("own-ghost");
    RaceAndReadResults("own-ghost");
    // The times have to be equal to the last bit, which ties the ghost to the first run and not
    // merely to a similar one.
    EXPECT_EQ(game->Host().RacingGhost()->RaceData.Round.Result.Time, first.Time);
    game->Tap("Next/Menu");
    game->WaitForPhase(MainMenu::Main);
    // Both values are copies, since the next Launch destroys the game that owns the profile.
    const std::string player = Profile().MetaData.Id;
    const RaceResult best = Profile().GetProfileDataForTrack("Larchmeadow").PersonalBest;

    Launch();
    game->WaitForPhase(MainMenu::Main, 60);
    Capture("next-launch", 2);
    // The news had to be closed in the first run; Popup::Idle shows that it does not come up again
    // at the next start.
    EXPECT_TRUE(game->Root().IsCurrentPhase(Popup::Idle));
    EXPECT_EQ(Profile().MetaData.Id, player);
    EXPECT_THAT(Profile().Challengers.BeatenGhostChallengers, testing::Contains(challenger));
    game->EnterTrack("Larchmeadow", Opponent::Offered);
    PickOwnGhost();
    // Either of the two races may have been the faster, so the ghost is held against the personal
    // best and not against the first result.
    EXPECT_EQ(game->Host().GhostData->RaceData.Round.Result.Time, best.Time);
}

/// Without a medal, for a missed gate in every race, and without claiming a tier of the season.
TEST_P(FirstLaunch, EarnsAFirstItemForTheOutfitWithinThreeRaces) {
    // The identifiers come from the installed content by way of the name key, for example "Item:
    // Gloves Grip", so the name has to exist there.
    const auto items = ItemRecord::ReadAll(InstalledDataFolder() / "content");
    const auto named = [&](const std::string& name) {
        return std::find_if(items.begin(), items.end(), [&](auto& item) { return item.NameKey == "Item: " + name; })
            ->Id;
    };
    const std::string gloves = named("Gloves Grip Midnight");
    Launch();
    ASSERT_NO_FATAL_FAILURE(DoTutorial());
    ReachFirstStart();
    for (int race = 1; race <= 3; ++race) {
        RaceAndReadResults("beginner-" + std::to_string(race), true);
        // The third race is left by way of the menu, so it must not start another.
        if (race < 3) {
            GoOn("Next/Again", Race::PreRace);
        }
    }
    game->Tap("Next/Menu");
    game->WaitForPhase(MainMenu::Main);
    IInventoryManager& inventory = *game->Root().InventoryManager;
    EXPECT_GE(inventory.Shards(), inventory.GetInventoryItem(gloves)->Price);

    game->Tap("MainMenu/Outfit");
    game->WaitForPhase(MainMenu::Customization);
    game->Tap("Categories/Gloves");
    // The wanted gloves are a variant: their base item has to be chosen before the variant can be
    // tapped.
    game->Tap("Items/" + named("Gloves Grip"));
    game->Tap("Variants/" + gloves);
    game->Tap("Keep");
    game->Tap("Purchase/Confirm");
    game->WaitForPhase(MainMenu::Customization);
    EXPECT_TRUE(inventory.GetInventoryItem(gloves)->Owned);
    EXPECT_EQ(Profile().Loadout->GlovesGUID, gloves);
}

// Bool() yields false and true, so each TEST_P of the fixture runs twice, under names such as
// With/FirstLaunch.EarnsAFirstItemForTheOutfitWithinThreeRaces/TouchAlone.
INSTANTIATE_TEST_SUITE_P(With, FirstLaunch, testing::Bool(),
                         [](const auto& run) { return run.param ? "TouchAlone" : "KeyboardAndMouse"; });

TEST_F(TutorialJourney, AStopWaitsForEnoughOfItsOwnInput) {
    Launch();
    ReachFirstStop();
    MobileInput& touch = MobileInput::Of(game->GetWorld());
    // Holds the control for three frames and lets go, so the next try starts from rest. The answer
    // is whether time runs again, which means that nothing may be tried after a true until the
    // next stop.
    const auto isAnsweredBy = [&](SNorm8& control, float value) {
        control = SNorm8::FromFloat(value);
        game->Step(3);
        control = SNorm8::Zero;
        return !IsFrozen();
    };
    EXPECT_FALSE(isAnsweredBy(touch.InputSteer, 1.0f)) << "too early";
    game->Wait(ReadingSeconds);
    EXPECT_FALSE(isAnsweredBy(touch.InputThrottle, -1.0f));
    // The control moves in steps of 1/64. Steering counts from one half on: -31/64 is one step
    // short, and -0.5, which is -32/64, is enough.
    EXPECT_FALSE(isAnsweredBy(touch.InputSteer, -31 / 64.0f));
    EXPECT_TRUE(isAnsweredBy(touch.InputSteer, -0.5f));

    SkiToStop();
    EXPECT_FALSE(game->IsShown("SteerLesson/Words"));
    game->Wait(ReadingSeconds);
    EXPECT_FALSE(isAnsweredBy(touch.InputSteer, 1.0f));
    // Braking needs more than one half, unlike steering: -32/64 still leaves the stop standing,
    // and -33/64 ends it.
    EXPECT_FALSE(isAnsweredBy(touch.InputThrottle, -0.5f));
    EXPECT_TRUE(isAnsweredBy(touch.InputThrottle, -33 / 64.0f));

    SkiToStop();
    // The key goes down after the freeze but before the stop listens, and is still down when it
    // does. That counts as an answer, while a key held since before the stop does not, as the next
    // test shows.
    game->HoldKey(Key::Up);
    game->Wait(ReadingSeconds);
    game->Step(3);
    EXPECT_FALSE(IsFrozen()) << "the tuck that the lesson asks for, held through the stop";
    game->ReleaseKey(Key::Up);
}

/// A player who tucks on the way, as the keys below the picture suggest, still gets to read the last lesson.
TEST_F(TutorialJourney, TheTuckLessonWaitsForAKeyPressedWhileItStands) {
    Launch();
    ReachFirstStop();
    game->Wait(ReadingSeconds);
    game->PressKey(Key::Right);
    SkiToStop();
    game->Wait(ReadingSeconds);
    game->PressKey(Key::Down);
    // The stop's volume stands 10 m deep on either side of its middle.
    const engine::Vector3 stop = game->GetWorld().Find("Lessons")->Find("Tuck")->GetTransform().Position();
    // At 25 m from the middle about 15 m are left to the edge of the volume, so the key is down
    // before the stop begins.
    game->SkiUntil([&] { return glm::distance(DMathUtil::GetVector3(game->Skier().Position), stop) < 25.0f; },
                   "the way to the last stop");
    game->HoldKey(Key::Up);
    game->WaitUntil([&] { return IsFrozen(); }, "the last stop", 30);
    // Three times the usual wait rules out that the held key is merely answered late.
    game->Wait(3 * ReadingSeconds);
    EXPECT_TRUE(IsFrozen());
    EXPECT_TRUE(game->IsShown("TuckLesson/Keys/Content/Words"));
    game->ReleaseKey(Key::Up);
    game->PressKey(Key::Up);
    game->Step(2);
    EXPECT_FALSE(IsFrozen());
}

TEST_F(TutorialJourney, AStopIsAnsweredEvenWithoutADimmer) {
    Launch();
    ReachFirstStop();
    game->Wait(ReadingSeconds);
    // The screen goes while the stop stands, so the key that follows has to end the freeze without
    // it.
    TutorialHighlightScreen::Instance(game->GetWorld())->Object().DestroyNow();
    game->PressKey(Key::Right);
    game->Step(2);
    EXPECT_FALSE(IsFrozen());
}

TEST_F(TutorialJourney, APauseOrARestartDuringAStopLeavesNothingFrozen) {
    Launch();
    ReachFirstStop();
    game->PressKey(Key::Escape);
    game->WaitForPhase(Race::RacePaused);
    EXPECT_FALSE(game->IsShown("SteerLesson"));
    game->Tap("Pause/Resume");
    game->WaitFor("SteerLesson/Words");

    game->PressKey(Key::R);
    game->WaitForPhase(Race::RaceStarting);
    game->WaitForPhase(Race::CoreLoop);
    EXPECT_FALSE(game->IsShown("SteerLesson/Words"));
    // Its first wait, for full speed, is what shows that the restart has let go of the freeze. The
    // stop it then reaches is the steering lesson again, although that one had already been shown.
    SkiToStop();
    game->WaitFor("SteerLesson/Words");
}

TEST_F(TutorialJourney, ThePagesFollowTheControls) {
    for (const auto& [controls, page] : {std::pair{"TiltControls", "Tilt"}, {"ThumbControls", "ThumbRight"}}) {
        Launch({.Screen = {1024, 768}});
        game->ReachMainMenu();
        game->Root().SettingsManager->ControlType.SetValue(controls);
        // With the left thumb switched off, the thumb controls show the page ThumbRight. The tilt
        // round sets it too, and has to show Tilt all the same.
        game->Root().SettingsManager->ThumbControlsSteerWithLeftThumb.SetValue(false);
        game->EnterTrack("Nursery");
        game->StartRace();
        game->WaitFor(std::string("SteerLesson/") + page, 30);
        game->Capture(std::string("lesson-") + page, ReadingSeconds);
    }
}

TEST_F(TutorialJourney, TheSettingsReplayItAfterAsking) {
    Launch();
    game->ReachMainMenu();
    game->Tap("MainMenu/Settings");
    game->Tap("SettingsMenu/Tutorial");
    game->Capture("replay-tutorial");
    // Escape answers the question with no: the settings are still there, and the tutorial has to
    // be tapped again.
    game->PressKey(Key::Escape);
    game->Capture("settings-with-tutorial");
    game->Tap("SettingsMenu/Tutorial");
    // A load that ends before the loading screen has come up.
    game->Root().SceneLoader->LeadInSeconds = 0;
    game->Tap("ReplayTutorial/Confirm");
    game->WaitForPhase(Race::PreRace);
    game->StartRace();
    game->WaitFor("SteerLesson/Words", 30);
}

TEST_F(TutorialJourney, TheSkiSetupExplainsItselfOnce) {
    Launch();
    game->EnterTrack("Larchmeadow", Opponent::Offered);
    // Cleared by hand, so that the explanation is due whatever the profile started with.
    Profile().TutorialSkiSettingsDone = false;
    game->Tap("PreRace/SkiSetup");
    for (const std::string topic : {"Counters", "Points", "Profiles", "Save"}) {
        game->WaitFor(topic + "Page");
        game->Capture("setup-tutorial-" + topic, 0.8);
        // The flag stays down while any of the four pages is open. It is set once the last one has
        // been closed, so the second visit goes straight to the settings.
        EXPECT_FALSE(Profile().TutorialSkiSettingsDone);
        game->PressKey(Key::Escape);
    }
    game->WaitForPhase(Race::SkiSettings);
    EXPECT_TRUE(Profile().TutorialSkiSettingsDone);
    game->Tap("SkiSetup/Back");
    game->Tap("PreRace/SkiSetup");
    game->WaitForPhase(Race::SkiSettings);
}

} // namespace
} // namespace vellora::test
