/*
 * Checks the season's tiers, rewards and end, and the news that open a pop-up in the main menu.
 * The tier arithmetic runs on a small hand-made season; the rest launches whole devices against a
 * test server on a clock that the test moves. Launching again keeps the home folder, so the tests
 * can tell cached data from fetched data. Faults and stops of the server show what happens until
 * the login succeeds.
 */
#include "ProgressionDevice.h"
#include "framework/phases/Phases.h"

#include <set>

namespace vellora::test {
namespace {

using namespace std::chrono_literals;

TEST(Season, APlayerIsInTheTierWhoseGoalComesNext) {
    // The goals add up: the tiers end at 10, 30 and 60 trophies. Exactly 10 therefore is already
    // tier 1, while 60 and more stay in the last tier, 2.
    const Season season{.SeasonTiers = {{10}, {20}, {30}}};
    for (const auto& [trophies, tier] : {std::pair(0, 0), {9, 0}, {10, 1}, {59, 2}, {60, 2}}) {
        EXPECT_EQ(season.GetTier(trophies), tier) << trophies;
    }
    EXPECT_EQ(season.GetTierTotalTrophySpan(2), std::pair(30, 60));
    EXPECT_EQ(season.CalcTierInfo(15), (Season::TierInfo{10, 30, 1}));
    // Beyond the last goal both bounds are the total of 60 instead of the last tier's 30 and 60.
    // Without tiers the index is -1.
    EXPECT_EQ(season.CalcTierInfo(75), (Season::TierInfo{60, 60, 2}));
    EXPECT_EQ(Season().CalcTierInfo(5), (Season::TierInfo{0, 0, -1}));
    EXPECT_EQ(season.GetRarityForTier(9), TierRarity::Bronze);
    EXPECT_EQ(season.GetRarityForTier(10), TierRarity::Silver);
    EXPECT_EQ(season.GetRarityForTier(20), TierRarity::Gold);
}

using Seasons = ProgressionTest;

TEST_F(Seasons, TheShippedSeasonCanBeClaimedToItsEndAndGivesEveryRewardItemOnce) {
    const Season& season = *Relaunch().Seasons.GetSeason();
    // Gold begins at tier index 20, which exists only from 21 tiers on.
    EXPECT_GE(season.SeasonTiers.size(), 21u);
    // A multiset, so that an item given twice does not equal the one locked item.
    std::multiset<std::string> given;
    for (const SeasonTier& tier : season.SeasonTiers) {
        EXPECT_GT(tier.TrophiesToUnlock, 0);
        for (const Reward& reward : {tier.FreeReward.value(), tier.PassReward.value()}) {
            if (const auto* item = std::get_if<RewardCustomization>(&reward)) {
                given.insert(item->Item);
            } else {
                EXPECT_GT(std::get<RewardShard>(reward).Shards, 0u);
            }
        }
    }
    std::multiset<std::string> locked;
    for (const auto& item : device->Inventory.GetAll()) {
        if (item->Locked) {
            locked.insert(item->Id());
        }
    }
    EXPECT_EQ(given, locked);
}

TEST_F(Seasons, TheSeasonEndsAtTheSameMomentInEveryTimeZone) {
    const engine::DateTime end = engine::FromCivil({2024, 2, 1});
    server.SetTitleData("current-season-expiration", "2024-02-01T00:00:00+00:00");
    for (const auto offset : {-8h, 9h}) {
        clock.SetUtcOffset(offset);
        // The second pass moves the clock back to before the end, because the first left it at the
        // end.
        clock.Set(end - 100h);
        ProgressionDevice& run = Relaunch();
        for (const auto& [left, texts] :
             {std::pair<engine::TimeSpan, const char*>(77h + 10min, "3d 5h|3d|3d 5h 10m 0s"),
              {1h + 1s, "1h 0m|1h|0d 1h 0m 1s"},
              {61s, "1m 1s|1m|0d 0h 1m 1s"},
              {500ms, "0s|0s|0d 0h 0m 0s"},
              {0s, "||"}}) {
            clock.Set(end - left);
            EXPECT_EQ(run.Seasons.GetRemainingTimeString() + "|" + run.Seasons.GetRemainingTimeShortString() + "|" +
                          run.Seasons.GetRemainingTimeLongString(),
                      texts);
        }
        run.Profiles.AddReward({RewardTrophy{5}});
        EXPECT_EQ(run.Profiles.CurrentSeasonTrophies(), 0);
        EXPECT_EQ(run.Seasons.GetMaxTier(), -1);
    }
}

TEST_F(Seasons, AnOfflineStartUsesTheCacheFetchesAfterTheLoginAndStillReportsATierOnce) {
    const engine::DateTime cachedEnd = Relaunch().Seasons.SeasonExpiration();
    ProgressionDevice& run = RelaunchOffline();
    EXPECT_EQ(run.Seasons.SeasonExpiration(), cachedEnd);

    // Changed while the server is down, so the new end can only come from a request after the
    // login.
    server.SetTitleData("current-season-expiration", "2030-01-01T00:00:00Z");
    server.Start();
    run.Reconnect();
    EXPECT_EQ(run.Seasons.SeasonExpiration(), engine::FromCivil({2030, 1, 1}));
    int tierUps = 0;
    const Connection listener = run.Seasons.OnNewTierUnlocked.Subscribe([&tierUps] { ++tierUps; });
    // The first race stops one trophy short of the goal, the second reaches it and the third adds
    // one within the next tier, so only the second may report.
    for (const int trophies : {run.Seasons.GetTierTrophiesGoal(0) - 1, 1, 1}) {
        run.Profiles.AddRaceProgression({.RaceRewards = {{RewardTrophy{trophies}}}});
    }
    EXPECT_EQ(tierUps, 1);
    EXPECT_EQ(run.Seasons.GetCurrentTier(), 1);
}

TEST_F(Seasons, ADeviceThatWasNeverToldOfASeasonPlaysTheFallbackForTwoWeeks) {
    server.Inject("/GetTitleData", Fault::Answer(500));
    EXPECT_FALSE(Relaunch().Seasons.IsSeasonActive());
    // The fallback's length must not shift with the local time zone.
    clock.SetUtcOffset(-5h);
    EXPECT_EQ(RelaunchOffline().Seasons.GetRemainingTimeString(), "14d 0h");
    EXPECT_TRUE(device->Seasons.CurrentSeasonPlayed());
}

class News : public ProgressionTest {
protected:
    // A negative age dates the item in the future.
    void Publish(const std::string& id, engine::TimeSpan age) {
        server.Backend().Title.News.push_back({.Id = id, .Timestamp = clock.UtcNow() - age});
    }

    Newsfeed& Listen(ProgressionDevice& run) {
        popUps = 0;
        // Detach keeps the subscription when the returned connection goes, so the counter has to
        // be a member and not a local. Subscribing before Initialize lets an event of the first
        // load count too.
        run.Managers.News.OnUnreadNews.Subscribe([this] { ++popUps; }).Detach();
        run.Managers.News.Initialize();
        run.Settle();
        return run.Managers.News;
    }

    void OpenMainMenu() {
        device->Systems.SetGamePhase(Phases::MainMenu::Main);
        device->Systems.UpdatePhases();
    }

    // Removes whatever news the test server starts with, so that the counts below hold.
    void SetUp() override { server.Backend().Title.News.clear(); }

    int popUps = 0;
};

TEST_F(News, UnreadNewsOpenThePopUpInTheMainMenuUntilTheyAreRead) {
    Publish("older", 2h);
    Publish("tomorrow", -24h);
    Publish("newer", 1h);
    Newsfeed& news = Listen(Relaunch());
    ASSERT_EQ(news.NewsfeedItems().size(), 2u);
    EXPECT_EQ(news.NewsfeedItems().front().PlayFabNewsID, "newer");
    EXPECT_EQ(popUps, 0);
    OpenMainMenu();
    EXPECT_EQ(popUps, 1);

    // Only the first attempt to save the read mark fails. The news stay unread after it, and the
    // second ReadNews succeeds.
    server.Inject("/UpdateUserData", Fault::Answer(500), 1);
    for (const bool staysUnread : {true, false}) {
        news.ReadNews();
        device->Settle();
        EXPECT_EQ(news.HasUnreadNews(), staysUnread);
    }

    Newsfeed& next = Listen(Relaunch());
    OpenMainMenu();
    EXPECT_FALSE(next.HasUnreadNews());
    // After 25 hours the item dated 24 hours ahead is due. It becomes unread, but with the menu
    // open since before, no pop-up follows.
    clock.Advance(25h);
    device->RunFor(301);
    EXPECT_TRUE(next.HasUnreadNews());
    EXPECT_EQ(popUps, 0);
}

TEST_F(News, AfterAnOfflineStartTheFirstLoadWaitsForTheLogin) {
    Publish("news", 1h);
    Relaunch();
    Listen(RelaunchOffline());
    OpenMainMenu();
    server.Start();
    device->Reconnect();
    EXPECT_EQ(popUps, 1);
}

TEST_F(News, WithdrawnNewsAreNoLongerUnread) {
    Publish("news", 1h);
    Newsfeed& news = Listen(Relaunch());
    server.Backend().Title.News.clear();
    // With the read marks out of reach, the empty list alone must clear the unread state. ReadNews
    // then has to cope with no news at all.
    server.Inject("/GetUserData", Fault::Answer(500));
    device->RunFor(301);
    EXPECT_FALSE(news.HasUnreadNews());
    news.ReadNews();
}

} // namespace
} // namespace vellora::test
