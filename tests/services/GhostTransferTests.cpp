/*
 * Uploads recorded runs from one device to a test server and opens their links on a second device.
 * The server replays a run and stores a verdict, and the receiver's handler turns verdict and file
 * into a pop-up. The tests share the server's store, which they read for verdicts and sometimes
 * change by hand. Upload and OpenLink settle the device before they return, so their effects can
 * be checked at once.
 */
#include "OnlineTest.h"
#include "autopilot/Autopilot.h"
#include "base/Files.h"
#include "framework/phases/Phases.h"
#include "framework/tracks/RaceTracks.h"
#include "framework/tracks/TrackAssets.h"
#include "framework/tracks/TrackList.h"
#include "ghost/GhostStorage.h"
#include "services/backend/hosted/AccountRecords.h"
#include "services/phases/GhostDownloadHandler.h"

namespace vellora::test {
namespace {

using Verdict = GhostVerificationStatus;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
namespace Popup = Phases::Popup;

/// A run with a false start that the skier rewinds.
GhostDataPair SkiARun() {
    // The autopilot drives 200 steps, a single step then rewinds 30 frames, and Finish skis the
    // rest of the race.
    LoadedTrack track = LoadShippedTrack(InstalledDataFolder() / "content", "Larchmeadow");
    const SkiSettings skis(33, 33, 34);
    Run run(track, skis);
    Autopilot pilot(track.Race(), skis);
    constexpr int RewindStep = 200;
    for (int step = 0; step < RewindStep; ++step) {
        run.Step(pilot.Drive(run.Frame()));
    }
    run.Step({.RewindFrames = 30});

    GhostDataPair ghost{
        "ghost-1",          {{.Nick = "Anna"}, skis}, "Larchmeadow", track.Race().Weather, track.Race().TrackVersion,
        track.Race().Config};
    ghost.RaceData.Round = run.Finish(pilot);
    // The rewind is entered with the same step and length that the run was given above. Without it
    // the recorded inputs would not describe the run that was skied.
    ghost.RaceData.Round.KeyEvents.AddRewind(RewindStep, 30);
    return ghost;
}

/// The first premade run of the game.
GhostDataPair ShippedChallenger() {
    const std::filesystem::path content = InstalledDataFolder() / "content";
    const TrackList tracks = TrackList::Shipped(content).value();
    // The list needs at least one track, and that track at least one challenger, since front() has
    // no meaning on an empty list.
    const std::string& address = tracks.TrackIdentifiers().front().Challengers.front();
    return GhostStorage::ReadExactly(ReadFile(content / ChallengerLocation(address)).value()).value();
}

// The handler refers to the receiver's systems, so it is declared after the receiver. The
// constructor starts both devices before it asks for the content client, which comes from the
// receiver's backend.
class GhostTransfer : public OnlineTest {
protected:
    GhostTransfer() {
        sender.Start();
        receiver.Start();
        handler.Initialize(Content());
    }

    /// The sender's run, under the id and the name that his game gives him.
    GhostDataPair Honest() {
        // The run is skied once for all tests and then copied. Id and nick are filled in at each
        // call, because the accounts differ from test to test.
        static const GhostDataPair run = SkiARun();
        GhostDataPair ghost = run;
        ghost.RaceData.PlayerInfo.Id = sender.PlayerId();
        ghost.RaceData.PlayerInfo.Nick = NameOf(sender);
        return ghost;
    }

    static std::string NameOf(TestDevice& device) {
        // The name is asked of the server at each call, so a display name that a test sets there
        // shows in the next honest ghost.
        return device.Await(device.Backend().PlayerSynchronization().GetPlayerAccountInfo()).value().DisplayName;
    }

    IContentClient& Content() { return receiver.Backend().ContentClient(); }

    // The id goes into the ghost as well as into the request, so that file and path agree. The
    // result is the status stored under the id, which for a repeated id can stem from an earlier
    // upload. If the server has kept no record, value() throws, so tests of such refusals send the
    // ghost themselves.
    Verdict Upload(const std::string& id, GhostDataPair ghost, TestDevice& device) {
        ghost.GhostId = id;
        device.Backend().UploadGhost(id, ghost);
        device.Settle();
        return server.Store().Ghosts.Find(id).value().Status;
    }
    Verdict Upload(const std::string& id, GhostDataPair ghost) { return Upload(id, std::move(ghost), sender); }

    void OpenLink(const std::string& id) {
        // The sender makes the address and the receiver opens it, as when a link is shared between
        // two phones.
        receiver.Device.ActivateLink(sender.Backend().ContentClient().GetGhostDownloadUrl(id));
        receiver.Settle();
    }

    /// Gives the pop-up that stays.
    GamePhase ShownPopup() {
        // A short run of frames lets passing phases end before the current one is read.
        receiver.RunFor(0.1);
        return *receiver.Systems.GetGamePhasesFor(Popup::Meta)->CurrentPhase();
    }

    TestDevice sender{Home("sender"), server.Url()};
    TestDevice receiver{Home("receiver"), server.Url()};
    int pauseRequests = 0;
    // Each request for a pause is counted, but only the first is answered with true.
    GhostDownloadHandler handler{receiver.Systems, [this] { return ++pauseRequests == 1; }, [] { return true; }};
};

TEST_F(GhostTransfer, ALinkGivesASecondDeviceTheSameBytesAndPausesItsRace) {
    ASSERT_EQ(Upload("ghost-1", Honest()), Verdict::Success);
    OpenLink("ghost-1");
    EXPECT_EQ(ShownPopup(), Popup::GhostDownloadFinished);
    EXPECT_TRUE(IsAt(receiver, Phases::Race::RacePaused));
    EXPECT_EQ(pauseRequests, 1);

    Bytes file;
    // The ghost still has the id "ghost-1" from SkiARun, the one it was uploaded under, so it must
    // give the very bytes of the download.
    GhostStorage::WriteToStream(file, Honest());
    EXPECT_EQ(handler.DownloadedGhostPath(), receiver.Folders.AppData / "downloads" / "ghosts" / "ghost-1");
    EXPECT_EQ(ReadFile(handler.DownloadedGhostPath()), file);
    // The file itself is fetched without the session ticket.
    EXPECT_FALSE(server.Requests("/content/ghost/ghost-1").at(0).Headers.contains("x-authorization"));
}

TEST_F(GhostTransfer, TheLaunchLinkIsFollowedAfterTheLogin) {
    Upload("ghost-1", Honest());
    TestDevice launched(Home("launched"), server.Url());
    // The address has to be set before Start, since no link is activated by hand afterwards.
    launched.Device.LaunchUrl = "https://vellora.example/g/ghost-1";
    launched.Start();
    EXPECT_EQ(launched.Backend().ContentClient().CurrentStatus(), GhostDownload::Finished);
}

TEST_F(GhostTransfer, AGhostThatDoesNotReplayIsRefused) {
    using Forgery = std::function<void(GhostDataPair&)>;
    // The change is a plain function pointer, so the lambdas given to it cannot capture. The cases
    // that need otherId are written out as whole forgeries for this reason.
    const auto round = [](void (*change)(RaceGameDataSingleRound&)) {
        return [change](GhostDataPair& ghost) { change(ghost.RaceData.Round); };
    };
    const std::string otherId = receiver.PlayerId();
    // The receiver really is called Anna now. The case "other-player" thus names an existing
    // account with its right name, and is refused because the sender uploads it.
    server.Store().Accounts.SetDisplayName(otherId, "Anna");
    const struct {
        const char* Id;
        Forgery Forge;
        Verdict Expected;
    } cases[] = {
        {"faster", round([](auto& r) { --r.Result.Time.TotalMilliseconds; }), Verdict::Fail},
        {"splits", round([](auto& r) {
             // The last time stays genuine and agrees with the result, so the forgery shows only
             // in the earlier splits.
             r.CheckPointTimes = {{1}, {2}, {3}, r.CheckPointTimes.back()};
         }),
         Verdict::Fail},
        {"top-speed", round([](auto& r) { r.TopSpeed = 999'999'999; }), Verdict::Fail},
        {"retouched", round([](auto& r) { ++r.TopSpeed; }), Verdict::Fail},
        {"jump", round([](auto& r) { r.MaxJumpDistance = 1'000'000'000; }), Verdict::Fail},
        {"crashes", round([](auto& r) { ++r.Crashes; }), Verdict::Fail},
        {"distance", round([](auto& r) { ++r.DistanceMeters; }), Verdict::Fail},
        {"missed-gates", round([](auto& r) { ++r.Result.MissedFlagCount; }), Verdict::Fail},
        {"no-inputs", round([](auto& r) { r.KeyEvents = KeyEventStream(std::vector<SimulationInput>(60)); }),
         Verdict::Fail},
        {"after-the-finish", round([](auto& r) { r.KeyEvents.Push(r.KeyEvents.Count(), {}); }), Verdict::Fail},
        {"wild-skis", [](GhostDataPair& g) { g.RaceData.SkiSettings.Speed = 100; }, Verdict::Fail},
        {"other-nick", [](GhostDataPair& g) { g.RaceData.PlayerInfo.Nick = "Anna"; }, Verdict::Fail},
        {"other-id", [&](GhostDataPair& g) { g.RaceData.PlayerInfo.Id = otherId; }, Verdict::Fail},
        {"other-player",
         [&](GhostDataPair& g) {
             g.RaceData.PlayerInfo = {otherId, "Anna"};
         },
         Verdict::Fail},
        {"own-rules", [](GhostDataPair& g) { g.Config.CrashOnHitFlags = true; }, Verdict::Inconclusive},
        {"old-track", [](GhostDataPair& g) { g.TrackVersion.FlagsVersion = std::string(32, '0'); },
         Verdict::Inconclusive},
        {"no-track", [](GhostDataPair& g) { g.Track = "../Larchmeadow"; }, Verdict::Inconclusive},
        {"copied", [](GhostDataPair& g) { g.RaceData.PlayerInfo.PlayerLoadout.reset(); }, Verdict::Duplicate},
        // The skier ignores his controls before the start, so the same run is skied again.
        {"no-op-input", round([](auto& r) {
             std::vector<SimulationInput> inputs = r.KeyEvents.GetKeyEvents();
             // The first input differs from that of ghost-1, so the two files are not equal, yet
             // both replay to the same run.
             inputs.front().SteeringAnalog = SNorm8::FromRaw(5);
             r.KeyEvents = KeyEventStream(std::move(inputs));
         }),
         Verdict::Duplicate},
        {"relabelled-challenger",
         [](GhostDataPair& g) {
             // Only the player is exchanged. The run is a duplicate of one that ships with the
             // game, which nobody has uploaded here.
             GhostDataPair challenger = ShippedChallenger();
             challenger.RaceData.PlayerInfo = g.RaceData.PlayerInfo;
             g = challenger;
         },
         Verdict::Duplicate},
    };
    // The honest run has to be stored first, because "copied" and "no-op-input" are duplicates of
    // it.
    ASSERT_EQ(Upload("ghost-1", Honest()), Verdict::Success);
    for (const auto& test : cases) {
        // Each case starts from a fresh copy, so the forgeries do not add up.
        GhostDataPair ghost = Honest();
        test.Forge(ghost);
        EXPECT_EQ(Upload(test.Id, ghost), test.Expected) << test.Id;
        OpenLink(test.Id);
        // The player sees the same error for Fail, Inconclusive and Duplicate.
        EXPECT_EQ(ShownPopup(), Popup::GhostDownloadError) << test.Id;
    }

    // Without the verdict the game asks for the file anyway.
    server.Inject("/ghost/faster", Fault::Answer(500), 1);
    OpenLink("faster");
    EXPECT_EQ(ShownPopup(), Popup::GhostDownloadError);
    // The server kept no file for the refused run, so asking for it gives no path either.
    EXPECT_EQ(Content().LatestDownloadedGhostPath(), "");
}

TEST_F(GhostTransfer, ARunIsTheOwnOfWhoeverSkiedItUnderTheNameHeChose) {
    // This copy is taken before the display name changes, so it has the name that the game made
    // up. The copy named below is taken afterwards and has "Bob".
    const GhostDataPair madeUpName = Honest();
    GhostDataPair stolen = Honest();
    // Id and name belong to the receiver, who also uploads the ghost. Nothing is wrong with the
    // identity, so only the comparison with the stored run can find the theft.
    stolen.RaceData.PlayerInfo = {receiver.PlayerId(), NameOf(receiver)};
    server.Store().Accounts.SetDisplayName(sender.PlayerId(), "Bob");
    const GhostDataPair named = Honest();
    ASSERT_EQ(named.RaceData.PlayerInfo.Nick, "Bob");

    EXPECT_EQ(Upload("chosen-name", named), Verdict::Success);
    // The same run again is a duplicate where it passes. He skied it before he chose a name, in either language.
    EXPECT_EQ(Upload("made-up-name", madeUpName), Verdict::Duplicate);
    GhostDataPair german = Honest();
    // A made-up name is a word and the first four characters of the player's id.
    german.RaceData.PlayerInfo.Nick = "Skiprofi " + sender.PlayerId().substr(0, 4);
    EXPECT_EQ(Upload("german-name", german), Verdict::Duplicate);
    GhostDataPair othersMadeUpName = Honest();
    // The form is right, but the four characters come from another player's id, so this is a
    // failure and not a duplicate.
    othersMadeUpName.RaceData.PlayerInfo.Nick = "Skier " + receiver.PlayerId().substr(0, 4);
    EXPECT_EQ(Upload("others-made-up-name", othersMadeUpName), Verdict::Fail);
    EXPECT_EQ(Upload("stolen", stolen, receiver), Verdict::Duplicate);
}

TEST_F(GhostTransfer, BytesAfterAGhostAreRefusedAndNotStored) {
    GhostDataPair ghost = Honest();
    // The id agrees with the path below, which leaves the 900 KiB at the end as the reason for the
    // refusal.
    ghost.GhostId = "padded";
    Bytes file;
    GhostStorage::WriteToStream(file, ghost);
    file.resize(file.size() + 900 * 1024, 'x');

    const auto answer = sender.Await(sender.Registry().ServiceClient().PostAsync("/ghost/padded", file));
    EXPECT_EQ(answer.Status, 400u);
    // A run that fails its replay leaves a record with a verdict, but this upload leaves none.
    EXPECT_FALSE(server.Store().Ghosts.Find("padded"));
}

TEST_F(GhostTransfer, OnlyAVerifiedRunKeepsItsFile) {
    GhostDataPair huge = Honest();
    // The oversized nick makes the file large, so it would be noticed if the server kept it.
    huge.RaceData.PlayerInfo.Nick = std::string(900 * 1024, 'x');
    GhostDataPair otherRules = Honest();
    otherRules.Config.CrashOnHitFlags = true;
    EXPECT_EQ(Upload("huge", huge), Verdict::Fail);
    EXPECT_EQ(Upload("other-rules", otherRules), Verdict::Inconclusive);
    EXPECT_EQ(Upload("ghost-1", Honest()), Verdict::Success);
    EXPECT_EQ(Upload("ghost-2", Honest()), Verdict::Duplicate);
    for (const char* id : {"huge", "other-rules", "ghost-2"}) {
        // The record remains with its verdict, and only the file is dropped.
        EXPECT_EQ(server.Store().Ghosts.Find(id)->Bytes, "") << id;
    }
    // The account's total is the size of one file, so the three other uploads take nothing from
    // its share.
    EXPECT_EQ(server.Store().Ghosts.BytesOf(sender.PlayerId()), server.Store().Ghosts.Find("ghost-1")->Bytes.size());
    // Whatever its owner sends under its id again changes nothing.
    EXPECT_EQ(Upload("huge", Honest()), Verdict::Fail);
}

TEST_F(GhostTransfer, AnAccountHasARateOfReplaysAndKeepsFilesUpToItsShare) {
    const TemporaryFolder data;
    engine::ManualClock clock;
    GhostDataPair ghost = Honest();
    ghost.GhostId = "ghost-1";
    Bytes file;
    GhostStorage::WriteToStream(file, ghost);
    // Requests go straight to Handle, without a network. The share is one byte less than two
    // files, so a second file of the same size no longer fits.
    server::Backend backend(data.Path(), InstalledDataFolder() / "content", clock,
                            {.VerificationsPerAccountPerHour = 3,
                             .VerificationsPerMinute = 4,
                             .GhostBytesPerAccount = 2 * file.size() - 1});
    // The request creates the account, so each device id gives a player of his own.
    const auto logIn = [&backend](const char* device) {
        return Serialization::Deserialize<PlayFabResult<LoginResult>>(
                   backend
                       .Handle({.Method = "POST",
                                .Path = "/hosted/VELLORA/LoginWithAndroidDeviceID",
                                .Body = fmt::format(R"({{"AndroidDeviceId": "{}", "CreateAccount": true}})", device)})
                       .Body)
            .value()
            .Result.value();
    };
    const LoginResult first = logIn("0123456789abcdef");
    const LoginResult second = logIn("fedcba9876543210");
    // The default nick is the player's made-up name and passes. "Al " is a wrong name, which makes
    // the run fail, and it is three letters shorter, which brings the file under the share that
    // ghost-2 exceeds by one byte.
    const auto upload = [&](const std::string& id, const std::string& nick = "Skier ", const LoginResult* player = {}) {
        player = player ? player : &first;
        ghost.GhostId = id;
        ghost.RaceData.PlayerInfo = {player->PlayFabId, nick + player->PlayFabId.substr(0, 4)};
        Bytes bytes;
        GhostStorage::WriteToStream(bytes, ghost);
        return backend
            .Handle({.Method = "POST",
                     .Path = "/ghost/" + id,
                     .Headers = {{"x-authorization", player->SessionTicket}},
                     .Body = std::string(AsText(bytes))})
            .Status;
    };
    EXPECT_EQ(upload("ghost-1"), 200);
    EXPECT_EQ(backend.Store.Ghosts.Find("ghost-1")->Status, Verdict::Success);
    EXPECT_EQ(upload("ghost-2"), 507);
    EXPECT_FALSE(backend.Store.Ghosts.Find("ghost-2"));
    // A refused upload costs no replay, and a failed one, whose file is not kept, costs one; a ghost sent again costs
    // none, but counts as an upload.
    EXPECT_EQ(upload("ghost-1"), 200);
    EXPECT_EQ(upload("other-1", "Al "), 200);
    // The account's three uploads are ghost-1, ghost-1 again and other-1. The refused ghost-2 was
    // not counted, so this is the fourth.
    EXPECT_EQ(upload("other-2", "Al "), 429);
    EXPECT_EQ(upload("ghost-1"), 429);
    EXPECT_EQ(backend.Store.Ghosts.Find("other-1")->Status, Verdict::Fail);

    // All players together have a rate of replays, and an upload that it turns away costs its account nothing.
    EXPECT_EQ(upload("second-1", "Skier ", &second), 200);
    EXPECT_EQ(upload("second-2", "Skier ", &second), 200);
    EXPECT_EQ(upload("second-3", "Skier ", &second), 429);
    clock.Advance(1min);
    // This is the second account's third upload in the hour. It would be the fourth, and be
    // refused, if the one turned away had counted.
    EXPECT_EQ(upload("second-3", "Skier ", &second), 200);
    EXPECT_EQ(backend.Store.Ghosts.Find("second-3")->Status, Verdict::Duplicate);
}

TEST_F(GhostTransfer, AnIdBelongsToItsFirstUpload) {
    const ErrorCapture errors;
    Upload("ghost-1", Honest());
    EXPECT_EQ(Upload("ghost-1", Honest()), Verdict::Success);
    // Upload would return the stored status of the first ghost and so hide the refusal, which
    // shows in the log instead.
    receiver.Backend().UploadGhost("ghost-1", Honest());
    receiver.Settle();
    EXPECT_THAT(errors.Lines(), ElementsAre(HasSubstr("Failed to upload ghost ghost-1")));
    EXPECT_EQ(server.Store().Ghosts.Find("ghost-1")->Account, sender.PlayerId());

    // The ghost goes out without the helper that would write the new id into it, so its file still
    // says "ghost-1".
    receiver.Backend().UploadGhost("impostor", Honest());
    receiver.Settle();
    EXPECT_FALSE(server.Store().Ghosts.Find("impostor")) << "its file claims to be ghost-1";
}

TEST_F(GhostTransfer, APendingVerdictStopsTheDownloadButAMissingOneDoesNot) {
    Upload("ghost-1", Honest());
    // Upload returns after the verdict has been reached, so the pending state has to be set by
    // hand.
    server.Store().Ghosts.SetStatus("ghost-1", Verdict::Pending);
    OpenLink("ghost-1");
    EXPECT_EQ(ShownPopup(), Popup::GhostVerifying);
    EXPECT_TRUE(server.Requests("/content/ghost/ghost-1").empty());

    server.Store().Ghosts.SetStatus("ghost-1", Verdict::Success);
    // The fault lasts for one request and so hits the question for the verdict. An answer that
    // cannot be read counts as no verdict, and the file is then fetched as usual.
    server.Inject("/ghost/ghost-1", Fault::Answer(200, "garbage"), 1);
    OpenLink("ghost-1");
    EXPECT_EQ(ShownPopup(), Popup::GhostDownloadFinished);
}

TEST_F(GhostTransfer, CancellingDropsTheOutcomeEvenWhenItHasAlreadyArrived) {
    Upload("ghost-1", Honest());
    Content().DownloadGhost("ghost-1");
    // No frame has run since the download began, so this cancels it under way.
    handler.CancelDownload();
    // The dropped outcome would have moved this pop-up on, so it stays until the test resets the
    // phase below.
    EXPECT_EQ(ShownPopup(), Popup::GhostDownloading);
    EXPECT_EQ(handler.DownloadedGhostPath(), "");

    receiver.Systems.SetGamePhase(Popup::Idle);
    OpenLink("ghost-1");
    // OpenLink has settled the device, so the outcome is already there when it is cancelled.
    handler.CancelDownload();
    EXPECT_EQ(ShownPopup(), Popup::Idle);

    // A cancelled download does not affect the next one.
    OpenLink("ghost-1");
    EXPECT_EQ(ShownPopup(), Popup::GhostDownloadFinished);
}

TEST_F(GhostTransfer, AnIdCannotLeaveItsPathSegmentOrTheDownloadFolder) {
    // Decoded, the id reads "../user/newsletter". It has to reach the server with its percent
    // signs intact, as one segment of the path.
    OpenLink("%2e%2e%2fuser%2fnewsletter");
    // The server decodes a path once.
    EXPECT_EQ(server.Requests("/ghost/%2e%2e%2fuser%2fnewsletter").size(), 2u);

    // The server would answer this path with a file, so the error below has to come from the id.
    server.Inject("/escaped", Fault::Answer(200, "bytes"));
    Content().DownloadGhost("../escaped");
    EXPECT_EQ(ShownPopup(), Popup::GhostDownloadError);
    // Seen from downloads/ghosts, "../escaped" would be this file.
    EXPECT_FALSE(std::filesystem::exists(receiver.Folders.AppData / "downloads" / "escaped"));
}

} // namespace
} // namespace vellora::test
