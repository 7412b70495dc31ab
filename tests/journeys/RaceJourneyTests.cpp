/*
 * Drives whole races through a Journey, a running game that is stepped frame by frame and steered
 * with keys and taps, and checks the phases, simulation status, recorded keys, scene objects and
 * files that result. The usual path is EnterTrack, StartRace, then skiing, crashing or warping to
 * the finish line. A Journey opens the fixture's temporary folder, so a second one in the same
 * test finds what the first one saved there. Several tests rely on this to replay a run or to look
 * at the next launch. Every test has to end with no captured error lines, so a test that provokes
 * errors clears them itself.
 */
#include "base/Files.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/widgets/Box.h"
#include "framework/cameras/CameraSystem.h"
#include "framework/phases/ActiveDuring.h"
#include "framework/tracks/TrackAssets.h"
#include "framework/tracks/TrackList.h"
#include "framework/tracks/resources/Storage.h"
#include "journeys/Journey.h"
#include "race/RaceHandler.h"
#include "race/ghosts/GhostData.h"
#include "services/analytics/AnalyticsLog.h"
#include "support/ErrorCapture.h"
#include "track/TrackFiles.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vellora {
namespace {

using namespace testing;
using namespace Phases;
using engine::Key;
using test::Journey;
namespace fs = std::filesystem;

constexpr const char* Course = "Larchmeadow";

// The Journeys are locals of the test bodies, so they are gone before TearDown looks at the
// errors, and before the folder they work in is removed.
struct RaceJourney : Test {
    /// Leaves the rewind running, past the pages that explain it the first time.
    static void CrashIntoRewind(Journey& game) {
        game.Crash();
        game.WaitForPhase(Race::Rewind);
        // Reaching the phase is not enough: only the count shows that the rewind really moves, and
        // callers need some rewound frames to continue from.
        RewindUntil(game, [&] { return game.Host().TotalRewindFrames() > 30; });
    }

    // Each check first presses a neutral key, which turns any page that is in the way, and only
    // then asks the condition. The condition may therefore already see the effect of that press.
    static void RewindUntil(Journey& game, const std::function<bool()>& condition) {
        game.WaitUntil([&] { return game.PressKey(Key::Other), condition(); }, "the rewind", 30);
    }

    /// Runs no frame, so that further keys can come with it.
    static void Strike(Journey& game, Key key) {
        // The press has to come before the release. Both are posted straight to the input, so they
        // wait there together for the next frame that the caller runs.
        for (const bool isDown : {true, false}) {
            game.GetWorld().Use<engine::Input>().Post(engine::KeyEvent{key, isDown});
        }
    }

    // Counts the object itself and everything below it. Without a name every object counts: a root
    // with two children gives 3, or 1 if the name asked for belongs to just one of them.
    static std::size_t CountObjects(const engine::SceneObject& object, std::string_view name = {}) {
        std::size_t count = name.empty() || object.Name() == name ? 1 : 0;
        for (const auto& child : object.Children()) {
            count += CountObjects(*child, name);
        }
        return count;
    }

    /// The heaps the C library keeps for the process's threads, where it tells.
    static std::optional<int> HeapCount() {
#ifdef __GLIBC__
        char* report = nullptr;
        std::size_t size = 0;
        FILE* stream = open_memstream(&report, &size);
        malloc_info(0, stream);
        // The buffer and its size are only up to date once the stream is flushed or closed, so the
        // text is copied after this. The buffer then belongs to the caller, who has to free it.
        std::fclose(stream);
        const std::string text(report, size);
        std::free(report);
        int count = 0;
        // The report is XML with one such element for each heap. Searching on from one character
        // further keeps the same element from being found twice.
        for (std::size_t at = text.find("<heap nr="); at != std::string::npos; at = text.find("<heap nr=", at + 1)) {
            ++count;
        }
        return count;
#else
        // No value means unknown, which a caller has to tell from a count.
        return std::nullopt;
#endif
    }

    // A failed assertion returns from this helper only, and the calling test goes on. The helper
    // has to return void for the assertion to compile.
    static void ChooseBestGhost(Journey& game) {
        game.Host().GhostData = game.Root().GhostManager->GetTrainingGhostForRacing(Course, Weather::SUN);
        ASSERT_TRUE(game.Host().GhostData);
    }

    static void WarpToTheFinish(Journey& game) {
        game.Host().WarpToFinishLine();
        game.WaitForPhase(Race::RaceFinished);
    }

    void TearDown() override {
        EXPECT_THAT(Errors.Lines(), IsEmpty());
    }

    test::TemporaryFolder Home;
    test::ErrorCapture Errors;
};

// Records one run with its keys, then lets the saved ghost's input drive the skier at three frame
// rates. Every replay has to reach the same final state, checkpoint times and key events, which
// holds only if the simulation does not depend on the length of a frame.
TEST_F(RaceJourney, ARunWithARewindAndARespawnReplaysExactlyAtAnyFrameRate) {
    RaceGameDataSingleRound run;
    // Both are copies that outlive the recording Journey. Its block ends before the replays open
    // the same folder.
    SimulationState finish;
    {
        Journey game(Home.Path());
        game.EnterTrack(Course);
        game.StartRace();
        game.SkiFor(150);
        CrashIntoRewind(game);
        game.Tap("Continue");
        game.WaitForPhase(Race::CoreLoop);
        game.Crash();
        game.WaitForPhase(Race::Rewind);
        // This time nothing is continued by hand. The rewind runs until the race goes on by
        // itself, and that is what puts the respawn into the recorded keys.
        RewindUntil(game, [&] { return game.Root().IsCurrentPhase(Race::CoreLoop); });
        // Taking the state inside the event ties it to the finish itself and not to the frame in
        // which SkiToFinish happens to return.
        const Connection atFinish =
            game.Host().GetEventDelegates(false).OnGameFinished.Subscribe([&](auto&) { finish = game.Skier(); });
        game.SkiToFinish();
        run = game.Host().PlayerRaceData().Round;
    }
    const auto& inputs = run.KeyEvents.GetKeyEvents();
    // Without an entry that rewinds and continues, and another that respawns, the replays below
    // would prove nothing about either.
    ASSERT_THAT(inputs,
                Contains(AllOf(Field(&SimulationInput::RewindFrames, Gt(0)), Field(&SimulationInput::Respawn, false))));
    ASSERT_THAT(inputs, Contains(Field(&SimulationInput::Respawn, true)));

    int launch = 0;
    for (const int framesPerSecond : {20, 60, 144}) {
        Journey game(Home.Path(), {.Config = "ShouldUseGhostAsInput = true"});
        // The replays move their clocks on by one, two and three days. The cast is to a reference,
        // so it throws if the game runs on any other kind of clock.
        dynamic_cast<engine::ManualClock&>(game.GetWorld().Use<engine::Clock>()).Advance(std::chrono::days(++launch));
        game.FrameSeconds = 1.0 / framesPerSecond;
        game.EnterTrack(Course);
        ChooseBestGhost(game);
        game.StartRace();
        const SimulationManager& host = game.Host();
        const Connection atFinish =
            host.GetEventDelegates(false).OnGameFinished.Subscribe([&](auto&) { EXPECT_EQ(game.Skier(), finish); });
        // The wait also ends at the first frame in which the skier differs from the ghost. The
        // comparison below then reports that early difference and not whatever has grown out of it
        // by the finish.
        game.WaitUntil([&] { return host.IsPaused() || game.Skier() != host.GetCurrentGhostData(); }, "the finish",
                       300);
        EXPECT_EQ(game.Skier(), host.GetCurrentGhostData()) << framesPerSecond;
        EXPECT_EQ(host.GetRaceResult(), SimulationManager::RaceResultType::Tied);
        EXPECT_EQ(host.PlayerRaceData().Round.CheckPointTimes, run.CheckPointTimes);
        EXPECT_EQ(host.PlayerRaceData().Round.KeyEvents, run.KeyEvents);
    }
}

TEST_F(RaceJourney, TheSkierGlidesEvenlyOnAFastDisplayAndRightTurnsRight) {
    Journey game(Home.Path());
    game.FrameSeconds = 1.0 / 144;
    game.EnterTrack(Course);
    game.StartRace();
    // The reference follows the skier as he moves, while the positions taken from it below are
    // copies that stay as they were.
    const engine::Transform& skier = game.Host().PlayerSkierObject()->GetTransform();
    for (int frame = 0; frame < 30; ++frame) {
        const engine::Vector3 before = skier.Position();
        game.Step();
        // The distance covered in one frame is turned back into a speed and compared with the
        // simulated one. At a speed of 10 a frame of 1/144 second should cover about 0.069, and
        // the ratio may stray by a tenth. A frame in which the skier stood still would give 0 and
        // fail.
        const double speed = glm::distance(before, skier.Position()) / game.FrameSeconds;
        EXPECT_NEAR(speed / game.Skier().Speed().Double(), 1, 0.1) << frame;
    }

    // The direction is taken before the key goes down, because the camera may turn along with the
    // skier. Movement straight along the view adds nothing to the dot product, so only the drift
    // to the right counts.
    const engine::Vector3 right = game.Root().CameraSystem->GetTransform().Right();
    const engine::Vector3 start = skier.Position();
    game.HoldKey(Key::Right);
    game.Wait(1);
    EXPECT_GT(glm::dot(skier.Position() - start, right), 1);
}

TEST_F(RaceJourney, APauseDuringTheStartResumesIntoTheRace) {
    Journey game(Home.Path());
    game.EnterTrack(Course);
    game.Tap("Start");
    // The pause has to fall into the start, before the race reaches its core loop.
    game.Wait(1);
    game.PressKey(Key::Escape);
    game.WaitForPhase(Race::RacePaused);
    game.PressKey(Key::P);
    game.WaitForPhase(Race::CoreLoop);
    game.SkiFor(50);
    EXPECT_EQ(game.Host().Status(), SimulationStatus::Running);
}

TEST_F(RaceJourney, WithoutATouchScreenTheControlsOnTheScreenStandUpOnlyFromATouch) {
    {
        Journey game(Home.Path());
        game.EnterTrack(Course);
        game.StartRace();
        game.SkiFor(20);
        EXPECT_FALSE(game.IsShown("Buttons/Left"));
        // A touch brings the buttons up and the next key takes them away again, so the last kind
        // of input decides.
        game.TapAt({640.0f, 360.0f});
        game.Step();
        EXPECT_TRUE(game.IsShown("Buttons/Left"));
        game.PressKey(Key::Left);
        game.Step();
        EXPECT_FALSE(game.IsShown("Buttons/Left"));
    }
    Journey phone(Home.Path(), {.TouchScreen = true});
    phone.EnterTrack(Course);
    phone.StartRace();
    EXPECT_TRUE(phone.IsShown("ThumbControls"));
}

// The frame counts put the restart at different points after the crash, from the very same frame
// to well after it. The crashes share one Journey, so anything that a restart leaves behind is
// still there in the next round.
TEST_F(RaceJourney, ARestartAtAnyMomentAfterACrashGivesACleanRace) {
    Journey game(Home.Path());
    game.EnterTrack(Course);
    // An empty ghost is enough to get a ghost skier into the scene. The count below then shows
    // whether a restart adds a second one or loses the first.
    game.Host().GhostData = std::make_shared<GhostDataPair>();
    game.StartRace();
    for (const int frames : {0, 1, 3, 30, 100}) {
        game.Crash();
        game.Step(frames);
        game.PressKey(Key::R);
        // The start has to be seen first. With 0 frames after the crash the old run could still be
        // in its core loop, and waiting for that phase alone could be over before the restart
        // began.
        game.WaitForPhase(Race::RaceStarting);
        game.WaitForPhase(Race::CoreLoop);
        EXPECT_EQ(game.Host().Status(), SimulationStatus::Running) << frames;
        EXPECT_EQ(game.Host().PlayerRaceData().GetCrashes(), 0);
        EXPECT_EQ(CountObjects(game.Host().Object().Root(), "SkierGhost"), 1u);
    }
}

TEST_F(RaceJourney, LeavingFromThePauseAndFromTheRewindEndsTheRace) {
    // The menus' mountain makes way for the track's, and is there again whenever the menus return.
    const auto mountains = [](const Journey& game) {
        std::size_t count = 0;
        for (const auto& root : game.GetWorld().Roots()) {
            count += CountObjects(*root, "Scenery");
        }
        return count;
    };
    {
        Journey game(Home.Path());
        // Both ways out are taken in one Journey, so the second round also shows that a track can
        // be entered again after the first was left.
        for (const bool whileRewinding : {false, true}) {
            game.EnterTrack(Course);
            game.StartRace();
            EXPECT_EQ(mountains(game), 1u);
            if (whileRewinding) {
                CrashIntoRewind(game);
            }
            game.PressKey(Key::Escape);
            game.Tap("Quit");
            // The menu and the race have phases of their own, and both have to arrive before the
            // scene is inspected.
            game.WaitForPhase(MainMenu::Main);
            game.WaitForPhase(Race::Idle);
            game.Step(2);
            EXPECT_EQ(SimulationManager::Instance(), nullptr);
            EXPECT_EQ(mountains(game), 1u);
            // The count alone cannot tell whose mountain is left. Finding it below the stage shows
            // that it is the menus' own.
            EXPECT_TRUE(std::ranges::any_of(game.GetWorld().Roots(), [](const auto& root) {
                const engine::SceneObject* stage = root->Find("Stage");
                return stage && stage->Find("Scenery");
            }));
        }
    }
    // A launch from the same folder would mention an interrupted race if either way out had left
    // one open.
    Journey next(Home.Path());
    next.WaitForStartup();
    EXPECT_FALSE(next.Root().IsCurrentPhase(Popup::InterruptedRace));
}

TEST_F(RaceJourney, TheRewindKeysDoNotReachARestartedRace) {
    Journey game(Home.Path());
    game.EnterTrack(Course);
    game.StartRace();
    for (const Key key : {Key::Enter, Key::Backspace}) {
        CrashIntoRewind(game);
        game.Wait(0.5);
        // The restart and the rewind key arrive in consecutive frames, before the screens have had
        // time to change. That is when a key meant for the rewind could still slip through.
        Strike(game, Key::R);
        game.Step();
        Strike(game, key);
        game.WaitForPhase(Race::CoreLoop);
        // An input equal to the default one has neither rewound frames nor a respawn. An empty
        // list passes as well.
        EXPECT_THAT(game.Host().PlayerRaceData().Round.KeyEvents.GetKeyEvents(), Each(SimulationInput()));
    }
}

// Presses random keys for 60 rounds, mixed with crashes and lost focus, and checks after each
// round that the phase on the screen is one that fits the simulation's status.
TEST_F(RaceJourney, NoJumbleOfKeysPutsTheScreensOutOfStepWithTheRace) {
    constexpr Key Keys[] = {Key::Escape, Key::P, Key::Enter, Key::Backspace, Key::Space, Key::C, Key::R};
    // These are the phases allowed for each status. Looking up a status that is not listed throws,
    // so reaching any other one fails the test too.
    const std::map<SimulationStatus, ActiveDuring> screensOf{
        {SimulationStatus::Initialized, {Race::PreRace}},
        {SimulationStatus::Running, {Race::RaceStarting, Race::CoreLoop}},
        {SimulationStatus::Paused, {Race::RacePaused, Race::Rewind, Race::RaceCountdown}}};
    Journey game(Home.Path());
    game.EnterTrack(Course, test::Opponent::Offered);
    game.StartRace();
    const GamePhases& machine = *game.Root().GetGamePhasesFor(Race::Meta);
    // The fixed seed draws the same sequence in every run, so a failing round can be reached
    // again.
    engine::Random dice(1);
    for (int round = 0; round < 60; ++round) {
        game.FrameSeconds = 1.0 / 60;
        // Whole-number ranges leave out their upper bound, as the index into Keys below needs.
        // This draw is therefore 0 or 1, and a race in its core loop crashes about every second
        // time.
        if (dice.Range(0, 2) && machine.CurrentPhase() == Race::CoreLoop) {
            game.Crash();
            game.Wait(dice.Range(0, 2) * dice.Range(0.0f, 6.5f));
        }
        // The keys are struck at changing frame rates: round 0 at 20, round 1 at 60, round 2 at
        // 144, and round 3 at 20 again. Crashing and settling stay at 60.
        game.FrameSeconds = 1.0 / std::array{20, 60, 144}.at(static_cast<std::size_t>(round % 3));
        for (int press = dice.Range(1, 5); press > 0; --press) {
            Strike(game, Keys[dice.Range(0, std::size(Keys))]);
            if (dice.Range(0, 12) == 0) {
                game.GetWorld().Use<engine::Platform>().FocusChanged.Raise(false);
            }
            // Between zero and two frames follow a key. With zero, the next key lands in the same
            // frame.
            game.Step(dice.Range(0, 3));
        }
        game.FrameSeconds = 1.0 / 60;
        game.Wait(dice.Range(0.5f, 6.0f));
        // In the middle of a transition the phase and the status may rightly differ, so they are
        // compared only once it is over.
        game.WaitUntil([&] { return !machine.IsInTransition(); }, "the transition");
        ASSERT_TRUE(screensOf.at(game.Host().Status()).IsActive())
            << "round " << round << " ends in " << machine.CurrentPhase()->Name;
    }
}

TEST_F(RaceJourney, ReportsCarryTheWholeRaceTime) {
    Journey game(Home.Path());
    // A later report of the same name replaces the earlier one. A name that was never reported
    // yields empty parameters, which fail the check below.
    std::map<std::string, EventParameters> reports;
    const Connection listener = game.GetWorld().Use<AnalyticsLog>().OnCollected.Subscribe(
        [&](std::string_view name, const EventParameters& parameters) { reports[std::string(name)] = parameters; });
    const auto expectTime = [&](std::initializer_list<const char*> names, Racetime time) {
        // Below one second, the whole time and its milliseconds part would be the same number.
        // Above it they differ: 72,480 reported as 480 would be caught.
        EXPECT_GT(time.TotalMilliseconds, 1000);
        for (const char* name : names) {
            EXPECT_THAT(reports[name], Contains(EventParameter("raceTime", time.TotalMilliseconds))) << name;
        }
    };
    game.EnterTrack(Course, test::Opponent::Offered);
    game.StartRace();
    game.PressKey(Key::Escape);
    // The time is read before the restart, which starts a new one.
    const Racetime paused = game.Host().RaceTime();
    game.Tap("Pause/Restart");
    expectTime({"racePaused", "raceRestart"}, paused);

    game.RaceToFinish();
    expectTime({"trackTimeChallengeCompleted", "ghostChallengerBeaten"},
               game.Host().PlayerRaceData().Round.Result.Time);
}

TEST_F(RaceJourney, TheOpponentsPortraitHasAsManyPixelsForEachOfItsBoxOnEveryScreen) {
    // A smaller screen than the layout's shows the portrait smaller, and its multisampled buffers shrink with it.
    std::vector<float> ratios;
    for (const engine::PixelSize screen : {engine::PixelSize{1920, 1080}, engine::PixelSize{1280, 720}}) {
        Journey game(Home.Path(), {.Screen = screen});
        game.EnterTrack(Course, test::Opponent::Offered);
        game.Step(2);
        const auto& portrait = game.Find<engine::Box>("Opponent/Info/Portrait");
        ASSERT_TRUE(portrait.Picture()) << screen.Width;
        // Picture pixels for each pixel of the box on the screen. A picture 300 wide in a box of
        // 200 gives 1.5. On the smaller screen the box shrinks to two thirds, about 133, and the
        // picture has to shrink to 200 to keep the ratio.
        ratios.push_back(static_cast<float>(portrait.Picture()->Size().Width) / portrait.ScreenRect().Size().x);
    }
    EXPECT_NEAR(ratios[1], ratios[0], 0.01f * ratios[0]);
}

TEST_F(RaceJourney, TwentyRacesLeaveNothingBehind) {
    Journey game(Home.Path());
    game.EnterTrack(Course);
    std::vector<std::pair<std::size_t, std::size_t>> objectsAndAssets;
    for (int race = 0; race < 20; ++race) {
        game.StartRace();
        WarpToTheFinish(game);
        game.PressKey(Key::R);
        game.WaitForPhase(Race::PreRace);
        // Every second race loads the track afresh while the others only restart it, so both ways
        // are checked for leftovers.
        if (race % 2 == 1) {
            game.EnterTrack(Course);
        }
        ChooseBestGhost(game);
        game.Wait(1);
        objectsAndAssets.emplace_back(CountObjects(game.Host().Object().Root()) +
                                          CountObjects(game.GetWorld().Permanent()),
                                      game.GetWorld().Use<engine::Assets>().HeldCount());
    }
    // The last entry, 19, and entry 1 both follow a fresh load, so they are comparable. The first
    // two races may still fill caches and are not held against the later ones.
    EXPECT_EQ(objectsAndAssets.back(), objectsAndAssets[1]);
    // The helpers that build each course share one heap, which would otherwise be one more each to be left holed.
    EXPECT_LE(HeapCount().value_or(0), 2);
}

TEST_F(RaceJourney, ADamagedGhostIsSkippedAndAnInterruptedRaceIsMentioned) {
    fs::path ghostFile;
    {
        Journey game(Home.Path());
        game.EnterTrack(Course);
        // The listener writes to a variable outside the block, because the path is needed after
        // the Journey has gone.
        game.Root().GhostManager->GhostFileSavedAt.Subscribe([&](const fs::path& path) { ghostFile = path; }).Detach();
        game.StartRace();
        // The Journey ends right here at the finish, without a way back to the menu, so the next
        // launch finds a race that was not left properly.
        WarpToTheFinish(game);
    }
    // Cutting the file short keeps it in its place, so the next launch still finds it and has to
    // cope with its contents.
    fs::resize_file(ghostFile, 50);

    Journey game(Home.Path());
    game.WaitForPhase(Popup::InterruptedRace, 60);
    game.Capture("race-interrupted");
    EXPECT_EQ(game.Root().GhostManager->GetTrainingGhostForRacing(Course, Weather::SUN), nullptr);
    EXPECT_THAT(Errors.Lines(), ElementsAre(HasSubstr("Failed to open ghostfile")));
    Errors.Clear();
}

TEST_F(RaceJourney, ADamagedTrackGivesOneErrorAndAWayOut) {
    const fs::path installed = Home.Path() / "share";
    // The damage is done to a copy, so the installed data that other tests use stays whole.
    fs::copy(test::InstalledDataFolder(), installed, fs::copy_options::recursive);
    const TrackList tracks = TrackList::Shipped(installed / "content").value();
    const VersionedResources::Resource curves{
        PhysicTrackCurveGenerator::ResourceId(Course),
        tracks.FindIdentifierForTrackName(Course)->TrackSoReference.PhysicCurveHash};
    // The write reports failure with a true value, hence the negative assertion. The file sits
    // where the track list's hash leads, so it is found as usual and only its contents are wrong.
    ASSERT_FALSE(
        WriteFileAtomically(installed / "content" / VersionedResources::Storage::LocationOf(curves), "damaged"));
    ASSERT_FALSE(WriteFileAtomically(installed / "content" / CourseLocation("Sovereign"), "= damaged"));

    Journey game(Home.Path(), {.InstalledData = installed});
    game.WaitForStartup();
    for (const auto& [track, error] : {std::pair(Course, "cannot be raced"), std::pair("Sovereign", "did not load")}) {
        game.LoadTrack(track);
        game.WaitForPhase(Popup::TrackLoadFailed);
        game.Capture("track-failed");
        game.Tap("OK");
        game.WaitForPhase(Popup::Idle);
        EXPECT_TRUE(game.Root().IsCurrentPhase(MainMenu::Main));
        // The log repeats what the engine writes to the console, so only its own lines count.
        EXPECT_THAT(Errors.Lines(), AllOf(Each(HasSubstr(error)), Contains(HasSubstr("[ERROR]")).Times(1)));
        Errors.Clear();
    }

    // After two failed loads a sound track still has to load and start.
    game.EnterTrack("Firwood");
    game.StartRace();
}

} // namespace
} // namespace vellora
