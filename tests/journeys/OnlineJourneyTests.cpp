/*
 * Plays the game through a Journey against a TestServer and checks what depends on the connection:
 * starting, logging in, sharing a ghost by link, and reporting events. A second Journey on the
 * same home folder stands for a later start, and one on another subfolder for another device, so
 * what carries over must have come from the disk or the server. The tests steer by waiting for
 * phases, then compare the game's own state with the requests and the store that the server kept.
 */
#include "base/Files.h"
#include "framework/startup/Startup.h"
#include "ghost/GhostStorage.h"
#include "journeys/Journey.h"
#include "race/ghosts/GhostData.h"
#include "race/online/GhostUploader.h"
#include "services/Services.h"
#include "services/analytics/AnalyticsLog.h"
#include "services/backend/rest/Endpoints.h"
#include "services/backend/rest/ServerProof.h"
#include "services/phases/GhostDownloadHandler.h"
#include "support/ErrorCapture.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace vellora::test {
namespace {

using namespace Phases;

// Each test gets a fresh folder and server. The games are locals of the test bodies, so they end
// before the server and the folder that they use.
class OnlineJourney : public testing::Test {
protected:
    TemporaryFolder home;
    TestServer server;
};

TEST_F(OnlineJourney, OnlyTheFirstStartNeedsTheServer) {
    server.Stop();
    {
        Journey game(home.Path(), {.Server = &server});
        game.WaitForPhase(Popup::Offline);
        game.Capture("offline");
        // Waiting on shows that the game does not give up and complete its startup offline by
        // itself.
        game.Wait(30);
        EXPECT_FALSE(game.Root().Startup->IsComplete());
        server.Start();
        game.WaitForPhase(Popup::Idle, 10.2);
        game.WaitForStartup();
    }
    // With the server gone again, the second start can only rely on what the first one left in the
    // home folder.
    server.Stop();
    Journey later(home.Path(), {.Server = &server});
    later.WaitForStartup();
    EXPECT_TRUE(later.Root().IsCurrentPhase(Popup::Idle));
}

// As when the game is started without vellora-launch: no server is named, so there is none to wait for.
TEST_F(OnlineJourney, AFirstStartWithoutAServerPlaysOffline) {
    Journey game(home.Path(), {.ServiceUrl = " "});
    game.WaitForStartup();
    EXPECT_TRUE(game.Root().Startup->IsComplete());
    EXPECT_FALSE(game.Root().Services->Backend().IsOnline());
}

// The server is running and handed to the game, so an empty list of requests means that the game
// did not ask, not that it could not.
TEST_F(OnlineJourney, TheMockBackEndStartsWithoutARequest) {
    const ErrorCapture errors;
    Journey game(home.Path(), {.Config = "useMockBackend = true", .Server = &server});
    game.WaitForStartup();
    EXPECT_FALSE(game.Root().IsCurrentPhase(MainMenu::Startup));
    EXPECT_THAT(server.Requests("/hello"), testing::IsEmpty());
    EXPECT_THAT(errors.Lines(), testing::IsEmpty());
}

// The launcher hands its server and its game one secret. Another program on the game's port, which could be another
// user's server with all its routes, must never see the login or the player's data.
TEST_F(OnlineJourney, TheGameLogsInOnlyToAServerThatProvesItKnowsTheSecret) {
    setenv(ServerSecretVariable, "the launcher's secret", 1);
    // The pointer owns no memory: it holds the variable's name so that its deleter unsets the
    // variable when the test ends, even by an exception. Otherwise the secret would leak into the
    // tests that follow in this process.
    const auto unset =
        std::unique_ptr<const char, decltype([](const char* name) { unsetenv(name); })>(ServerSecretVariable);
    // The game knows the same secret in each round; only the last server shares it.
    for (const std::string serverSecret : {"", "another secret", "the launcher's secret"}) {
        SCOPED_TRACE(serverSecret);
        TestServer other;
        other.Backend().Secret = serverSecret;
        Journey game(home.Path() / serverSecret, {.Server = &other});
        game.WaitForStartup();
        // Startup may complete without a login, so a request that must not come is given time to
        // show up.
        game.Wait(3);
        const bool isOwn = serverSecret == "the launcher's secret";
        EXPECT_EQ(game.Root().Services->Backend().GetLoginResponse().has_value(), isOwn);
        EXPECT_EQ(other.Requests(Endpoints::Config).size(), isOwn ? 1U : 0U);
        // A server that fails the proof may still see other requests, but none below the hosted
        // routes.
        for (const server::Request& request : other.Requests()) {
            EXPECT_TRUE(isOwn || !request.Path.starts_with(Endpoints::Hosted)) << request.Path;
        }
    }
}

// The finish falls within a slow frame, whose later steps the game runs before it notices the finish.
TEST_F(OnlineJourney, ARunWithARespawnIsVerifiedAndItsLinkOpensOnAnotherDevice) {
    const std::string id = "a-run";
    // Outlives the sender's game, to be compared with what the receiver downloads.
    Bytes file;
    {
        Journey game(home.Path() / "sender", {.Server = &server});
        game.EnterTrack("Larchmeadow");
        game.StartRace();
        game.SkiFor(100);
        game.Host().Respawn();
        const F64 finish = game.Host().GetParameters().TrackCheckpoints.back();
        // Normal frames lead up to 4 m before the last checkpoint, and only the rest is skied in
        // frames of 0.25 s. That puts the finish inside a long frame without changing the run
        // before it.
        game.SkiUntil([&] { return game.Skier().SplineDistanceMeter > finish - 4; }, "the finish in sight");
        game.FrameSeconds = 0.25;
        game.SkiToFinish();
        game.FrameSeconds = engine::Time::FixedDelta;
        game.WaitUntil([&] { return game.Root().GhostManager->GetLatestGhost() != nullptr; }, "the ghost");
        // This is a copy. It is saved under its new id before the upload, because
        // UploadLatestGhost takes no ghost and the server is asked for this id below.
        GhostDataPair ghost = *game.Root().GhostManager->GetLatestGhost();
        ghost.GhostId = id;
        game.Root().GhostManager->SaveGhostData(ghost);
        GhostStorage::WriteToStream(file, ghost);
        GhostUploader::UploadLatestGhost();
        game.Step();
    }
    // Stops the test here if the server did not verify the run, as the receiver would then have
    // nothing to open.
    ASSERT_EQ(server.Store().Ghosts.Find(id).value().Status, GhostVerificationStatus::Success);

    // The receiver has a folder of its own, so the ghost can reach it only through the link, whose
    // last part is the id.
    Journey game(home.Path() / "receiver", {.Server = &server, .Link = "https://vellora.example/g/" + id});
    game.WaitForPhase(Popup::GhostDownloadFinished);
    EXPECT_EQ(ReadFile(game.Root().GhostDownloadHandler->DownloadedGhostPath()), file);
}

// This game is given no server and the ghost is unknown, so the download ends in the error pop-up.
// The race must then be found paused and not running on.
TEST_F(OnlineJourney, ALinkPausesTheRace) {
    Journey game(home.Path());
    game.EnterTrack("Larchmeadow");
    game.StartRace();
    game.Root().Services->Backend().ContentClient().DownloadGhost("unknown");
    game.WaitForPhase(Popup::GhostDownloadError);
    game.WaitForPhase(Race::RacePaused);
    EXPECT_EQ(game.Host().Status(), SimulationStatus::Paused);
}

TEST_F(OnlineJourney, EachStartMissedGateAndFinishIsReportedOnce) {
    Journey game(home.Path());
    // Events by name, each with its parameters in the order of reporting.
    std::map<std::string, std::vector<EventParameters>> reports;
    const Connection listener = game.GetWorld().Use<AnalyticsLog>().OnCollected.Subscribe(
        [&](std::string_view name, const EventParameters& parameters) {
            reports[std::string(name)].push_back(parameters);
        });
    const auto missAGate = [&] { game.Host().GetEventDelegates(false).OnFlagMissed.Raise({.FlagNum = 7}); };

    game.EnterTrack("Larchmeadow");
    game.StartRace();
    // Pausing and resuming must not count as another start. Only the first StartRace and the one
    // after the restart may be reported, which makes two.
    game.Host().PauseGame();
    game.Host().ResumeGame();
    game.Host().RestartGame(HostGameManager::RestartMode::SkipIntro);
    game.Host().StartRace(false);
    missAGate();
    game.SkiToFinish();
    // This gate comes after the finish and must not be reported.
    missAGate();

    using testing::Contains, testing::ElementsAre, testing::IsSupersetOf, testing::Not;
    const RaceResult result = game.Host().PlayerRaceData().Round.Result;
    // Read after the finish, so it is the id of the restarted race: the first start's report must
    // not contain it, the second must.
    const EventParameter session("raceSessionID", game.Host().RaceSessionId());
    EXPECT_THAT(reports["raceStarted"], ElementsAre(Not(Contains(session)), Contains(session)));
    // The gate raised by hand is not in the result's count, so it adds one: a run that missed 2
    // gates gives 3 reports. The check is fatal because the next line reads the first report,
    // which is the raised one, sent before any skiing.
    ASSERT_EQ(std::ssize(reports["flagMissed"]), 1 + result.MissedFlagCount);
    EXPECT_THAT(reports["flagMissed"][0], IsSupersetOf<EventParameter>({session, {"flagId", "7"}}));
    EXPECT_THAT(reports["raceFinished"],
                ElementsAre(IsSupersetOf<EventParameter>({{"track", "Larchmeadow"},
                                                          {"opponentId", "unknown"},
                                                          {"raceOutcome", "Won"},
                                                          {"inputMode", "Buttons"},
                                                          {"raceTime", result.Time.TotalMilliseconds}})));
}

} // namespace
} // namespace vellora::test
