/*
 * Races for rewards and checks that the profile, the inventory, the server and the results screen
 * agree afterwards, also when booking the race is interrupted. The rewards tests win against a
 * made-up slow ghost, then start a second game on the same home folder and server to see what was
 * saved. A last test checks the adverts beside the track when the remote catalogue cannot be had.
 */
#include "engine/render/gpu/Material.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "journeys/Journey.h"
#include "presentation/adverts/Ads.h"
#include "presentation/adverts/AdsSurface.h"
#include "progression/content/LoadablesManager.h"
#include "progression/inventory/IInventoryManager.h"
#include "progression/profile/PlayerProfileManager.h"
#include "progression/rewards/RaceRewardHandler.h"
#include "progression/rewards/RaceRewardsTracker.h"
#include "progression/seasons/SeasonManager.h"
#include "race/RaceHandler.h"
#include "race/ghosts/GhostData.h"
#include "services/analytics/AnalyticsLog.h"
#include "services/analytics/AnalyticsManager.h"
#include "support/ErrorCapture.h"

#include <gmock/gmock.h>

namespace vellora::test {
namespace {

using namespace Phases;

class ProgressionJourney : public testing::Test {
protected:
    /// Races a ghost that stands at the start and claims to have taken ten minutes. Gives the race rewards' sources.
    static std::vector<std::string> BeatTheSnail(Journey& game) {
        // Only what the race needs is filled in. The time is in milliseconds: 600'000 is ten
        // minutes, which any normal run beats.
        GhostDataPair snail{.GhostId = "snail"};
        snail.RaceData.SkiSettings = SkiSettings(SkiSettings::Preset::ALLROUND);
        snail.RaceData.Round.Result.Time = {600'000};
        // Set before the race starts, so that the race is run against this ghost.
        game.Host().GhostData = std::make_shared<GhostDataPair>(snail);
        game.Host().GetRaceHandler().StartRace(false);
        game.WaitForPhase(Race::CoreLoop);
        game.SkiToFinish();
        // Leaves time after the finish for the rewards to be booked before they are read.
        game.Wait(3);
        std::vector<std::string> sources;
        for (const RewardWithSource& reward : game.GetWorld().Use<RaceRewardsTracker>().GetRewardsSinceLastRace()) {
            // Other sources of rewards are left out. The order of booking is kept, which a test
            // below relies on.
            if (reward.Source.Key().starts_with("Reward: ")) {
                sources.push_back(reward.Source.Key());
            }
        }
        return sources;
    }

    /// The lines of the game's log; the console also shows some of them as they were written.
    static std::vector<std::string> LogLines(const ErrorCapture& errors) {
        std::vector<std::string> lines;
        // A line of the log has its level and category in brackets side by side, as in "[ERROR]
        // [Default]". Without this filter, an error that the console repeats would be counted
        // twice.
        std::ranges::copy_if(errors.Lines(), std::back_inserter(lines),
                             [](const std::string& line) { return line.find("] [") != std::string::npos; });
        return lines;
    }

    TemporaryFolder home;
    TestServer server;
};

TEST_F(ProgressionJourney, ARacePaysItsMedalsAndItsFirstWinOnce) {
    // Covers both games, so the check at the end speaks for the second start too.
    const ErrorCapture errors;
    RaceResult best;
    std::int32_t shards = 0;
    {
        Journey game(home.Path(), {.Server = &server});
        game.EnterTrack("Larchmeadow");
        EXPECT_EQ(game.Parts().StartupComponents.size(), 9u);
        PlayerProfileManager& profiles = *game.Root().PlayerProfileManager;
        TrackSkiSettings& ski = profiles.Profile().GetProfileDataForTrack("Larchmeadow").TrackSkiSettings;
        // Selects the third setting and fills it in one go, keeping a copy. The ghost has other
        // settings, so the race's record shows below whether the player's own were used.
        const SkiSettings tuning = ski.Settings[ski.CurrentSettingIndex = 2] = {34, 33, 33, "Mine"};
        game.Root().AnalyticsManager->SetIsEnabled(true);
        std::vector<std::string> events;
        const Connection listener = game.GetWorld().Use<AnalyticsLog>().OnCollected.Subscribe(
            [&events](std::string_view name, const EventParameters&) { events.emplace_back(name); });

        const std::vector<std::string> sources = BeatTheSnail(game);
        // The medals depend on how well the run went, so others may come on top. Bronze is checked
        // again on its own because a superset would also accept it twice.
        EXPECT_THAT(sources, testing::IsSupersetOf({"Reward: Bronze", "Reward: Challenger First", "Reward: Win"}));
        EXPECT_THAT(sources, testing::Contains("Reward: Bronze").Times(1));
        EXPECT_THAT(events, testing::Contains("tierUp").Times(1));

        const RaceGameData& record = game.Host().PlayerRaceData();
        EXPECT_EQ(record.SkiSettings, tuning);
        EXPECT_EQ(record.PlayerInfo, (PlayerInfo{profiles.Profile().MetaData.Id, profiles.GetPlayerDisplayName(),
                                                 SkierBodyType::Male, profiles.Profile().Loadout}));
        best = record.Round.Result;
        shards = game.Root().InventoryManager->Shards();
        EXPECT_GT(shards, 0);
        // The server must have booked the same sum as the game shows.
        EXPECT_EQ(server.Store().Economy.Shards(record.PlayerInfo.Id), shards);
    }
    // The first game has ended, so the record, the ghost's id and the balance now come from the
    // folder and the server.
    Journey game(home.Path(), {.Server = &server});
    game.EnterTrack("Larchmeadow");
    const TrackProfileData track = game.Root().PlayerProfileManager->Profile().GetProfileDataForTrack("Larchmeadow");
    EXPECT_EQ(track.PersonalBest, best);
    EXPECT_FALSE(track.GhostId.empty());
    EXPECT_EQ(game.Root().InventoryManager->Shards(), shards);
    // The exact list: a second win still pays, but neither the medal nor the first win is paid
    // again.
    EXPECT_THAT(BeatTheSnail(game), testing::ElementsAre("Reward: Challenger Again", "Reward: Win"));
    EXPECT_THAT(errors.Lines(), testing::IsEmpty());
}

/// A listener with a broken invariant throws while the race is being booked, after its shards were claimed.
TEST_F(ProgressionJourney, AThrowWhileBookingTheRaceLeavesTheBooksAndStillShowsTheResults) {
    const ErrorCapture errors;
    std::string playerId;
    {
        Journey game(home.Path(), {.Server = &server});
        game.EnterTrack("Larchmeadow");
        PlayerProfileManager& profiles = *game.Root().PlayerProfileManager;
        playerId = profiles.Profile().MetaData.Id;
        // Taken before the race, to show below that the abandoned booking left no trace in them.
        const std::int32_t trophies = profiles.CurrentSeasonTrophies();
        const std::uint32_t skillPoints = profiles.Profile().SkillPointsCasual;
        int shardBookings = 0;
        // Throws as soon as the shards change, in the middle of the booking. The count proves that
        // the listener was reached, and only once; without it the test could pass with nothing
        // thrown.
        const Connection broken = profiles.OnShardsChanged.Subscribe([&](std::int32_t, std::int32_t) {
            ++shardBookings;
            throw std::logic_error("a broken invariant");
        });

        BeatTheSnail(game);
        EXPECT_EQ(shardBookings, 1);
        // Despite the exception, the race has to reach its finished phase, or the player would be
        // stuck without results.
        game.WaitForPhase(Race::RaceFinished);
        EXPECT_EQ(game.Host().Status(), SimulationStatus::Finished);
        EXPECT_THAT(
            LogLines(errors),
            testing::ElementsAre(testing::HasSubstr("[ERROR] [Default] A booking was abandoned"),
                                 testing::EndsWith("[Host] Exception in booking the race: a broken invariant")));
        // The shards had been added when the listener threw, so a balance of 0 means that they
        // were taken back.
        EXPECT_EQ(game.Root().InventoryManager->Shards(), 0);
        EXPECT_EQ(profiles.CurrentSeasonTrophies(), trophies);
        EXPECT_EQ(profiles.Profile().SkillPointsCasual, skillPoints);
        EXPECT_FALSE(profiles.Profile().GetProfileDataForTrack("Larchmeadow").PersonalBest.IsValid());
        game.ReadResults();
    }
    // The claim must not reach the server either, or its balance would differ from the game's.
    EXPECT_THAT(server.Requests("/inventory/claim"), testing::IsEmpty());
    EXPECT_EQ(server.Store().Economy.Shards(playerId), 0);
    // The throwing listener went with the first game. This start shows that no half-finished
    // booking was saved to be taken up later.
    Journey game(home.Path(), {.Server = &server});
    game.EnterTrack("Larchmeadow");
    EXPECT_EQ(game.Root().InventoryManager->Shards(), 0);
    EXPECT_FALSE(
        game.Root().PlayerProfileManager->Profile().GetProfileDataForTrack("Larchmeadow").PersonalBest.IsValid());
    // The capture spans both games, so these are the same two lines as above.
    EXPECT_EQ(LogLines(errors).size(), 2u) << "nothing more goes wrong after it";
}

TEST_F(ProgressionJourney, TheBoardsShowTheTracksAdvertsWithoutTheRemoteContent) {
    // Injected before the game starts, so that it never gets the catalogue from this server.
    server.Inject("/catalog.json", Fault::Answer(404));
    Journey game(home.Path(), {.Drawing = true, .Server = &server});
    game.EnterTrack("Larchmeadow");
    // Makes sure of the premise: with the remote content connected, the adverts would prove
    // nothing.
    EXPECT_FALSE(game.Root().LoadablesManager->IsConnected());
    engine::SceneObject& board = *game.Host().Object().Root().Find("Advert");
    // Fatal, because the next check dereferences the advert.
    ASSERT_TRUE(Ads::GetTrackAd(AdsCategory::Title, 0));
    EXPECT_EQ(board.Get<engine::MeshRenderer>()->GetMaterial()->GetTexture("_BaseMap"),
              Ads::GetTrackAd(AdsCategory::Title, 0)->Texture);
    // Indexes wrap round at both ends: -1 and 6 are seven apart and name the same advert.
    EXPECT_EQ(Ads::GetTrackAd(AdsCategory::Piste, -1), Ads::GetTrackAd(AdsCategory::Piste, 6));
    game.StartRace();
    // Stops 48 m before the first checkpoint, wherever the start is: with the gate at 150 m and
    // the skier at 10 m, that is 150 - 10 - 48 = 92 m to ski.
    game.SkiFor((game.Host().GetTrack().Checkpoints.front() - game.Skier().SplineDistanceMeter).Float() - 48);
    game.Capture("adverts");
}

} // namespace
} // namespace vellora::test
