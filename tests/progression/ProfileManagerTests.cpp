/*
 * Runs one or two devices against one test server and checks which copy of a player's profile
 * survives. A save writes the profile on the device and uploads it; a recovery logs in to an
 * existing account, reads its profile and merges it with the device's. Uploads are therefore held
 * back until the account's profile has been read. Several tests mark a profile with a number of
 * skill points and then look for that number in the server's copy. The others cover damaged
 * copies, races, abandoned bookings and logging out.
 */
#include "ProgressionDevice.h"
#include "base/Bytes.h"
#include "base/Files.h"
#include "progression/customization/DefaultPlayerLoadout.h"
#include "progression/profile/PlayerProfileEncoder.h"
#include "progression/rewards/RaceRewardHandler.h"
#include "support/ErrorCapture.h"

namespace vellora::test {
namespace {

using testing::ElementsAre;

class ProfileManager : public ProgressionTest {
protected:
    static constexpr const char* Email = "racer@example.com";
    static constexpr const char* Password = "Powder-day-42";

    PlayerProfile StoredOnServer(const std::string& player) {
        server::PlayerData& data = server.Store().PlayerData;
        const std::string text = data.Download(data.Files(player).at("PlayerProfile")).value();
        return PlayerProfileEncoder::FromJsonToPlayerData<PlayerProfile>(text);
    }

    static void Promote(ProgressionDevice& run) {
        run.Backend().Authentication().PromoteAccountWithEmail(Email, Password, "Racer", true, {});
        run.Settle();
        ASSERT_TRUE(run.Profiles.IsPlayerPromoted());
    }

    // The callback writes to a local variable, so the answer has to arrive within Settle, before
    // the function returns.
    static void Recover(ProgressionDevice& run) {
        ServiceResponse response;
        run.Backend().Authentication().RecoverAccountWithEmail(Email, Password,
                                                               [&](const auto& result) { response = result; });
        run.Settle();
        ASSERT_TRUE(response.Success);
    }

    static void Earn(ProgressionDevice& run, RaceResult result, int trophies, int freeTier, std::uint32_t shards) {
        run.Profiles.GetCurrentSeasonPass()->ClaimedFreeTier = freeTier;
        run.Profiles.AddRaceProgression({.Trackname = "Firwood",
                                         .Result = result,
                                         .RaceRewards = {{RewardTrophy{trophies}}, {RewardShard{shards}}}});
        run.Settle();
    }

    static void SaveSkillPoints(ProgressionDevice& run, std::uint32_t points) {
        run.Profile().SkillPointsCasual = points;
        run.Profiles.TrySaveProfile();
    }

    // A second device needs a home of its own: the two share the server and the clock, but no
    // files.
    TemporaryFolder otherHome;
};

TEST_F(ProfileManager, ARecoveryKeepsTheBestOfBothDevices) {
    const std::string helmet = "d8a497c5-2634-58e5-a646-299cca1ac869";
    ProgressionDevice a(otherHome.Path(), server, clock);
    a.Launch();
    Earn(a, {{61'200}}, 40, 2, 100);
    Promote(a);
    ProgressionDevice& b = Relaunch();
    b.Inventory.ClaimReward(RewardCustomization{helmet});
    // This device is worse in race result and trophies but better in tier and shards, so neither
    // profile can simply replace the other.
    Earn(b, {{55'000}, 1}, 35, 3, 130);
    ASSERT_NE(a.PlayerId(), b.PlayerId());

    int reloads = 0;
    const Connection listener = b.Profiles.OnPlayerReloaded.Subscribe([&reloads] { ++reloads; });
    Recover(b);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(b.Profiles.GetPlayerDisplayName(), "Racer");
    b.Profiles.TrySaveProfile();
    b.Settle();
    for (PlayerProfile profile : {b.Profile(), StoredOnServer(a.PlayerId())}) {
        EXPECT_EQ(profile.GetProfileDataForTrack("Firwood").PersonalBest, RaceResult{{61'200}});
        // The best of each pair is kept: 40 of 40 and 35 trophies, tier 3 of 2 and 3.
        EXPECT_THAT(profile.Seasons, ElementsAre(PlayerSeasonPass{b.Seasons.SeasonID(), 40, -1, 3, -1}));
    }
    // The balances are not added up: 130 is the larger of 100 and 130, where a sum would be 230.
    EXPECT_EQ(b.Inventory.Shards(), 130);
    EXPECT_EQ(server.Store().Economy.Shards(a.PlayerId()), 130);
    EXPECT_THAT(server.Store().Economy.Items(a.PlayerId()), ElementsAre(helmet));
}

TEST_F(ProfileManager, AfterAFailedDownloadNothingIsUploadedUntilARecoveryHasReadTheProfile) {
    SaveSkillPoints(Relaunch(), 50);
    Promote(*device);
    const std::string player = device->PlayerId();

    ProgressionDevice other(otherHome.Path(), server, clock);
    other.Launch();
    server.Inject("/GetFiles", Fault::Answer(500));
    // The recovery succeeds although the profile could not be read, which is the state in which
    // the save of 1 must not be uploaded.
    Recover(other);
    SaveSkillPoints(other, 1);
    other.Settle();
    SaveSkillPoints(Relaunch(), 2);
    device->Settle();
    EXPECT_EQ(StoredOnServer(player).SkillPointsCasual, 50u);

    server.Release();
    Recover(other);
    // The sum shows that the profile was read: 50 + 1 = 51, whereas the device's own 1 would give
    // 2.
    SaveSkillPoints(other, other.Profile().SkillPointsCasual + 1);
    other.Settle();
    EXPECT_EQ(StoredOnServer(player).SkillPointsCasual, 51u);
}

// A recovery logs in to the other account before it has read that account's profile: a save in between must not
// replace that profile with the device's.
TEST_F(ProfileManager, NoSaveReachesARecoveredAccountBeforeItsProfileHasBeenRead) {
    ProgressionDevice a(otherHome.Path(), server, clock);
    a.Launch();
    SaveSkillPoints(a, 50);
    Promote(a);
    ProgressionDevice& b = Relaunch();
    SaveSkillPoints(b, 7);
    b.Settle();

    // Makes the recovery fail at the linking step, before it has read the profile; the save of 8
    // that follows must not reach the account.
    server.Inject("/LinkAndroidDeviceID", Fault::Answer(500), 1);
    ServiceResponse response;
    b.Backend().Authentication().RecoverAccountWithEmail(Email, Password,
                                                         [&](const auto& result) { response = result; });
    b.Settle();
    ASSERT_FALSE(response.Success);
    SaveSkillPoints(b, 8);
    b.Settle();
    EXPECT_EQ(StoredOnServer(a.PlayerId()).SkillPointsCasual, 50u);

    server.Inject("/LinkAndroidDeviceID", Fault::Hold());
    b.Backend().Authentication().RecoverAccountWithEmail(Email, Password, {});
    ASSERT_TRUE(b.RunUntil([this] { return server.HeldCount() == 1; }));
    SaveSkillPoints(b, 9);
    // The recovery cannot finish while its request is held, so the test steps a fixed number of
    // frames, which gives a wrong upload of the 9 the time to show.
    for (int frame = 0; frame < 100; ++frame) {
        b.Step();
    }
    server.Release();
    b.Settle();
    EXPECT_EQ(b.Profile().SkillPointsCasual, 50u);
    b.Profiles.TrySaveProfile();
    b.Settle();
    EXPECT_EQ(StoredOnServer(a.PlayerId()).SkillPointsCasual, 50u);
}

TEST_F(ProfileManager, UploadsTakeTurnsAndTheNewestLandsLast) {
    ProgressionDevice& run = Relaunch();
    const std::size_t before = server.Requests("/InitiateFileUploads").size();
    // Falling numbers tell the newest from the largest. The first save starts an upload, the
    // second is superseded while it waits, and the third goes out last: two uploads for three
    // saves, ending at 1.
    for (const std::uint32_t points : {3, 2, 1}) {
        SaveSkillPoints(run, points);
    }
    run.Settle();
    EXPECT_EQ(server.Requests("/InitiateFileUploads").size(), before + 2);
    EXPECT_EQ(StoredOnServer(run.PlayerId()).SkillPointsCasual, 1u);
}

TEST_F(ProfileManager, ADamagedCopyIsReplacedByTheOtherOne) {
    SaveSkillPoints(Relaunch(), 7);
    device->Settle();
    const ErrorCapture errors;
    // Restart does not launch, so the text can be torn before the device reads it. The 7 then
    // comes from the server.
    Restart().Preferences.SetString("PlayerProfile", "torn");
    device->Launch();
    EXPECT_EQ(device->Profile().SkillPointsCasual, 7u);
    EXPECT_EQ(AsText(ReadFile(device->Folders.Settings / "PlayerProfile.damaged").value()), "torn");

    // Now the other way round: the server's copy is torn and the device's has to replace it at the
    // next start.
    device->TestDevice::Await(device->Api().UploadFile("PlayerProfile", "torn"));
    EXPECT_EQ(StoredOnServer(Relaunch().PlayerId()).SkillPointsCasual, 7u);
    EXPECT_EQ(errors.Lines().size(), 2u);
}

TEST_F(ProfileManager, TheAccountsNameOutlastsStartsThatCannotAskForIt) {
    Promote(Relaunch());
    device->Profile().Challengers.BeatenGhostChallengers = {"ghost"};
    device->Profile().Loadout->SuitGUID = " ";
    device->Localization.SelectLocale("de");
    device->Profiles.TrySaveProfile();
    device->Settle();
    const PlayerMetaData metaData = device->Profile().MetaData;
    const auto expectIntact = [&](ProgressionDevice& run) {
        EXPECT_EQ(run.Profile().MetaData, metaData);
        EXPECT_THAT(run.Profile().Challengers.BeatenGhostChallengers, ElementsAre("ghost"));
        EXPECT_EQ(run.Profile().Loadout, DefaultPlayerLoadout::Read(run.Folders.Content()));
    };

    // The request for the account's data fails, so the values have to come from the saved profile.
    server.Inject("/GetPlayerCombinedInfo", Fault::Answer(500));
    expectIntact(Relaunch());
    EXPECT_TRUE(device->Profile().SubscribedToNewsletter);
    EXPECT_EQ(device->Localization.SelectedLocale().Code, "de");
    expectIntact(RelaunchOffline());
}

TEST_F(ProfileManager, AWorseRaceKeepsTheBestButStillStampsTheDay) {
    ProgressionDevice& run = Relaunch();
    const auto isFirstOfTheDay = [&] { return RaceRewardHandler::IsFirstWinOfTheDay(run.Profile(), clock); };
    run.Profiles.AddRaceProgression({.OwnGhostId = "best",
                                     .Trackname = "A",
                                     .Result = {{60'000}},
                                     .RaceRewards = {{RewardQuickplaySkillpoints{3}}}});
    EXPECT_FALSE(isFirstOfTheDay());
    clock.Advance(std::chrono::hours(12));
    EXPECT_TRUE(isFirstOfTheDay());
    // This result is worse, so the ghost id stays, but the rewards and the day's stamp still
    // count. The empty reward in the list adds nothing.
    run.Profiles.AddRaceProgression({.OwnGhostId = "worse",
                                     .Trackname = "A",
                                     .Result = {{50'000}, 1},
                                     .RaceRewards = {{RewardQuickplaySkillpoints{4}}, {}}});
    EXPECT_FALSE(isFirstOfTheDay());
    EXPECT_EQ(run.Profile().GetProfileDataForTrack("A").GhostId, "best");

    const Progression& progression = run.Managers.Progression;
    EXPECT_FALSE(progression.LastRaceProgression()->IsNewBestTime);
    // The last race went from 3 to 3 + 4 = 7. Counting from index 0 takes in both races, 0 to 7,
    // and index 2 lies past the two that exist.
    EXPECT_EQ(progression.GetLastProgression().SkillpointsQuickplay, (BeforeAndAfter<std::uint32_t>{3, 7}));
    EXPECT_EQ(progression.GetFromToLatest(0)->SkillpointsQuickplay, (BeforeAndAfter<std::uint32_t>{0, 7}));
    EXPECT_FALSE(progression.GetFromToLatest(2));
}

/// A step that throws in the middle of a booking, as a broken invariant does.
TEST_F(ProfileManager, AnAbandonedBookingLeavesTheBooksAsTheyWere) {
    ProgressionDevice& run = Relaunch();
    const std::string helmet = "d8a497c5-2634-58e5-a646-299cca1ac869";
    const ErrorCapture errors;
    // The exception destroys the transaction before any commit, which is what takes the steps
    // back. Inside the block they already show: 70 shards and the owned helmet.
    EXPECT_THROW(
        {
            PlayerProfileManager::BookingTransaction booking(run.Profiles);
            run.Profiles.AddRaceProgression(
                {.OwnGhostId = "ghost",
                 .Trackname = "A",
                 .Result = {{60'000}},
                 .RaceRewards = {{RewardQuickplaySkillpoints{3}}, {RewardShard{70}}, {RewardCustomization{helmet}}}});
            run.Inventory.ClaimReward(RewardCustomization{helmet});
            EXPECT_EQ(run.Inventory.Shards(), 70);
            EXPECT_TRUE(run.Inventory.GetInventoryItem(helmet)->Owned);
            throw std::logic_error("a broken invariant");
        },
        std::logic_error);
    EXPECT_THAT(errors.Lines(), ElementsAre(testing::HasSubstr("abandoned")));
    const auto expectAsBefore = [&](ProgressionDevice& at) {
        EXPECT_EQ(at.Inventory.Shards(), 0);
        EXPECT_FALSE(at.Inventory.GetInventoryItem(helmet)->Owned);
        EXPECT_EQ(at.Profile().SkillPointsCasual, 0u);
        EXPECT_FALSE(at.Profile().GetProfileDataForTrack("A").PersonalBest.IsValid());
    };
    // Gives a claim wrongly left in the queue the chance to be posted, so that the check for no
    // requests means something.
    run.Settle();
    expectAsBefore(run);
    EXPECT_THAT(server.Requests("/inventory/claim"), testing::IsEmpty());
    expectAsBefore(Relaunch());

    // Relaunch has replaced the device that run refers to, so from here on the test uses device.
    device->Profiles.AddReward({RewardShard{5}});
    device->Settle();
    EXPECT_EQ(Relaunch().Inventory.Shards(), 5) << "the next booking is booked";
}

TEST_F(ProfileManager, LoggingOutLeavesNothingOnTheDevice) {
    ProgressionDevice& run = Relaunch();
    ASSERT_FALSE(WriteFileAtomically(run.Folders.AppData / "folder" / "ghost", "bytes"));
    run.Backend().Authentication().LogoutPlayer({});
    run.Settle();
    EXPECT_TRUE(std::filesystem::is_empty(run.Folders.AppData));
    // Opens the preferences anew, so the file is checked and not the values in memory.
    EXPECT_FALSE(engine::Preferences(run.Folders.Settings / "preferences").HasKey("PlayerProfile"));
}

} // namespace
} // namespace vellora::test
