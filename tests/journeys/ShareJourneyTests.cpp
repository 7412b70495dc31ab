/*
 * Drives a whole game through sharing a race result: the picture, the code on it, the upload, the
 * clipboard and the race that the link leads to on another device. The tests reach the finish,
 * open the share popup, send, and then read the status text, the clipboard and the files written.
 * Games that stand for different devices get their own folders under one temporary home and meet
 * through a single test server. A game must be closed before another opens the same folder. The
 * failure cases cover lost connections, refused uploads, an unwritable picture, the mock back end
 * and a game that draws nothing.
 */
#include "base/Files.h"
#include "engine/platform/Device.h"
#include "engine/widgets/Box.h"
#include "journeys/Journey.h"
#include "race/ghosts/GhostData.h"
#include "services/Services.h"
#include "services/backend/rest/Endpoints.h"
#include "support/ErrorCapture.h"
#include "ui/results/share/ShareRaceView.h"
#include "ui/results/share/TakeScreenshot.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace vellora::test {
namespace {

using namespace Phases;
using testing::HasSubstr;

/// Empty when the picture shows no code.
std::string ScanQRCode(const std::filesystem::path& picture) {
    // The decoded text goes to a file beside the picture, as std::system hands back a status and
    // no output.
    const std::string text = picture.string() + ".txt";
    // The output is compared by its ending, so a heading or a trailing newline from the scanner
    // would fail the test. The quotes keep a path with spaces in one piece.
    const std::string command = fmt::format("zbarimg -q --raw --oneshot --nodbus '{}' > '{}'", picture.string(), text);
    // A non-zero status, an unreadable file and a picture without a code all end in the same empty
    // string, so callers need one check.
    const auto bytes = std::system(command.c_str()) == 0 ? ReadFile(text) : std::nullopt;
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

class ShareJourney : public testing::Test {
protected:
    // Expects the finish screen to be up, and returns once the share popup has become the current
    // phase.
    static void TakePicture(Journey& game) {
        game.Tap("Finish/Share");
        game.WaitForPhase(Popup::Share);
    }

    // Follows a received ghost from the finished download to the started race. The id and the
    // result are both compared, so a different run under the same id would be noticed.
    static void ExpectRaceAgainst(const GhostDataPair& ghost, Journey& game) {
        game.WaitForPhase(Popup::GhostDownloadFinished, 60);
        game.Tap("GhostReady/Race");
        game.WaitForPhase(MainMenu::Loading);
        game.WaitForPhase(MainMenu::Ingame);
        game.WaitForPhase(Race::PreRace);
        game.StartRace();
        // Guards the two dereferences below. In a helper this leaves the helper alone, and the
        // calling test goes on.
        ASSERT_TRUE(game.Host().RacingGhost());
        EXPECT_EQ(game.Host().RacingGhost()->GhostId, ghost.GhostId);
        EXPECT_EQ(game.Host().RacingGhost()->Result(), ghost.Result());
    }

    // The games are locals of the tests, so they are gone before the folder, the server and the
    // error capture they use.
    TemporaryFolder home;
    TestServer server;
    ErrorCapture errors;
};

TEST_F(ShareJourney, TheCodeOnThePictureLeadsAnotherDeviceToTheGhost) {
    // Declared outside the block because the sender's game is closed at its end, while the
    // receiving games still need both values.
    std::string link;
    GhostDataPair ghost;
    {
        Journey game(home.Path() / "sender", {.Drawing = true, .Server = &server});
        game.EnterTrack("Larchmeadow");
        game.RaceToFinish();
        game.Wait(4);
        ghost = *game.Root().GhostManager->GetLatestGhost();
        TakePicture(game);
        game.Capture("share");
        EXPECT_TRUE(game.Find<engine::Box>("Preview").Picture());
        game.Tap("Share/Send");
        game.Capture("share-done");

        // Just the file name is taken from the screenshot's own path. Looking it up in the
        // documents folder below shows that the player's copy exists there under the same name.
        const std::filesystem::path name = TakeScreenshot::LastScreenshotPath(game.GetWorld()).filename();
        EXPECT_THAT(name.string(), testing::MatchesRegex("RaceResult-2027-01-06_12-[0-9]{2}-[0-9]{2}\\.png"));
        const std::filesystem::path folder = game.GetWorld().Use<engine::Folders>().Documents / "Vellora";
        link = ScanQRCode(folder / name);
        ASSERT_THAT(link, testing::EndsWith("/" + ghost.GhostId));
        // The link has to be the last line on the clipboard, after some other text.
        EXPECT_THAT(game.GetWorld().Use<engine::Platform>().Clipboard(), testing::EndsWith("\n" + link));
        EXPECT_THAT(game.TextOf("Share/Status"), HasSubstr(folder.string()));
        game.PressKey(engine::Key::Escape);
        game.Tap("Finish/Continue");
    }
    {
        Journey launched(home.Path() / "launched", {.Server = &server, .Link = link});
        ExpectRaceAgainst(ghost, launched);
    }
    // The link now arrives during a race on another track, so accepting the ghost has to leave
    // that race and load the ghost's track. The game above received the same link at launch.
    Journey racing(home.Path() / "racing", {.Server = &server});
    racing.EnterTrack("Firwood");
    racing.StartRace();
    racing.GetWorld().Use<engine::Device>().ActivateLink(link);
    ExpectRaceAgainst(ghost, racing);
    EXPECT_THAT(errors.Lines(), testing::IsEmpty());
}

TEST_F(ShareJourney, NothingIsSharedOfflineBeforeTheServerHasTheGhostOrInPlaceOfAFailedPicture) {
    Journey game(home.Path(), {.Drawing = true, .Server = &server});
    game.EnterTrack("Larchmeadow");
    game.StartRace();
    game.Host().WarpToFinishLine();
    game.WaitForPhase(Race::RaceFinished);
    TakePicture(game);
    const IServiceBackend& backend = game.Root().Services->Backend();
    auto& device = game.GetWorld().Use<engine::Device>();
    device.IsInternetReachable = [] { return false; };
    // The backend notices the change some time after the device reports it, so the tap has to wait
    // for the backend's own state.
    game.WaitUntil([&] { return !backend.IsOnline(); }, "the loss of the connection", 30);
    game.Tap("Share/Send");
    EXPECT_THAT(game.TextOf("Share/Status"), HasSubstr("could not be shared"));
    device.IsInternetReachable = [] { return true; };
    game.WaitUntil([&] { return backend.IsOnline(); }, "the connection", 30);

    // The link works only once the server has the ghost, so success waits for the upload.
    const auto isUpload = [](const server::Request& request) {
        return request.Method == "POST" && request.Path.find(Endpoints::Ghost) != std::string::npos;
    };
    // Counts anew at each call, over all requests the server has seen so far.
    const auto uploads = [&] { return std::ranges::count_if(server.Requests(), isUpload); };
    auto& clipboard = game.GetWorld().Use<engine::Platform>();
    server.Inject(isUpload, Fault::Answer(500), 1);
    // Counted just before the tap, so that earlier uploads do not end the wait: with 2 before, it
    // takes a third.
    const auto before = uploads();
    game.Tap("Share/Send");
    game.WaitUntil([&] { return uploads() > before; }, "the upload");
    game.Wait(0.5);
    EXPECT_THAT(game.TextOf("Share/Status"), HasSubstr("could not be shared"));
    EXPECT_EQ(clipboard.Clipboard(), "");
    // No count is given here, and the upload stays unanswered until Release. That keeps the popup
    // in its sending state long enough to be checked.
    server.Inject(isUpload, Fault::Hold());
    game.Tap("Share/Send");
    game.Wait(1);
    EXPECT_FALSE(game.Find("Share/Send").IsInteractable());
    EXPECT_THAT(game.TextOf("Share/Status"), HasSubstr("Sending"));
    EXPECT_EQ(clipboard.Clipboard(), "");
    // One tap leads to one upload, and nothing is sent a second time while the first is pending.
    EXPECT_EQ(server.HeldCount(), 1);
    server.Release();
    game.WaitUntil([&] { return !clipboard.Clipboard().empty(); }, "the link");
    EXPECT_THAT(game.TextOf("Share/Status"), HasSubstr("Vellora"));
    // Emptied so that the last clipboard check of this test speaks for the failed picture and not
    // for this success.
    clipboard.SetClipboard("");
    game.Tap("Share/Cancel");
    game.WaitForPhase(Popup::Idle);

    // The older picture stays readable, while the name of the next one is taken by a folder.
    const std::filesystem::path older = TakeScreenshot::LastScreenshotPath(game.GetWorld());
    // The cast is unchecked and relies on the game running on a ManualClock. The time set here has
    // to match the folder name below, since the next picture is named after it: 14, 7, 9 becomes
    // 14-07-09.
    static_cast<engine::ManualClock&>(game.GetWorld().Use<engine::Clock>())
        .Set(engine::FromCivil({2024, 3, 5, 14, 7, 9}));
    // True only if the folder is newly made, so the name was free until now.
    ASSERT_TRUE(std::filesystem::create_directory(older.parent_path() / "RaceResult-2024-03-05_14-07-09.png"));
    TakePicture(game);
    // The older picture must not stand in for the one that failed.
    EXPECT_FALSE(game.Find<engine::Box>("Preview").Picture());
    game.Tap("Share/Send");
    game.Capture("share-failed");
    EXPECT_THAT(game.TextOf("Share/Status"), HasSubstr("could not be shared"));
    EXPECT_EQ(game.GetWorld().Use<engine::Platform>().Clipboard(), "");
    // The failure is meant to be logged, so this test looks for the line instead of asking for an
    // empty log.
    EXPECT_THAT(errors.Lines(), testing::Contains(HasSubstr("Failed to write the screenshot")));

    game.Tap("Share/Cancel");
    game.Tap("Finish/Continue");
}

TEST_F(ShareJourney, WithTheMockBackEndThePictureShowsNoCodeAndSharingFailsAtOnce) {
    // A player who has signed in once keeps the id that names each new ghost.
    Journey(home.Path(), {.Server = &server}).WaitForStartup();
    // The temporary game above is destroyed at the end of its statement, so this one can open the
    // same folder and find the id saved there.
    Journey game(home.Path(), {.Config = "useMockBackend = true", .Drawing = true, .Server = &server});
    game.EnterTrack("Larchmeadow");
    game.StartRace();
    game.Host().WarpToFinishLine();
    game.WaitForPhase(Race::RaceFinished);
    game.Wait(1);
    // With an id present, the missing code can't be blamed on a ghost without a name.
    ASSERT_FALSE(game.Root().GhostManager->GetLatestGhost()->GhostId.empty());
    TakePicture(game);
    // Inactive objects are searched too, as the card need not be showing when it is looked up.
    const auto* card = game.GetWorld().FindComponent<ShareRaceView>(engine::Search::IncludeInactive);
    ASSERT_TRUE(card && card->qrCodePanel);
    EXPECT_FALSE(card->qrCodePanel->Object().IsActive());
    EXPECT_FALSE(card->timeText->Text().empty());

    game.Tap("Share/Send");
    game.Wait(0.5);
    EXPECT_THAT(game.TextOf("Share/Status"), HasSubstr("could not be shared"));
    EXPECT_EQ(game.GetWorld().Use<engine::Platform>().Clipboard(), "");
    EXPECT_THAT(errors.Lines(), testing::IsEmpty());
}

TEST_F(ShareJourney, WhereNothingIsDrawnNoShareIsOfferedAndNothingFails) {
    if (Driver::IsCollectingScreens()) {
        GTEST_SKIP() << "everything is drawn while the screens are photographed";
    }
    Journey game(home.Path(), {.Server = &server});
    game.EnterTrack("Larchmeadow");
    game.StartRace();
    game.Host().WarpToFinishLine();
    game.WaitForPhase(Race::RaceFinished);
    game.Wait(1);
    // Shows that the finish screen itself is up, so the absence of the share button means
    // something.
    EXPECT_TRUE(game.IsShown("Finish/Again"));
    EXPECT_FALSE(game.IsShown("Finish/Share"));
    auto* screenshot = game.GetWorld().FindComponent<TakeScreenshot>(engine::Search::IncludeInactive);
    ASSERT_TRUE(screenshot);
    // Calls past the missing button. With nothing drawn the call has to come to nothing: no popup
    // and no error.
    screenshot->Take();
    game.Wait(1);
    EXPECT_TRUE(game.Root().IsCurrentPhase(Popup::Idle));
    EXPECT_THAT(errors.Lines(), testing::IsEmpty());
}

} // namespace
} // namespace vellora::test
