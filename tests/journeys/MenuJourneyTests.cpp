/*
 * Plays through the menus with keys, taps and drags, and checks the phases, texts and race
 * settings that result. A test builds a Journey on the fixture's temporary folder, gets to a
 * screen through helpers such as ReachMainMenu, SelectTrack or EnterTrack, and lets the game run
 * on with Wait, Step or WaitForPhase before it looks at the outcome. The fixture captures errors
 * throughout and fails a test that leaves one behind, so a test that provokes an error on purpose
 * has to clear it before it ends.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/platform/VirtualPlatform.h"
#include "engine/render/gpu/Texture.h"
#include "engine/widgets/Box.h"
#include "journeys/Journey.h"
#include "progression/challenges/Manager.h"
#include "progression/profile/PlayerProfileManager.h"
#include "race/RaceHandler.h"
#include "race/flow/SceneLoader.h"
#include "support/ErrorCapture.h"
#include "ui/menus/opponents/ChallengerChoice.h"
#include "ui/menus/opponents/GhostSelectionMenu.h"
#include "ui/menus/stage/SkierMenuRotator.h"
#include "ui/menus/tracks/TrackSelectionScrollView.h"

#include <gmock/gmock.h>

namespace vellora::test {
namespace {

using namespace Phases;
using engine::Key;

// Searches below the root of the host's object and dereferences the result unchecked, so call it
// only once a track has been entered and the picker exists.
GhostSelectionMenu& PickerOf(Journey& game) {
    return *game.Host().Object().Root().GetInChildren<GhostSelectionMenu>();
}

/// The name of the clip that the picker's preview plays after its intro.
std::string PreviewLoop(Journey& game) {
    // The controller knows only its own clips. Resolving the last of them through the override
    // controller gives the clip that takes its place for the current opponent.
    const auto* animator = game.Host().Object().Root().Find("OpponentPreview")->GetInChildren<engine::Animator>();
    return animator->OverrideController()->Resolve(animator->Controller()->Clips().back())->Name;
}

class MenuJourney : public testing::Test {
protected:
    // Runs after the test body, when its Journey is already destroyed, so an error captured while
    // the game shuts down fails the test too.
    void TearDown() override { EXPECT_THAT(errors.Lines(), testing::IsEmpty()); }

    // Both members outlive the Journeys of a test body, which may therefore launch the game more
    // than once on the same folder.
    TemporaryFolder home;
    ErrorCapture errors;
};

TEST_F(MenuJourney, TheKeysLeadFromTheLaunchToARaceAndBack) {
    Journey game(home.Path());
    // The splash that stood in the window while the game was put together fades away and takes no pointer after.
    ASSERT_NE(game.App().GetWorld().Permanent().Find("Splash"), nullptr);
    game.Capture("startup", 0.35);
    game.ReachMainMenu();
    EXPECT_EQ(game.App().GetWorld().Permanent().Find("Splash"), nullptr);
    game.Capture("main-menu", 1.2);

    game.PressKey(Key::Enter);
    game.WaitForPhase(MainMenu::TrackSelection);
    game.Wait(0.5);
    game.PressKey(Key::Right);
    game.Capture("track-selection", 1);
    EXPECT_EQ(game.TextOf("TrackSelection/TrackName"), "Firwood Chase");

    game.PressKey(Key::Enter);
    game.WaitForPhase(MainMenu::Loading);
    game.Capture("loading");
    EXPECT_EQ(game.TextOf("Loading/TrackName"), "Firwood Chase");
    game.WaitForPhase(MainMenu::Ingame);
    // The screens show a display name, "Firwood Chase", while the host's track carries the
    // TrackName "Firwood", the one that lookups use.
    EXPECT_EQ(game.Host().GetTrack().TrackName, "Firwood");

    // One Escape leads from the track to the selection, a second from there to the main menu.
    for (const GamePhase back : {MainMenu::TrackSelection, MainMenu::Main}) {
        game.Wait(0.5);
        game.PressKey(Key::Escape);
        game.WaitForPhase(back);
    }
    // The simulation belongs to the track, so none may be left once the main menu is back.
    EXPECT_FALSE(SimulationManager::Instance());
}

TEST_F(MenuJourney, EscapeOnTheMainMenuAsksBeforeQuittingTheDesktopGame) {
    Journey game(home.Path());
    game.ReachMainMenu();
    game.Wait(1);
    // Escape both opens the question and dismisses it. The second round shows that a dismissed
    // question can be asked again.
    for (int question = 0; question < 2; ++question) {
        game.PressKey(Key::Escape);
        game.WaitFor("Quit/Confirm");
        game.Capture("quit-question");
        game.PressKey(Key::Escape);
        game.Wait(0.5);
        EXPECT_FALSE(game.IsShown("Quit/Confirm"));
    }
    // Four presses of Escape have gone by without a quit; only the confirming tap below may
    // request it.
    EXPECT_FALSE(game.App().IsQuitRequested());
    game.PressKey(Key::Escape);
    game.Tap("Quit/Confirm");
    EXPECT_TRUE(game.App().IsQuitRequested());
}

TEST_F(MenuJourney, AKeyPressedWhileOneScreenMakesWayForTheNextIsTakenByTheNext) {
    Journey game(home.Path());
    game.ReachMainMenu();
    // The number of frames between the two presses of Escape: none, then three and six, all within
    // the time the track selection takes to leave.
    for (const int frames : {0, 3, 6}) {
        game.Wait(1);
        game.PressKey(Key::Enter);
        game.WaitForPhase(MainMenu::TrackSelection);
        game.Wait(1);
        game.PressKey(Key::Escape);
        game.Step(frames);
        // Guards the premise of the test. Had the phase changed already, the second Escape would
        // be an ordinary key press on the main menu and prove nothing about the change of screens.
        ASSERT_TRUE(game.Root().IsCurrentPhase(MainMenu::TrackSelection)) << "still on its way out";
        game.PressKey(Key::Escape);
        game.WaitFor("Quit/Confirm");
        EXPECT_TRUE(game.Root().IsCurrentPhase(MainMenu::Main)) << frames;
        // Dismisses the question, so that the next round's Enter reaches the main menu again.
        game.PressKey(Key::Escape);
    }
}

TEST_F(MenuJourney, TheRoadHoldsOnNarrowAndWideScreens) {
    // The two shapes are 4:3 and 7:3. The body compares nothing itself: it leaves a capture of
    // three screens for each shape and otherwise relies on the helpers and on TearDown.
    for (const auto& [shape, size] : {std::pair{"narrow", engine::PixelSize{1024, 768}}, {"wide", {1680, 720}}}) {
        Journey game(home.Path(), {.Screen = size});
        game.ReachMainMenu();
        game.Capture(std::string("main-menu-") + shape, 1.2);
        game.SelectTrack("Sovereign");
        game.Capture(std::string("track-selection-") + shape, 1.2);
        game.EnterTrack("Sovereign", Opponent::Offered);
        game.Capture(std::string("pre-race-") + shape, 1.5);
        game.Tap("Opponent/Next");
    }
}

TEST_F(MenuJourney, TheCarouselWrapsAndTurnsOnALongDragOnly) {
    Journey game(home.Path());
    game.PointerId = 1;
    game.SelectTrack("Larchmeadow");
    const auto& carousel = game.Find<TrackSelectionScrollView>("Carousel");
    const int last = carousel.GetTrackCount() - 1;
    // A fifth of the screen is 256 pixels.
    const std::pair<float, int> drags[] = {{-200, 0}, {-260, 1}, {260, 0}, {260, last}, {-260, 0}};
    // The drags build on one another: -200 is too short and stays at 0, -260 turns to 1, 260
    // returns to 0, the next 260 wraps to the last card and -260 wraps back to 0.
    for (const auto& [pixels, index] : drags) {
        game.Drag("Carousel", {pixels, 0});
        game.Wait(1.5);
        EXPECT_EQ(carousel.CurrentIndex(), index) << pixels;
        // The normalized position runs from 0 to 1 across the cards, so multiplied by the last
        // index it gives the card's own index. A fraction would mean that the carousel came to
        // rest between two cards.
        EXPECT_NEAR(game.Find<engine::ScrollView>("Carousel").NormalizedPosition() * static_cast<float>(last), index,
                    0.001);
    }

    // The drags ended at index 0, so one step back wraps to the last card, the random course,
    // which shows neither a personal best nor medals.
    game.Tap("TrackSelection/Previous");
    game.Capture("track-selection-random", 1);
    EXPECT_EQ(game.TextOf("TrackSelection/TrackName"), "Random course");
    EXPECT_FALSE(game.IsShown("PersonalBest"));
    EXPECT_FALSE(game.IsShown("Details/Bronze"));
    // Plants a ghost path beforehand, so that the check after Go proves that starting a random
    // course replaces a path left over from earlier.
    game.Root().GlobalData.Post(GhostDataPair::GlobalGhostPathKey, std::string("a.ghost"));
    game.Tap("Go");
    EXPECT_EQ(game.Root().GlobalData.Peek<std::string>(GhostDataPair::GlobalGhostPathKey), "");
    game.WaitForPhase(MainMenu::Ingame);
    EXPECT_FALSE(game.Host().GetParameters().TutorialIsActive);
}

TEST_F(MenuJourney, TheCardsHoldTheirPostcardsOnlyWhileTheCarouselIsShown) {
    Journey game(home.Path());
    game.SelectTrack("Larchmeadow");
    // A card shows its postcard from the frame after it is.
    game.Step(1);
    // Inactive cards are included, and the pointers are used again after the carousel was hidden
    // and shown. The cards themselves must therefore survive, and only their pictures come and go.
    const auto cards = game.Find<TrackSelectionScrollView>("Carousel")
                           .Object()
                           .GetAllInChildren<TrackSelectItem>(engine::Search::IncludeInactive);
    const auto pictured = [&cards] {
        return std::count_if(cards.begin(), cards.end(), [](const TrackSelectItem* card) { return card->Picture(); });
    };
    EXPECT_EQ(pictured(), static_cast<std::ptrdiff_t>(cards.size()));

    game.PressKey(Key::Escape);
    game.WaitForPhase(MainMenu::Main);
    EXPECT_EQ(pictured(), 0);
    game.PressKey(Key::Enter);
    game.WaitForPhase(MainMenu::TrackSelection);
    game.Step(1);
    EXPECT_EQ(pictured(), static_cast<std::ptrdiff_t>(cards.size()));
}

TEST_F(MenuJourney, TheLoadingScreenHoldsItsPostcardOnlyWhileItIsShown) {
    Journey game(home.Path());
    game.SelectTrack("Firwood");
    game.Tap("TrackSelection/Go");
    const engine::Box* postcard = nullptr;
    game.WaitUntil(
        [&] {
            // Keeps the box once it has been seen, as it is needed after the loading screen has
            // gone. The wait goes on until the box also has its picture, which may come later than
            // the box.
            postcard = game.IsShown("TrackPicture") ? &game.Find<engine::Box>("TrackPicture") : postcard;
            return postcard && postcard->Picture();
        },
        "the loading screen's postcard");
    game.WaitForPhase(MainMenu::Ingame);
    game.WaitForPhase(Race::PreRace);
    // Reads the box of the hidden loading screen through the pointer kept above, so the screen may
    // give up the picture but not the box.
    EXPECT_FALSE(postcard->Picture());
}

TEST_F(MenuJourney, TheNewsHoldTheirPicturesOnlyWhileTheyAreShown) {
    Journey game(home.Path());
    game.ReachMainMenu();
    const auto open = [&game] {
        game.Tap("MainMenu/News");
        game.WaitForPhase(Popup::News);
        game.WaitFor("Newsfeed/List/Content");
        // Weak pointers, because shared ones would keep the textures alive and the check for their
        // release could not succeed.
        std::vector<std::weak_ptr<const engine::Texture>> pictures;
        for (const auto* box : game.Find("Newsfeed/List/Content").Object().GetAllInChildren<engine::Box>()) {
            if (box->Picture()) {
                pictures.push_back(box->Picture());
            }
        }
        return pictures;
    };
    const auto pictures = open();
    // The check below holds for an empty list as well, so without this one a news list with no
    // pictures would pass.
    ASSERT_FALSE(pictures.empty());
    game.Tap("Newsfeed/Close");
    game.WaitForPhase(Popup::Idle);
    // Each is 1.6 MB, and more as the renderer holds it.
    EXPECT_TRUE(std::ranges::all_of(pictures, [](const auto& picture) { return picture.expired(); }));
    // Opening the news again must bring back as many pictures as were released.
    EXPECT_EQ(open().size(), pictures.size());
}

TEST_F(MenuJourney, MedalsCompareTimesOnlyAndAnUnracedTrackHasNone) {
    Journey game(home.Path());
    game.ReachMainMenu();
    const Track& track = game.GetWorld().Use<TrackList>().FindIdentifierForTrackName("Glasswall")->TrackSoReference;
    // The best time equals the silver time exactly and comes with two missed gates. Silver must
    // still be won: a tie is enough, and the gates do not count against it.
    game.Root().PlayerProfileManager->Profile().GetProfileDataForTrack("Glasswall").PersonalBest = {track.SilverTime,
                                                                                                    2};
    const auto medals = [&game] {
        std::string won;
        for (const std::string medal : {"Bronze", "Silver", "Gold"}) {
            // Only a fully opaque disc counts as won. The names are joined from Bronze upwards, so
            // a silver time reads "BronzeSilver".
            won += game.Find("Details/" + medal + "/Disc").Opacity() == 1.0f ? medal : "";
        }
        return won;
    };

    game.SelectTrack("Glasswall");
    game.Capture("track-selection-raced", 1);
    EXPECT_EQ(medals(), "BronzeSilver");
    EXPECT_EQ(game.TextOf("PersonalBest/Time"), track.SilverTime.ToString());
    EXPECT_EQ(game.TextOf("PersonalBest/MissedGates"), "2");
    game.Tap("TrackSelection/Next");
    EXPECT_EQ(medals(), "");
    EXPECT_FALSE(game.IsShown("PersonalBest/MissedGates"));
    EXPECT_EQ(game.TextOf("PersonalBest/Time"), "No time yet");
}

TEST_F(MenuJourney, ThePickerOffersAChallengerTheOwnGhostAndRacingAlone) {
    Journey game(home.Path());
    game.EnterTrack("Larchmeadow", Opponent::Offered);
    game.Capture("pre-race-challenger", 1.5);
    EXPECT_EQ(game.TextOf("Opponent/Name"), "Benno Rauch");
    EXPECT_EQ(game.Host().GhostNick(), "Benno Rauch");
    EXPECT_THAT(PreviewLoop(game), testing::Not(testing::StartsWith("idle")));
    game.Tap("Opponent/Next");
    game.Capture("pre-race-solo");
    EXPECT_EQ(game.Host().GhostData, nullptr);
    game.Tap("Opponent/Next");
    game.RaceToFinish();
    // A copy, since the result is compared with the ghost's only after the race has been
    // restarted.
    const RaceResult best = game.Host().PlayerRaceData().Round.Result;

    game.Host().GetRaceHandler().RestartRace(HostGameManager::RestartMode::ShowIntro);
    game.WaitFor("Opponent/Next");
    game.Wait(0.5);
    using enum GhostType;
    const auto& entries = PickerOf(game).Entries();
    const auto is = [](GhostType type) { return testing::Field(&GhostSelectionEntry::GhostType, type); };
    // With a race finished, the own ghost has joined the list at index 2, between the two
    // challengers. The picker starts at index 1, so a single step to the right reaches it.
    ASSERT_THAT(entries, testing::ElementsAre(is(SoloRacePlaceholder), is(PremadeChallenger), is(PlayerGhost),
                                              is(PremadeChallenger)));
    EXPECT_EQ(game.Host().GhostData, entries[1].GhostDataPair);
    game.PressKey(Key::Right);
    game.Capture("pre-race-own-ghost", 1.5);
    game.StartRace();
    // An equal result shows that the ghost on the track is the recording of the race just finished
    // and not a challenger.
    EXPECT_EQ(game.Host().RacingGhost()->Result(), best);
}

TEST_F(MenuJourney, ThePickerComesBackWithTheFirstGhostAndIgnoresStepsWhileItFills) {
    Journey game(home.Path());
    // With no challengers and no race finished yet there is no ghost to offer, so the picker stays
    // hidden. The race below then supplies the first one.
    game.Root().GhostChallengerContainers.clear();
    game.EnterTrack("Larchmeadow");
    EXPECT_FALSE(game.IsShown("Opponent"));
    game.RaceToFinish();
    game.Host().GetRaceHandler().RestartRace(HostGameManager::RestartMode::ShowIntro);
    game.WaitFor("Opponent/Name");

    GhostSelectionMenu& picker = PickerOf(game);
    const auto offered = game.Host().GhostData;
    // Switching the object off and on makes the picker fill again. The step back follows with no
    // frame in between, so it arrives before the filling is done.
    picker.Object().SetActive(false);
    picker.Object().SetActive(true);
    picker.SelectPreviousGhost();
    EXPECT_EQ(game.Host().GhostData, offered) << "at once";
    game.Step(3);
    // Checked a second time after three frames, because a step that was merely put off would take
    // effect only by then.
    EXPECT_EQ(game.Host().GhostData, offered);
}

TEST_F(MenuJourney, AChallengerThatCannotBeReadLeavesNoTraceOfTheOneBefore) {
    Journey game(home.Path());
    game.ReachMainMenu();
    const auto& challengers = game.GetWorld().Use<TrackList>().FindIdentifierForTrackName("Firwood")->Challengers;
    // Points the first challenger's asset at a file that does not exist, so that the attempt to
    // read it fails once the picker gets to it.
    game.GetWorld().Use<engine::Assets>().RegisterText(challengers.front(), home.Path() / "missing.ghost");
    // Faster than the slowest only, who is then the weaker opponent.
    const auto slowest = FindChallengers(game.Root().GhostChallengerContainers, "Firwood", Weather::SUN).front();
    game.Root().PlayerProfileManager->Profile().GetProfileDataForTrack("Firwood").PersonalBest = slowest->Info.Result;

    game.EnterTrack("Firwood", Opponent::Offered);
    // The opponent before the unreadable one must have a name, or there would be nothing that
    // could wrongly stay on the screen.
    EXPECT_NE(game.TextOf("Opponent/Name"), "");
    game.Tap("Opponent/Next");
    EXPECT_EQ(game.Host().GhostData, nullptr);
    EXPECT_EQ(game.TextOf("Opponent/Name") + game.TextOf("Opponent/Result"), "");
    EXPECT_THAT(errors.Lines(), testing::Contains(testing::HasSubstr("missing.ghost")));
    errors.Clear();
}

TEST_F(MenuJourney, ATrackUnderConstructionIsNeitherStartedNorDrawn) {
    Journey game(home.Path());
    game.ReachMainMenu();
    // Closes the tracks in place, through the const identifiers that the list hands out, and
    // leaves open the one whose name is given. A name that no track bears closes them all.
    const auto closeAllBut = [&game](std::string_view open) {
        for (const TrackIdentifier& track : game.GetWorld().Use<TrackList>().TrackIdentifiers()) {
            const_cast<TrackIdentifier&>(track).IsUnderConstruction = track.TrackName != open;
        }
    };
    closeAllBut("");
    game.SelectTrack("Larchmeadow");
    EXPECT_FALSE(game.Find("Go").IsInteractable());
    game.Tap("TrackSelection/Previous");
    game.Tap("Go");
    // Gives a wrongly started race time to change the phase before the check.
    game.Wait(1);
    EXPECT_TRUE(game.Root().IsCurrentPhase(MainMenu::TrackSelection));

    closeAllBut("Ravenleap");
    // The random course is still selected. With a single open track the draw has only one possible
    // outcome, which makes it testable.
    game.Tap("Go");
    game.WaitForPhase(MainMenu::Ingame);
    EXPECT_EQ(game.Host().GetTrack().TrackName, "Ravenleap");
}

TEST_F(MenuJourney, TheDuelOpensAfterARaceAndCanBeCancelledOrLeadsToThePresentedRival) {
    Journey game(home.Path());
    game.ReachMainMenu();
    game.Tap("MainMenu/Lock");
    game.Capture("main-menu-locked", 1);
    EXPECT_TRUE(game.IsShown("Lock/Conditions"));
    EXPECT_FALSE(game.Find("MainMenu/Duel").IsInteractable());
    // A finished race is what unlocks the duel, so the lock has to be checked before this and the
    // duel tapped after it.
    game.EnterTrack("Larchmeadow");
    game.RaceToFinish();
    game.Host().GetRaceHandler().RestartRace(HostGameManager::RestartMode::ShowIntro);
    game.ReachMainMenu();

    game.Tap("MainMenu/Duel");
    game.Capture("duel-search", 1);
    game.PressKey(Key::Escape);
    // Leaves time for a search that ran on despite the Escape to present a rival or load a track,
    // which the two checks below would notice.
    game.Wait(4);
    EXPECT_TRUE(game.Root().IsCurrentPhase(MainMenu::Main));
    EXPECT_FALSE(SimulationManager::Instance());

    game.Tap("MainMenu/Duel");
    game.WaitForPhase(MainMenu::PresentOpponent);
    game.Capture("duel-versus", 2.4);
    // Read while the versus screen still shows it, to be compared with the ghost that is met on
    // the track.
    const std::string rival = game.TextOf("Rival/Name");
    game.WaitForPhase(MainMenu::Ingame);
    EXPECT_EQ(game.Host().GhostNick(), rival);
    EXPECT_EQ(game.Root().GlobalData.Peek<GameMode>(), GameMode::COMPETITIVE);
}

TEST_F(MenuJourney, ALoadThatFailsAtOnceStillReturnsToTheMainMenu) {
    Journey game(home.Path());
    // Without a lead-in the load fails at the earliest moment, while the menus may still be
    // changing over to the loading screen.
    game.Root().SceneLoader->LeadInSeconds = 0;
    // All the tracks are broken, not just the one selected below, because the duel is started
    // without naming a track.
    for (const TrackIdentifier& track : game.GetWorld().Use<TrackList>().TrackIdentifiers()) {
        game.GetWorld().Scenes().Register(track.TrackReference,
                                          [](engine::SceneObject&) { throw std::runtime_error("broken"); });
    }
    // The way back is the same for both starts: the popup reports the failure, OK closes it and
    // the main menu returns. The errors are cleared last, after the whole return.
    const auto expectReturn = [&] {
        game.WaitForPhase(Popup::TrackLoadFailed);
        game.Tap("TrackLoadFailed/OK");
        game.WaitForPhase(MainMenu::Main);
        errors.Clear();
    };
    game.SelectTrack("Firwood");
    // Unlocks the duel directly, since no race can be finished here while the tracks fail to load.
    game.Root().Challenges->Find("duel-licence")->QA_CompleteChallenge();
    game.Tap("Go");
    expectReturn();
    game.Tap("MainMenu/Duel");
    expectReturn();
}

TEST_F(MenuJourney, OnAPhoneTheBackButtonSuspendsOnlyFromTheBareMainMenu) {
    Journey game(home.Path(), {.TouchScreen = true});
    game.ReachMainMenu();
    // The cast to a reference throws if the platform is not the virtual one, so the test cannot go
    // on with a wrong type.
    const auto& platform = dynamic_cast<engine::VirtualPlatform&>(game.GetWorld().Use<engine::Platform>());
    game.Root().SetGamePhase(Popup::InterruptedRace);
    game.Wait(0.5);
    // The first press only closes the popup; the second, on the bare menu, sends the game to the
    // background. A phone is never asked the desktop's quit question.
    game.PressKey(Key::Escape);
    game.Wait(0.5);
    EXPECT_FALSE(platform.IsInBackground);
    game.PressKey(Key::Escape);
    EXPECT_TRUE(platform.IsInBackground);
    EXPECT_FALSE(game.IsShown("Quit/Confirm"));
}

TEST_F(MenuJourney, ADragThatBeginsOnTheSkierTurnsHimUntilTheMenuIsLeft) {
    Journey game(home.Path());
    game.ReachMainMenu();
    game.Wait(0.5);
    const engine::Transform& pivot =
        game.GetWorld().Permanent().Find("MenuSkier")->Find("Rotation Point")->GetTransform();
    // The sideways part of the direction he faces: 0 while he is unturned, -1 after a quarter
    // turn.
    const auto facing = [&pivot] { return (pivot.LocalRotation() * engine::Axis::Forward).x; };

    // This drag begins at the edge, away from the skier, and then moves far across the screen.
    // Where it began decides, so he must not turn at all.
    game.Point(engine::PointerPhase::Down, {20, 300});
    game.Point(engine::PointerPhase::Move, {900, 300});
    game.Point(engine::PointerPhase::Move, {930, 300});
    game.Point(engine::PointerPhase::Up, {930, 300});
    EXPECT_EQ(facing(), 0);
    game.Drag("MainMenu/Skier", {90, 0});
    // Ninety pixels make a quarter turn, about one degree for each. Near -1 the value changes
    // slowly, so the tolerance of 0.02 still allows about 11 degrees.
    EXPECT_NEAR(facing(), -1, 0.02);
    game.Tap("MainMenu/Race");
    game.Wait(0.5);
    // Leaving the main menu turns him back, so he faces forward when it is next shown.
    EXPECT_NEAR(facing(), 0, 0.001);
}

TEST_F(MenuJourney, ASkierWithoutARotationPointIsLeftAlone) {
    Journey game(home.Path());
    game.ReachMainMenu();
    // Turns him once while the rotation point exists, so that it disappears after use and not
    // before.
    game.Drag("MainMenu/Skier", {90, 0});
    game.GetWorld().Permanent().Find("MenuSkier")->Find("Rotation Point")->DestroyNow();
    // The reset, the drag and the departure from the menu would each turn the missing point. They
    // must pass without an error, and the menu must still lead on to the track selection.
    game.Find("MainMenu/Skier").Object().Get<SkierMenuRotator>()->ResetRotation();
    game.Drag("MainMenu/Skier", {90, 0});
    game.Tap("MainMenu/Race");
    game.Wait(0.5);
    EXPECT_TRUE(game.Root().IsCurrentPhase(MainMenu::TrackSelection));
}

} // namespace
} // namespace vellora::test
