/*
 * Drives a challenge manager on a simulated device with a clock set by hand, to check when the
 * weekly challenges are picked and what an abandoned race booking leaves behind. A test makes the
 * manager, calls Initialize once the device has a profile, and then moves the clock or books
 * races. The manager shares the fixture's clock, so setting that clock changes the week that the
 * manager sees. Results are read back from the profile and the inventory as well as from the
 * manager.
 */
#include "../ProgressionDevice.h"
#include "progression/challenges/IRaceObserver.h"
#include "progression/challenges/Manager.h"
#include "progression/profile/PlayerProfileExtensions.h"

namespace vellora::test {
namespace {

using namespace std::chrono_literals;

/// The menus, where no race is ever under way.
struct NoRace final : Challenges::IRaceObserver {
    Challenges::RaceParameters FetchRaceParameters() const override { return {}; }
    std::optional<Challenges::PlayerFrames> GetPlayerSimulationData() const override { return std::nullopt; }
    const RaceEventDelegates* PlayerEvents() const override { return nullptr; }
    bool IsFinished() const override { return false; }
};

/// A race on any track that was finished, and lost.
struct FinishedRace final : Challenges::IRaceObserver {
    Challenges::RaceParameters FetchRaceParameters() const override { return {.Track = "A"}; }
    std::optional<Challenges::PlayerFrames> GetPlayerSimulationData() const override { return std::nullopt; }
    const RaceEventDelegates* PlayerEvents() const override { return nullptr; }
    bool IsFinished() const override { return true; }
};

class ChallengeManager : public ProgressionTest {
protected:
    /// The last minute of a Sunday, in the week 10.
    static constexpr engine::DateTime Sunday = std::chrono::sys_days(2024y / 3 / 10) + 23h + 59min;

    /// Made before the start, as the game makes it.
    std::unique_ptr<Challenges::Manager> MakeManager(ProgressionDevice& run,
                                                     const Challenges::IRaceObserver& observer) {
        // IRaceObserver is abstract, so the collaborators can only refer to the observer and not
        // hold a copy. It has to outlive the manager, which is why a test with a local observer
        // declares it before the manager.
        const Challenges::Manager::Collaborators collaborators{.Profiles = run.Profiles,
                                                               .Race = observer,
                                                               .Clock = clock,
                                                               .Time = run.World.GetTime(),
                                                               .Localization = run.Localization,
                                                               .Random = run.Random};
        return std::make_unique<Challenges::Manager>(collaborators,
                                                     Challenges::ChallengeLibrary::Read(run.Folders.Content()));
    }
    std::unique_ptr<Challenges::Manager> MakeManager(ProgressionDevice& run) { return MakeManager(run, race); }

    /// Long enough for the weekly check to look again.
    void CheckAfterAWhile(ProgressionDevice& run, Challenges::Manager& manager) {
        // Two times have to move: the device runs past the check's interval, and the clock gains
        // 11 s so that a second pick would carry another time than the first.
        run.RunFor(Challenges::Manager::WeeklyCheckSeconds + 1);
        clock.Advance(11s);
        manager.Update();
    }

    engine::DateTime PickedAt() const { return device->Profile().TimeLimitedChallengesPickedAt(); }

    NoRace race;
};

TEST_F(ChallengeManager, AWeekThatTurnsDuringTheStartIsPickedOnceAndOnlyOnceThereIsAProfile) {
    for (const bool isCheckedAfterMidnight : {true, false}) {
        SCOPED_TRACE(isCheckedAfterMidnight ? "checked after midnight" : "checked before midnight");
        clock.Set(Sunday);
        ProgressionDevice& run = Restart();
        const auto manager = MakeManager(run);
        // Two minutes after 23:59 it is 00:01 on Monday, in a new week. Without them, the 11 s of
        // the check only bring the clock to 23:59:11 on Sunday.
        if (isCheckedAfterMidnight) {
            clock.Advance(2min);
        }
        CheckAfterAWhile(run, *manager);
        // The device was restarted but not launched, so there is no profile to pick for yet and
        // the list has to stay empty.
        EXPECT_TRUE(manager->TimeLimitedChallenges().empty());
        // Both passes continue from 00:01:00, whatever the check did to the clock, so one expected
        // time serves both.
        clock.Set(Sunday + 2min);

        run.Launch();
        manager->Initialize();
        ASSERT_FALSE(manager->TimeLimitedChallenges().empty());
        const engine::DateTime pickedAt = PickedAt();
        EXPECT_EQ(pickedAt, Sunday + 2min);
        CheckAfterAWhile(run, *manager);
        EXPECT_EQ(PickedAt(), pickedAt) << "the start's picks were drawn again";
    }
}

/// A race is booked as the race flow books it: the challenges and the rewards in one booking, abandoned by a throw.
TEST_F(ChallengeManager, ARaceWhoseBookingWasAbandonedLeavesTheChallengesToPayOnTheNextOne) {
    clock.Set(Sunday - 12h);
    ProgressionDevice& run = Relaunch();
    const FinishedRace finished;
    const auto manager = MakeManager(run, finished);
    manager->Initialize();
    const auto book = [&](bool isAbandoned) {
        // The booking ends with the lambda. Leaving without Commit runs just the destructor, as an
        // unwinding throw would, and so abandons what RaceCompleted booked.
        PlayerProfileManager::BookingTransaction booking(run.Profiles);
        manager->RaceCompleted();
        if (!isAbandoned) {
            booking.Commit();
        }
    };
    const auto progressOfMorningLaps = [&] {
        const PlayerChallenge* record = FindChallenge(run.Profile(), "daily-races");
        // A challenge without a record counts as no progress.
        return record ? record->Progress : 0;
    };
    book(false);
    book(false);
    // Two committed races make a progress of 2. The abandoned one may add neither a lap nor a
    // payment, so that the next committed race goes from 2 to 3 and earns the 20 shards.
    book(true);
    run.Settle();
    EXPECT_EQ(progressOfMorningLaps(), 2u);
    EXPECT_EQ(run.Inventory.Shards(), 0);

    book(false);
    run.Settle();
    EXPECT_EQ(progressOfMorningLaps(), 3u);
    EXPECT_EQ(run.Inventory.Shards(), 20) << "the third of the morning's laps was paid";
}

} // namespace
} // namespace vellora::test
