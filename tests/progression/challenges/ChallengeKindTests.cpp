/*
 * Checks that challenges count what happens in a race, and that the shipped ones can be met. A
 * script holds the frames and events of one race and plays them to a challenge through its start,
 * updates and finish or cancellation, then returns the progress text. Most scripts are written by
 * hand with round numbers; the last test records them from an autopilot on the shipped tracks. One
 * script can be replayed, so progress over several races needs no new simulation.
 */
#include "autopilot/Autopilot.h"
#include "engine/localization/Culture.h"
#include "engine/platform/Random.h"
#include "framework/tracks/RaceTracks.h"
#include "framework/tracks/TrackList.h"
#include "progression/challenges/ChallengeKinds.h"
#include "progression/challenges/ChallengeLibrary.h"
#include "progression/challenges/IRaceObserver.h"
#include "support/TestFolders.h"

#include <gmock/gmock.h>

namespace vellora::Challenges {
namespace {

using namespace testing;

/// A race that can be shown to any number of challenges.
struct RaceScript {
    /// That many seconds at a steady speed.
    RaceScript& Ski(float seconds, float kmh, bool isFlying = false) {
        // Continues from the last frame, so position carries over between calls and Frames must
        // not be empty.
        SimulationState frame = Frames.back();
        frame.Velocity = {F64(), F64(), F64::FromFloat(kmh / 3.6f)};
        frame.IsFlying = isFlying;
        // There are 60 frames to a second, rounded to a whole number: 2.07 s gives 124 frames, or
        // 2.067 s.
        for (long step = 0; step < std::lround(seconds * 60); ++step) {
            frame.GroundPosition.Z += F64::FromFloat(kmh / 3.6f / 60);
            Frames.push_back(frame);
        }
        return *this;
    }

    RaceScript& Jump(float seconds, float metres) {
        // Only the distance of the second event, the one with false, may count. The 10 here would
        // show up in the sums if it did.
        Events.push_back({.Jump = JumpEvent{true, F64::FromFloat(10)}});
        Events.push_back({.Jump = JumpEvent{false, F64::FromFloat(metres)}});
        // The second on the ground ends the flight. Without it two jumps in a row would be one
        // flight of more than 4 s.
        return Ski(seconds, 0, true).Ski(1, 0);
    }

    void Begin(Challenge& challenge) {
        // The outcome is not known before the finish.
        RaceParameters underWay = Race;
        underWay.HasPlayerWon = false;
        challenge.RaceStarted(underWay, &Delegates);
        // An update takes the frame before and the current one, so a script with only its first
        // frame sends none.
        for (std::size_t step = 1; step < Frames.size(); ++step) {
            challenge.ExplicitUpdate(underWay, {Frames[step - 1], Frames[step]});
        }
        // The events come after all the frames, not at the moment they happened.
        for (const RaceEvents& events : Events) {
            Delegates.InvokeDelegates(events);
        }
    }

    /// Both give the progress text.
    std::string Finish(Challenge& challenge) {
        Begin(challenge);
        challenge.RaceCompleted(Race);
        return challenge.GetProgressText({});
    }

    std::string Abandon(Challenge& challenge) {
        Begin(challenge);
        challenge.RaceCancelled(Race);
        return challenge.GetProgressText({});
    }

    RaceParameters Race{.Mode = GameMode::QUICKPLAY, .Track = "Firwood"};
    std::vector<SimulationState> Frames{SimulationState::NewDefault()};
    std::vector<RaceEvents> Events;
    RaceEventDelegates Delegates;
};

TEST(ChallengeKinds, SpeedIsRoundedAndMustBeHeldWithoutABreak) {
    TopSpeed once(120, 0);
    // 119.6 is rounded up to 120. The slower race that follows does not lower the best speed.
    EXPECT_EQ(RaceScript().Ski(1, 119.6f).Finish(once), "120/120 km/h");
    EXPECT_EQ(RaceScript().Ski(1, 80).Finish(once), "120/120 km/h");
    EXPECT_TRUE(once.IsUnlocked());

    TopSpeed held(100, 5);
    // The second at 99 km/h breaks the run, so the longest stretch of 3.0 s counts and not the sum
    // of 5.5 s.
    EXPECT_EQ(RaceScript().Ski(3, 101).Ski(1, 99).Ski(2.5f, 101).Finish(held), "3.0/5s");
    EXPECT_FALSE(held.IsUnlocked());
    RaceScript().Ski(5, 101).Finish(held);
    EXPECT_TRUE(held.IsUnlocked());
}

TEST(ChallengeKinds, FlightsAddUpOrCountSinglyAndARestartCountsNoneTwice) {
    RaceScript race;
    race.Jump(2.07f, 12).Jump(2.07f, 12.5f);
    Airtime longestFlight(3, false), allFlights(7, true);
    JumpDistance longestJump(20, false), allJumps(60, true);
    // Single flights and jumps keep their best, so a second race changes nothing. Sums grow by a
    // race each time, 12 + 12.5 = 24.5 and then 49 metres, and stop at the goal, as 8.3 s of
    // flight shows as 7/7.
    const std::tuple<Challenge*, const char*, const char*> cases[] = {{&longestFlight, "2/3", "2/3"},
                                                                      {&allFlights, "4.1/7", "7/7"},
                                                                      {&longestJump, "12.5/20", "12.5/20"},
                                                                      {&allJumps, "24.5/60", "49/60"}};
    for (const auto& [challenge, afterOne, afterTwo] : cases) {
        // The abandoned race has played all its flights, yet none may remain, or the next finish
        // would show two races.
        EXPECT_THAT(race.Abandon(*challenge), StartsWith("0/"));
        EXPECT_EQ(race.Finish(*challenge), afterOne);
        EXPECT_EQ(race.Finish(*challenge), afterTwo);
    }
    // The challenge outlives the script whose delegates it was given, so it must let go of them
    // when the race ends.
    EXPECT_FALSE(race.Delegates.OnJump.HasListeners());
}

TEST(ChallengeKinds, AnAbandonedOrCrashedRaceCountsOnlyWhereItIsAllowed) {
    RaceScript race;
    // 36 km/h is 10 m/s, so ten seconds make 100 m. The second race would give 200 m, but progress
    // stops at 150.
    race.Ski(10, 36).Events.push_back({.HasCrashed = true});
    DistanceRaced finishedOnly(150, true), anyDistance(150, false);
    EXPECT_EQ(race.Abandon(finishedOnly), "0/150");
    EXPECT_EQ(race.Abandon(anyDistance), "100/150");
    EXPECT_EQ(race.Finish(anyDistance), "150/150");
    DistanceRaced longHaul(100000, false);
    // 121.4 km/h for 100 s is 3,372.2 m, shown without the fraction and with separators.
    EXPECT_EQ(RaceScript().Ski(100, 121.4f).Abandon(longHaul), "3,372/100,000");

    NumRaces clean(2, false), any(2, true);
    EXPECT_EQ(race.Finish(clean), "0/2");
    EXPECT_EQ(race.Finish(any), "1/2");
    EXPECT_EQ(RaceScript().Finish(clean), "1/2");
}

TEST(ChallengeKinds, TheFilterDecidesAndAWinIsAskedForOnlyAtTheFinish) {
    // Begin hides the win, so a challenge that asks for one has to collect its 100 m during the
    // race and decide at the finish whether they count.
    const struct {
        RaceParameters Filter;
        bool IsWon;
        const char* Progress;
    } cases[] = {{{}, false, "100/500"},
                 {{.Mode = GameMode::QUICKPLAY, .Track = "Firwood"}, false, "100/500"},
                 {{.Mode = GameMode::TEAM}, false, "0/500"},
                 {{.Track = "Glasswall"}, false, "0/500"},
                 {{.HasPlayerWon = true}, true, "100/500"},
                 {{.HasPlayerWon = true}, false, "0/500"},
                 {{.TutorialState = TutorialState::ACTIVE}, false, "0/500"},
                 {{.TutorialState = TutorialState::ANY}, false, "100/500"}};
    for (const auto& [filter, isWon, progress] : cases) {
        DistanceRaced distance(500, true);
        distance.ValidOnTheseRaces = filter;
        RaceScript race;
        race.Race.HasPlayerWon = isWon;
        EXPECT_EQ(race.Ski(10, 36).Finish(distance), progress);
    }
}

TEST(ChallengePools, ADrawSkipsWhatIsPickedAlreadyAndEndsWhenNothingIsLeft) {
    const ChallengeList all{std::make_shared<NumRaces>(1, true), std::make_shared<NumRaces>(2, true),
                            std::make_shared<NumRaces>(3, true)};
    // The first entry asks for five but has one challenge to give, the second has none, the third
    // adds the remaining two and the last finds all of them picked. That makes three, whatever the
    // random numbers are.
    const ChallengePool pool{{{"", {all[0]}, 5}, {"", {}, 1}, {"", all, 2}, {"", all, 1}}};
    engine::Random random;
    ChallengeList picks;
    EXPECT_EQ(pool.PickRandomAndPutInto(picks, random), 3);
    EXPECT_THAT(picks, UnorderedElementsAreArray(all));
    EXPECT_EQ(picks.front(), all[0]);
}

RaceScript RecordWin(const std::filesystem::path& content, const TrackIdentifier& identifier) {
    LoadedTrack track = LoadShippedTrack(content, identifier.TrackName);
    const SkiSettings skis(SkiSettings::Preset::ALLROUND, "");
    Autopilot pilot(track.Race(), skis, Skill::Keyboard);
    vellora::Run run(track, skis);
    // The default first frame is removed, since the first update would otherwise leap from it to
    // the start of the track.
    RaceScript script{.Race = {GameMode::QUICKPLAY, identifier.TrackName, true,
                               identifier.IsTutorial ? TutorialState::ACTIVE : TutorialState::INACTIVE},
                      .Frames = {}};
    while (!run.Frame().HasFinished() && !run.IsOutOfTime()) {
        run.Step(pilot.Drive(run.Frame()));
        script.Frames.push_back(run.Frame());
        script.Events.push_back(run.Simulation().CurrentEvents);
    }
    return script;
}

TEST(ShippedChallenges, APlayerAtTheKeyboardCanMeetEveryOneInItsTime) {
    const std::filesystem::path content = test::InstalledDataFolder() / "content";
    const ChallengeLibrary library = ChallengeLibrary::Read(content);
    ChallengeList weekly;
    for (const ChallengePool& pool : library.Pools) {
        pool.PickAllAndPutInto(weekly);
    }
    const TrackList tracks = TrackList::Shipped(content).value();
    std::vector<RaceScript> races;
    for (const TrackIdentifier& track : tracks.TrackIdentifiers()) {
        races.push_back(RecordWin(content, track));
    }

    const auto expectMet = [&races](Challenge& challenge, int mostRaces) {
        // Only races that fit the filter use up the allowance. A challenge that fits one track
        // alone gets its 5 races in 5 laps, and the limit on laps ends the search when no track
        // fits.
        for (int lap = 0, count = 0; lap < mostRaces; ++lap) {
            for (RaceScript& race : races) {
                if (!challenge.IsUnlocked() && IsRelevantForThisChallenge(challenge.ValidOnTheseRaces, race.Race) &&
                    ++count <= mostRaces) {
                    race.Finish(challenge);
                }
            }
        }
        EXPECT_TRUE(challenge.IsUnlocked()) << challenge.AssetId() << " stops at " << challenge.GetProgressText({});
    };
    for (const auto& challenge : library.Permanent.Challenges) {
        // Progress that resets every day has to be complete within one day's races, so it gets far
        // fewer.
        expectMet(*challenge, challenge->ResetsEveryDay ? 5 : 100);
    }
    for (const auto& challenge : weekly) {
        expectMet(*challenge, 20);
    }
}

} // namespace
} // namespace vellora::Challenges
