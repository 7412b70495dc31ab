#include "../ProgressionDevice.h"
#include "progression/challenges/IRaceObserver.h"
#include "progression/challenges/Manager.h"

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

class ChallengeManager : public ProgressionTest {
protected:
    /// The last minute of a Sunday, in the week 10.
    static constexpr engine::DateTime Sunday = std::chrono::sys_days(2024y / 3 / 10) + 23h + 59min;

    /// Made before the start, as the game makes it.
    std::unique_ptr<Challenges::Manager> MakeManager(ProgressionDevice& run) {
        const Challenges::Manager::Collaborators collaborators{.Profiles = run.Profiles,
                                                               .Race = race,
                                                               .Clock = clock,
                                                               .Time = run.World.GetTime(),
                                                               .Localization = run.Localization,
                                                               .Random = run.Random};
        return std::make_unique<Challenges::Manager>(collaborators,
                                                     Challenges::ChallengeLibrary::Read(run.Folders.Content()));
    }

    /// Long enough for the weekly check to look again.
    void CheckAfterAWhile(ProgressionDevice& run, Challenges::Manager& manager) {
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
        if (isCheckedAfterMidnight) {
            clock.Advance(2min);
        }
        CheckAfterAWhile(run, *manager);
        EXPECT_TRUE(manager->TimeLimitedChallenges().empty());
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

} // namespace
} // namespace vellora::test
