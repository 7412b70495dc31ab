/*
 * Checks what a game does when another player's ghost reaches it by link or by id. The fixture
 * lets the autopilot ski Firwood, saves the run in a sender's game and uploads it to the test
 * server, all before the test body starts. The tests then open a receiving game in a folder of its
 * own, start the download and follow the popups to a race, an error or nothing at all. The error
 * capture is in place before the sender starts, so the checks for an empty log cover the sender
 * too.
 */
#include "autopilot/Autopilot.h"
#include "framework/tracks/RaceTracks.h"
#include "framework/util/Formats.h"
#include "ghost/GhostStorage.h"
#include "journeys/Journey.h"
#include "progression/inventory/IInventoryManager.h"
#include "progression/profile/PlayerProfileManager.h"
#include "race/ghosts/GhostChallenger.h"
#include "race/ghosts/GhostData.h"
#include "race/online/GhostUploader.h"
#include "services/Services.h"
#include "support/ErrorCapture.h"

#include <gmock/gmock.h>

namespace vellora::test {
namespace {

using namespace Phases;

/// A run on Firwood of the autopilot's, which knows no premade one.
GhostDataPair SkiFirwood() {
    LoadedTrack track = LoadShippedTrack(InstalledDataFolder() / "content", "Firwood");
    // The points add up to 100. The same setup goes to the run, the pilot and the ghost, so the
    // ghost states the skis it was really skied on.
    const SkiSettings skis(33, 33, 34);
    Run run(track, skis);
    Autopilot pilot(track.Race(), skis);
    // Weather, version and config come from the track that was just loaded. A receiver whose
    // config differs refuses the ghost, as a test below shows.
    GhostDataPair ghost{
        "a-run", {{}, skis}, "Firwood", track.Race().Weather, track.Race().TrackVersion, track.Race().Config};
    // The pilot skis the run to its end here, and the recorded round is what gives the ghost its
    // result.
    ghost.RaceData.Round = run.Finish(pilot);
    return ghost;
}

/// A server that holds one run on Firwood, as another device has shared it, under the name of the sender.
class SharedGhostJourney : public testing::Test {
protected:
    // The sender's game lives just as long as this constructor. What the tests use afterwards is
    // the server's copy and the `ghost` member.
    SharedGhostJourney() {
        Journey sender(home.Path() / "sender", {.Server = &server});
        sender.EnterTrack("Firwood", Opponent::Offered);
        ghost = SkiFirwood();
        // The ghost has to belong to an account that the server knows, so it takes the id of the
        // sender's own player.
        ghost.RaceData.PlayerInfo.Id = sender.Host().PlayerRaceData().PlayerInfo.Id;
        // Looks like markup on purpose: the receiver has to show the name letter for letter, tags
        // included.
        ghost.RaceData.PlayerInfo.Nick = "<b>Ada</b>";
        server.Store().Accounts.SetDisplayName(ghost.RaceData.PlayerInfo.Id, ghost.RaceData.PlayerInfo.Nick);
        // The uploader is handed no ghost and takes the latest one, so the save has to come first.
        sender.Root().GhostManager->SaveGhostData(ghost);
        GhostUploader::UploadLatestGhost();
        sender.Step();
    }

    // Expects the popup of a finished download. It can be called from the menu or from a running
    // race, as both go through loading.
    void ExpectRaceAgainstIt(Journey& game) const {
        game.Tap("GhostReady/Race");
        game.WaitForPhase(MainMenu::Loading);
        game.WaitForPhase(MainMenu::Ingame);
        game.WaitForPhase(Race::PreRace);
        EXPECT_EQ(game.Host().GetTrack().TrackName, "Firwood");
        // The opponent is settled by the link, so the screen before the race offers no other.
        EXPECT_FALSE(game.IsShown("Opponent/Next"));
        game.Capture("pre-race-shared-ghost", 1.5);
        game.StartRace();
        EXPECT_EQ(game.Host().RacingGhost()->GhostId, ghost.GhostId);
        EXPECT_THAT(errors.Lines(), testing::IsEmpty());
    }

    // Starts at the download itself, with the bare id and without any link to parse.
    static void Download(Journey& game, const std::string& id) {
        game.Root().Services->Backend().ContentClient().DownloadGhost(id);
    }

    ErrorCapture errors;
    TemporaryFolder home;
    TestServer server;
    GhostDataPair ghost;
};

TEST_F(SharedGhostJourney, ALinkAtLaunchLeadsToARaceAgainstTheGhost) {
    Journey game(home.Path() / "receiver", {.Server = &server, .Link = "https://vellora.example/g/a-run"});
    game.WaitForPhase(Popup::GhostDownloadFinished);
    game.Capture("ghost-ready");
    EXPECT_EQ(game.TextOf("GhostReady/Name"), "<b>Ada</b>");
    EXPECT_EQ(game.TextOf("GhostReady/Result"), Util::RaceTimeString(ghost.Result().Time, true));
    // No race is running, so there is none to warn about.
    EXPECT_FALSE(game.IsShown("RaceWarning"));
    ExpectRaceAgainstIt(game);
}

TEST_F(SharedGhostJourney, ALinkDuringARaceCanBeDeclinedOrReplacesTheRace) {
    Journey game(home.Path() / "receiver", {.Server = &server});
    game.EnterTrack("Larchmeadow");
    game.StartRace();
    Download(game, "a-run");
    game.Tap("GhostReady/Cancel");
    // Declining does not resume the race by itself: it is still paused and goes on from the pause
    // menu.
    game.Tap("Pause/Resume");
    game.WaitForPhase(Race::CoreLoop);

    Download(game, "a-run");
    // This time a race would be lost by accepting, and the popup says so before the button is
    // tapped.
    game.WaitFor("RaceWarning");
    game.Capture("ghost-ready-in-race");
    ExpectRaceAgainstIt(game);
}

TEST_F(SharedGhostJourney, ABadLinkAndAGhostOfOtherRulesShowTheErrorAndAWayBack) {
    // The changed factor makes this game's rules differ from those stored in the ghost.
    Journey game(home.Path() / "receiver", {.Config = "respawnSpeedFactor = 0.33", .Server = &server});
    game.ReachMainMenu();
    // The first id fails because the server holds no such ghost, the second because of the rules.
    // Escape has to lead back to Idle after each, or the next download would start on top of an
    // open popup.
    for (const char* id : {"unknown", "a-run"}) {
        Download(game, id);
        game.WaitForPhase(Popup::GhostDownloadError);
        game.Capture("ghost-error");
        game.PressKey(engine::Key::Escape);
        game.WaitForPhase(Popup::Idle);
    }
    // Set directly, with no download behind it, so the popup stays until it is cancelled.
    game.Root().SetGamePhase(Popup::GhostVerifying);
    game.Capture("ghost-verifying");
    game.Tap("GhostDownload/Cancel");
    // The menu must still work after all the popups.
    game.SelectTrack("Firwood");
}

TEST_F(SharedGhostJourney, ALinkLeavesANewPolicyToBeAnswered) {
    Journey game(home.Path() / "receiver", {.Server = &server});
    game.ReachMainMenu();
    game.Root().SetGamePhase(Account::NewPolicy);
    game.WaitForPhase(Account::NewPolicy);
    Download(game, "a-run");
    // That nothing appears can't be waited for as an event, so the test gives the download ample
    // time and then looks.
    game.Wait(5);
    // The popup and the account screen are phases side by side, so both checks can hold at once:
    // no popup has opened, and the policy is still there.
    EXPECT_TRUE(game.Root().IsCurrentPhase(Popup::Idle));
    EXPECT_TRUE(game.Root().IsCurrentPhase(Account::NewPolicy));
}

TEST_F(SharedGhostJourney, AfterALogoutOrADeletionALinkLeadsNowhereAndNothingIsSavedAgain) {
    using Flow = std::tuple<const char*, GamePhase, GamePhase>;
    // Each round has its own folder: a registered member logs out, and a guest deletes the
    // account.
    for (const auto& [device, action, outcome] :
         {Flow{"member", Account::Logout, Account::LoggedOut}, Flow{"guest", Account::Delete, Account::Deleted}}) {
        // Both rounds run the same lines, so a failure has to name its device.
        SCOPED_TRACE(device);
        std::string id;
        {
            Journey game(home.Path() / device, {.Server = &server});
            game.ReachMainMenu();
            game.Tap("MainMenu/OpenAccount");
            game.WaitForPhase(Account::Main);
            // The member has to register first and return to the account page, where the button
            // for the action is.
            if (action == Account::Logout) {
                game.Tap("Register");
                game.TypeInto("Name", "Ida");
                game.TypeInto("Email", "ida@example.org");
                game.TypeInto("Password", "powder day");
                game.Tap("Confirm");
                game.WaitForPhase(Account::Registered);
                game.Tap("OK");
                game.WaitForPhase(Account::Main);
            }
            PlayerProfileManager& profiles = *game.Root().PlayerProfileManager;
            // Read after any registration, so it is the id of the account that is about to be
            // left.
            id = profiles.Profile().MetaData.Id;
            // A mark other than zero, saved while the account is still in use. Finding 0 in the
            // next game shows that the old profile is gone.
            profiles.Profile().SkillPointsCasual = 77;
            profiles.TrySaveProfile();
            // The phase's name is also the name of its button.
            game.Tap(action.Name);
            game.WaitForPhase(action);
            game.Tap("Confirm");
            game.WaitForPhase(outcome);

            Download(game, "a-run");
            game.Wait(5);
            EXPECT_TRUE(game.Root().IsCurrentPhase(Popup::Idle));
            EXPECT_TRUE(game.Root().IsCurrentPhase(outcome));
            // Saving and earning are both tried after the account is left. Neither may bring files
            // back, or the next start would find 77 points or 50 shards.
            profiles.TrySaveProfile();
            game.Root().InventoryManager->ClaimReward(RewardShard{.Shards = 50});
            game.Wait(1);
            EXPECT_FALSE(std::filesystem::exists(game.GetWorld().Use<engine::Folders>().AppData / "inventory"));
        }
        // Opens the same folder once the first game has closed, so it sees just what was left on
        // disk.
        Journey next(home.Path() / device, {.Server = &server});
        next.ReachMainMenu();
        EXPECT_NE(next.Root().PlayerProfileManager->Profile().MetaData.Id, id);
        EXPECT_EQ(next.Root().PlayerProfileManager->Profile().SkillPointsCasual, 0u);
        EXPECT_EQ(next.Root().InventoryManager->Shards(), 0);
    }
}

} // namespace
} // namespace vellora::test
