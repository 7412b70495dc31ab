/*
 * Runs the challenges against a clock that the tests set, to check when progress counts, when it
 * pays and when days and weeks turn. A ChallengeGame starts at a given UTC time and offset, goes
 * to the main menu and records reports and payers from then on. Most tests start several games in
 * turn on the same folder and server, so a later game continues from what an earlier one stored.
 * Each game has to end before the next begins, which is what the inner blocks are for.
 */
#include "journeys/Journey.h"
#include "progression/challenges/Manager.h"
#include "progression/inventory/IInventoryManager.h"
#include "progression/profile/PlayerProfileManager.h"
#include "race/RaceHandler.h"
#include "services/analytics/AnalyticsLog.h"
#include "support/ErrorCapture.h"

#include <gmock/gmock.h>

namespace vellora::test {
namespace {

using namespace Phases;
using namespace std::chrono_literals;
using namespace testing;

/// The game at some hour in some time zone, with the challenges' reports and payments on record.
class ChallengeGame : public Journey {
public:
    ChallengeGame(const TemporaryFolder& home, TestServer& server, engine::DateTime utc,
                  engine::TimeSpan utcOffset = {})
        : Journey(home.Path(), {.Server = &server}) {
        // The clock is set and the listeners are attached before the way to the main menu, so the
        // start-up already runs at the chosen time and what it reports is on record.
        Clock().Set(utc);
        Clock().SetUtcOffset(utcOffset);
        listeners += GetWorld().Use<AnalyticsLog>().OnCollected.Subscribe(
            [this](std::string_view name, const EventParameters&) { Reports.emplace_back(name); });
        listeners += Root().PlayerProfileManager->OnRewardReceived.Subscribe(
            [this](const RewardWithSource& reward) { Payers.push_back(reward.Source.Key()); });
        ReachMainMenu();
    }

    engine::ManualClock& Clock() { return static_cast<engine::ManualClock&>(GetWorld().Use<engine::Clock>()); }
    // The id must exist, as the result of Find is dereferenced unchecked.
    Challenges::Challenge& Challenge(std::string_view id) { return *Root().Challenges->Find(id); }

    std::vector<std::string> WeeklyIds() {
        std::vector<std::string> ids;
        for (const auto& challenge : Root().Challenges->TimeLimitedChallenges()) {
            ids.push_back(challenge->AssetId());
        }
        return ids;
    }

    /// Books finishes as the race flow does, without the skiing.
    void FinishRaces(int count) {
        for (int race = 0; race < count; ++race) {
            Root().Challenges->RaceStarted();
            Root().Challenges->RaceCompleted();
        }
    }

    std::vector<std::string> Reports;
    std::vector<std::string> Payers;

private:
    // Declared after the two lists, so the connections go first and no late event can write into a
    // destroyed list.
    Connections listeners;
};

class ChallengeJourney : public Test {
protected:
    void TearDown() override { EXPECT_THAT(errors.Lines(), IsEmpty()); }

    /// The Monday that begins the week 11.
    static constexpr engine::DateTime Monday = std::chrono::sys_days(2024y / 3 / 11);

    ErrorCapture errors;
    TemporaryFolder home;
    TestServer server;
};

TEST_F(ChallengeJourney, ADailyChallengePaysOnceOnEachUtcDay) {
    const std::string daily = "Challenge: Morning Laps";
    {
        ChallengeGame game(home, server, Monday + 10h, 2h);
        game.FinishRaces(2);
        EXPECT_THAT(game.Payers, IsEmpty());
        // The first race has completed the licence for the duel.
        game.Reports.clear();
        // Races three and four of the day: the third completes the challenge, and the fourth must
        // not pay again.
        game.FinishRaces(2);
        EXPECT_THAT(game.Payers, ElementsAre(daily));
        EXPECT_THAT(game.Reports, Contains("challengeCompleted").Times(1));
        game.Wait(1);
    }
    {
        // 23:00 UTC is 01:00 on Tuesday at this offset. The daily challenge follows UTC, so it
        // still counts as paid for Monday.
        ChallengeGame game(home, server, Monday + 23h, 2h);
        game.FinishRaces(3);
        EXPECT_THAT(game.Payers, Not(Contains(daily))) << "it is past midnight only in local time";
        EXPECT_EQ(game.Root().InventoryManager->Shards(), 20);
        game.Wait(1);
    }
    ChallengeGame game(home, server, Monday + 25h, 2h);
    EXPECT_EQ(game.Challenge("daily-races").TotalProgress(), 0);
    // The long-running challenge keeps counting across days: 2 + 2 + 3 races make 7, while the
    // daily one starts again at 0.
    EXPECT_EQ(game.Challenge("races-25").TotalProgress(), 7);
    game.FinishRaces(3);
    EXPECT_THAT(game.Payers, Contains(daily).Times(1));
}

TEST_F(ChallengeJourney, WeeksTurnAtLocalMidnightEastAndWestOfUtc) {
    for (const engine::TimeSpan offset : {engine::TimeSpan(11h), engine::TimeSpan(-9h)}) {
        SCOPED_TRACE(offset / 1h);
        // Each offset gets a folder and a server of its own, so the picks of the first run cannot
        // show up in the second.
        const TemporaryFolder device;
        TestServer ownServer;
        // Local midnight in UTC: with +11 h it is Sunday 13:00, with -9 h it is Monday 09:00.
        const engine::DateTime midnight = Monday - offset;
        std::vector<std::string> picks;
        const auto expectRestored = [&](ChallengeGame& game) {
            EXPECT_THAT(game.WeeklyIds(), UnorderedElementsAreArray(picks));
            EXPECT_EQ(game.Challenge(picks.front()).TotalProgress(), 1);
        };
        const auto markFirstPick = [&](ChallengeGame& game) {
            picks = game.WeeklyIds();
            ASSERT_THAT(picks, SizeIs(5));
            // Marks the first pick in the profile itself and saves it. The check in expectRestored
            // reads picks.front(), so the profile and the manager must list the challenges in the
            // same order.
            game.Root().PlayerProfileManager->Profile().TimeLimitedChallengeProgress.front().Progress = 1;
            game.Root().PlayerProfileManager->TrySaveProfile();
            game.Wait(1);
        };
        {
            ChallengeGame game(device, ownServer, midnight - 2h, offset);
            markFirstPick(game);
        }
        {
            ChallengeGame game(device, ownServer, midnight - 1min, offset);
            expectRestored(game);
            // The game starts one minute before the turn. After 40 seconds the old week must still
            // stand; the next 30 take it past midnight while it runs.
            game.Wait(40);
            expectRestored(game);
            game.Wait(30);
            EXPECT_THAT(game.Reports, Contains("newWeekStarted").Times(1));
            EXPECT_THAT(game.Reports, Contains("challengePicked").Times(5));
            EXPECT_THAT(game.WeeklyIds(), Not(UnorderedElementsAreArray(picks)));
            EXPECT_THAT(game.Reports, Contains("challengeAborted")) << "some of last week's are gone";
            markFirstPick(game);
        }
        // 167 hours is one hour short of a full week of 168, so the new picks and their progress
        // must still be there.
        ChallengeGame game(device, ownServer, midnight + 167h, offset);
        expectRestored(game);
    }
}

TEST_F(ChallengeJourney, RestartsAndLeavingKeepWhatWasEarnedAndTheFinishIsBookedOnce) {
    {
        ChallengeGame game(home, server, Monday);
        game.FinishRaces(1);
    }
    ChallengeGame game(home, server, Monday + 1h);
    // References, so the checks below see the progress as it changes.
    const auto& races = game.Challenge("daily-races");
    const auto& metres = game.Challenge("daily-distance");
    game.EnterTrack("Larchmeadow");
    game.PressKey(engine::Key::R);
    game.WaitForPhase(Race::CoreLoop);
    EXPECT_EQ(races.TotalProgress(), 1) << "a restart before the start has nothing to roll back";

    // Abandons a run after about 200 m. The metres stay earned, but the race does not count as
    // finished.
    game.SkiUntil([&] { return game.Skier().SplineDistanceMeter.Float() >= 200; }, "200 m");
    game.PressKey(engine::Key::R);
    game.WaitForPhase(Race::RaceStarting);
    EXPECT_NEAR(metres.TotalProgress(), 200, 40);

    game.SkiToFinish();
    game.WaitForPhase(Race::RaceFinished);
    const std::uint64_t skied = metres.TotalProgress();
    // The abandoned 200 m and the finished run add up: with a run of 900 m, about 1100 are
    // expected, give or take 150.
    EXPECT_NEAR(skied, 200 + game.Skier().SplineDistanceMeter.Float(), 150);
    // Restarting after the finish and then leaving must not book it again: one race from the first
    // game and one from this make 2, and the metres stay as copied above.
    game.Host().GetRaceHandler().RestartRace(HostGameManager::RestartMode::ShowIntro);
    game.WaitForPhase(Race::PreRace);
    game.ReachMainMenu();
    EXPECT_EQ(races.TotalProgress(), 2);
    EXPECT_EQ(metres.TotalProgress(), skied);
}

TEST_F(ChallengeJourney, TheMenusListThemOpenOnesFirstAndByTrack) {
    ChallengeGame game(home, server, Monday + 30min);
    // Three races complete "daily-races", which therefore moves behind the two open ones.
    game.FinishRaces(3);
    const auto entriesOf = [&game](std::string_view list) {
        std::vector<std::string> names;
        for (const auto& entry : game.Find(list).Object().Children()) {
            names.push_back(entry->Name());
        }
        return names;
    };

    game.Tap("MainMenu/Challenges");
    game.Capture("challenges", 1);
    EXPECT_THAT(entriesOf("Daily/Content"), ElementsAre("daily-wins", "daily-distance", "daily-races"));
    EXPECT_THAT(entriesOf("Body/Permanent/Content"), Not(Contains("mandatory-tutorial")));
    EXPECT_EQ(game.TextOf("glasswall-speed/Description"), "Glass Wall: Reach 135 km/h");
    EXPECT_EQ(game.TextOf("Weekly/TimeLeft"), "6d 23h");
    game.PressKey(engine::Key::Escape);
    game.WaitForPhase(MainMenu::Main);
    // At 00:30 on Monday, 167.5 hours are left, shown as 6d 23h. Moving on by 164 hours leaves
    // 3.5, and the moments that have passed in the meantime turn 3h 30m into 3h 29m.
    game.Clock().Advance(6 * 24h + 20h);
    game.Tap("MainMenu/Challenges");
    game.WaitForPhase(MainMenu::Challenges);
    EXPECT_EQ(game.TextOf("Weekly/TimeLeft"), "3h 29m");
    game.PressKey(engine::Key::Escape);

    game.SelectTrack("Glasswall");
    game.Capture("track-challenges");
    EXPECT_THAT(entriesOf("ChallengeList/Content"),
                AllOf(Contains("Header").Times(3), Contains("glasswall-speed"), Not(Contains("ravenleap-jump"))));
}

} // namespace
} // namespace vellora::test
