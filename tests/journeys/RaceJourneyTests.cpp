#include "base/Files.h"
#include "framework/cameras/CameraSystem.h"
#include "framework/tracks/TrackList.h"
#include "framework/tracks/resources/Storage.h"
#include "journeys/Journey.h"
#include "race/RaceHandler.h"
#include "race/ghosts/GhostData.h"
#include "support/ErrorCapture.h"
#include "track/TrackFiles.h"

#include <gmock/gmock.h>

namespace vellora {
namespace {

using namespace testing;
using namespace Phases;
using engine::Key;
using test::Journey;
namespace fs = std::filesystem;

constexpr const char* Course = "Larchmeadow";

struct RaceJourney : Test {
    /// Leaves the rewind running, past the pages that explain it the first time.
    static void CrashIntoRewind(Journey& game) {
        game.Crash();
        game.WaitForPhase(Race::Rewind);
        RewindUntil(game, [&] { return game.Host().TotalRewindFrames() > 30; });
    }

    static void RewindUntil(Journey& game, const std::function<bool()>& condition) {
        game.WaitUntil([&] { return game.PressKey(Key::Other), condition(); }, "the rewind", 30);
    }

    static std::size_t CountObjects(const engine::SceneObject& object, std::string_view name = {}) {
        std::size_t count = name.empty() || object.Name() == name ? 1 : 0;
        for (const auto& child : object.Children()) {
            count += CountObjects(*child, name);
        }
        return count;
    }

    static void ChooseBestGhost(Journey& game) {
        game.Host().GhostData = game.Root().GhostManager->GetTrainingGhostForRacing(Course, Weather::SUN);
        ASSERT_TRUE(game.Host().GhostData);
    }

    static void WarpToTheFinish(Journey& game) {
        game.Host().WarpToFinishLine();
        game.WaitForPhase(Race::RaceFinished);
    }

    void TearDown() override { EXPECT_THAT(Errors.Lines(), IsEmpty()); }

    test::TemporaryFolder Home;
    test::ErrorCapture Errors;
};

TEST_F(RaceJourney, ARunWithARewindAndARespawnReplaysExactlyAtAnyFrameRate) {
    RaceGameDataSingleRound run;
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
        RewindUntil(game, [&] { return game.Root().IsCurrentPhase(Race::CoreLoop); });
        const Connection atFinish =
            game.Host().GetEventDelegates(false).OnGameFinished.Subscribe([&](auto&) { finish = game.Skier(); });
        game.SkiToFinish();
        run = game.Host().PlayerRaceData().Round;
    }
    const auto& inputs = run.KeyEvents.GetKeyEvents();
    ASSERT_THAT(inputs,
                Contains(AllOf(Field(&SimulationInput::RewindFrames, Gt(0)), Field(&SimulationInput::Respawn, false))));
    ASSERT_THAT(inputs, Contains(Field(&SimulationInput::Respawn, true)));

    int launch = 0;
    for (const int framesPerSecond : {20, 60, 144}) {
        Journey game(Home.Path(), {.Config = "ShouldUseGhostAsInput = true"});
        dynamic_cast<engine::ManualClock&>(game.GetWorld().Use<engine::Clock>()).Advance(std::chrono::days(++launch));
        game.FrameSeconds = 1.0 / framesPerSecond;
        game.EnterTrack(Course);
        ChooseBestGhost(game);
        game.StartRace();
        const SimulationManager& host = game.Host();
        const Connection atFinish =
            host.GetEventDelegates(false).OnGameFinished.Subscribe([&](auto&) { EXPECT_EQ(game.Skier(), finish); });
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
    const engine::Transform& skier = game.Host().PlayerSkierObject()->GetTransform();
    for (int frame = 0; frame < 30; ++frame) {
        const engine::Vector3 before = skier.Position();
        game.Step();
        const double speed = glm::distance(before, skier.Position()) / game.FrameSeconds;
        EXPECT_NEAR(speed / game.Skier().Speed().Double(), 1, 0.1) << frame;
    }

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
    game.Wait(1);
    game.PressKey(Key::Escape);
    game.WaitForPhase(Race::RacePaused);
    game.PressKey(Key::P);
    game.WaitForPhase(Race::CoreLoop);
    game.SkiFor(50);
    EXPECT_EQ(game.Host().Status(), SimulationStatus::Running);
}

TEST_F(RaceJourney, ARestartAtAnyMomentAfterACrashGivesACleanRace) {
    Journey game(Home.Path());
    game.EnterTrack(Course);
    game.Host().GhostData = std::make_shared<GhostDataPair>();
    game.StartRace();
    for (const int frames : {0, 1, 3, 30, 100}) {
        game.Crash();
        game.Step(frames);
        game.PressKey(Key::R);
        game.WaitForPhase(Race::RaceStarting);
        game.WaitForPhase(Race::CoreLoop);
        EXPECT_EQ(game.Host().Status(), SimulationStatus::Running) << frames;
        EXPECT_EQ(game.Host().PlayerRaceData().GetCrashes(), 0);
        EXPECT_EQ(CountObjects(game.Host().Object().Root(), "SkierGhost"), 1u);
    }
}

TEST_F(RaceJourney, LeavingFromThePauseAndFromTheRewindEndsTheRace) {
    {
        Journey game(Home.Path());
        for (const bool whileRewinding : {false, true}) {
            game.EnterTrack(Course);
            game.StartRace();
            if (whileRewinding) {
                CrashIntoRewind(game);
            }
            game.PressKey(Key::Escape);
            game.Tap("Quit");
            game.WaitForPhase(MainMenu::Main);
            game.WaitForPhase(Race::Idle);
            game.Step(2);
            EXPECT_EQ(SimulationManager::Instance(), nullptr);
        }
    }
    Journey next(Home.Path());
    next.WaitForStartup();
    EXPECT_FALSE(next.Root().IsCurrentPhase(Popup::InterruptedRace));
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
        ChooseBestGhost(game);
        game.Wait(1);
        objectsAndAssets.emplace_back(CountObjects(game.Host().Object().Root()) +
                                          CountObjects(game.GetWorld().Permanent()),
                                      game.GetWorld().Use<engine::Assets>().HeldCount());
    }
    EXPECT_EQ(objectsAndAssets.back(), objectsAndAssets[1]);
}

TEST_F(RaceJourney, ADamagedGhostIsSkippedAndAnInterruptedRaceIsMentioned) {
    fs::path ghostFile;
    {
        Journey game(Home.Path());
        game.EnterTrack(Course);
        game.Root().GhostManager->GhostFileSavedAt.Subscribe([&](const fs::path& path) { ghostFile = path; }).Detach();
        game.StartRace();
        WarpToTheFinish(game);
    }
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
    fs::copy(test::InstalledDataFolder(), installed, fs::copy_options::recursive);
    const TrackList tracks = TrackList::Shipped(installed / "content").value();
    const VersionedResources::Resource curves{
        PhysicTrackCurveGenerator::ResourceId(Course),
        tracks.FindIdentifierForTrackName(Course)->TrackSoReference.PhysicCurveHash};
    ASSERT_FALSE(
        WriteFileAtomically(installed / "content" / VersionedResources::Storage::LocationOf(curves), "damaged"));

    Journey game(Home.Path(), {.InstalledData = installed});
    game.WaitForStartup();
    game.LoadTrack(Course);
    game.WaitForPhase(Popup::TrackLoadFailed);
    game.Capture("track-failed");
    game.Tap("OK");
    game.WaitForPhase(Popup::Idle);
    EXPECT_TRUE(game.Root().IsCurrentPhase(MainMenu::Main));
    EXPECT_THAT(Errors.Lines(), ElementsAre(HasSubstr("cannot be raced")));
    Errors.Clear();

    game.EnterTrack("Firwood");
    game.StartRace();
}

} // namespace
} // namespace vellora
