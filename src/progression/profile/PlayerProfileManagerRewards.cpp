/*
 * Books races and rewards so that each takes effect as a whole or not at all. The outermost
 * transaction copies the profile and holds back the claims, and nested ones only raise the count
 * of open bookings. When that count returns to zero, the booking is either written once or rolled
 * back to the copy. A race opens a booking and calls `AddReward` for each reward, which opens a
 * nested one and hands the reward to the `Book` overload for its kind.
 */
#include "base/Console.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Guid.h"
#include "framework/logging/Log.h"
#include "progression/Saturate.h"
#include "progression/inventory/ClaimBooking.h"
#include "progression/inventory/IInventoryManager.h"
#include "progression/profile/PlayerProfileExtensions.h"
#include "progression/profile/PlayerProfileManager.h"
#include "progression/rewards/Progression.h"
#include "progression/seasons/SeasonManager.h"
#include "services/analytics/AllEvents.h"

// The half of the profile manager that books races and rewards.
namespace vellora {
namespace {

void AddSkillPoints(std::uint32_t& points, std::uint32_t gain, Event<std::uint32_t, std::uint32_t>& changed) {
    // Adds in 64 bits, because in 32 bits 4,294,967,290 points and a gain of 10 would wrap round
    // to 4. The exchange yields the old value for the event.
    const std::uint32_t before = std::exchange(points, Saturate<std::uint32_t>(std::int64_t{points} + gain));
    changed.Raise(before, points);
}

} // namespace

PlayerSeasonPass* PlayerProfileManager::GetCurrentSeasonPass() {
    return profile ? FindSeasonPass(*profile, game.Seasons.SeasonID()) : nullptr;
}

std::int32_t PlayerProfileManager::CurrentSeasonTrophies() {
    const PlayerSeasonPass* pass = GetCurrentSeasonPass();
    return pass ? pass->Trophies : 0;
}

PlayerProfileManager::BookingTransaction::BookingTransaction(PlayerProfileManager& manager) : manager(manager) {
    // Only the opening that finds the count at 0 takes the copy. A nested one must not, or a
    // rollback would keep the outer booking's earlier changes.
    if (manager.openBookings++ == 0) {
        manager.profileBeforeBooking = manager.profile;
        manager.isBookingAbandoned = false;
        manager.game.Inventory.HoldClaims();
    }
}

PlayerProfileManager::BookingTransaction::~BookingTransaction() {
    if (!isEnded) {
        // An exception that leaves a destructor ends the program, so it is reported here instead.
        try {
            manager.EndBooking(false);
        } catch (...) {
            Console::ReportCurrentException("abandoning a booking");
        }
    }
}

void PlayerProfileManager::BookingTransaction::Commit() {
    // Marked as ended before the work starts. If the write throws, the destructor then does not
    // lower the count a second time.
    if (!std::exchange(isEnded, true)) {
        manager.EndBooking(true);
    }
}

void PlayerProfileManager::EndBooking(bool isCommitted) {
    // One abandoned inner booking spoils the whole. If an inner one ends without `Commit`, the
    // count falls from 2 to 1 and the flag stays, so the outer one's `Commit` rolls back as well,
    // without throwing.
    isBookingAbandoned |= !isCommitted;
    // The count must drop before `CommitBooking` runs, or the saves there would be put off again.
    if (--openBookings > 0) {
        return;
    }
    if (isBookingAbandoned) {
        AbandonBooking();
        return;
    }
    try {
        CommitBooking();
    } catch (...) {
        AbandonBooking();
        throw;
    }
}

/// The claims go into the same save of the preferences as the profile that earned them, and with them every claim of
/// earlier bookings that the server has not answered yet: the record stays the one place that holds them all until it
/// has, whatever becomes of the inventory's cache.
void PlayerProfileManager::CommitBooking() {
    IInventoryManager& inventory = game.Inventory;
    const bool hasClaims = !inventory.HeldClaims().empty();
    const ClaimBooking claims{hasClaims ? engine::Guid::New().ToString() : std::string(), inventory.UnansweredClaims()};
    if (hasClaims && !hasWipedDevice) {
        // Handed to the storage before the profile is saved, so that the same write takes both.
        storage.Keep(claims);
    }
    // Without a profile, as when a booking ends in an error before start-up, the preferences take the claims with
    // their next save.
    if ((std::exchange(isLocalSaveDue, false) || hasClaims) && profile) {
        SaveProfileLocal();
    }
    // Dropped only after the save, because a save that throws needs the copy for the rollback.
    profileBeforeBooking.reset();
    inventory.BookHeldClaims(claims.Id);
    if (std::exchange(isRemoteSaveDue, false) && profile) {
        SaveProfileRemote();
    }
}

void PlayerProfileManager::AbandonBooking() {
    Korvel::Log::Error("A booking was abandoned before its end: the profile and the claims are as they were before it");
    profile = std::exchange(profileBeforeBooking, std::nullopt);
    isBookingAbandoned = false;
    isLocalSaveDue = false;
    isRemoteSaveDue = false;
    game.Inventory.DropHeldClaims();
    // Whoever keeps a view of the profile, as the challenges keep their progress and paid rewards, reads it again.
    if (profile) {
        OnPlayerReloaded.Raise();
    }
}

void PlayerProfileManager::AddRaceProgression(const FinishedRace& race) {
    BookingTransaction booking(*this);
    TrackProfileData& track = Profile().GetProfileDataForTrack(race.Trackname);
    // Built before anything changes. `IsBeatenBy` has to see the old best, since after the
    // assignment below the result would be compared with itself.
    RaceProgression progression{ProgressionItem(*this), race.Trackname, race.Result.Time,
                                track.IsBeatenBy(race.Result)};
    if (progression.IsNewBestTime) {
        track.GhostId = race.OwnGhostId;
        track.PersonalBest = race.Result;
    }
    profile->SetFirstWinOfTheDay(game.Clock.UtcNow());
    if (race.HasWon && race.FirstWinOfTheDay) {
        AllEvents::FirstWinOfTheDay({race.RaceSessionId, race.Trackname, race.Result.Time.TotalMilliseconds});
    }
    for (const RewardWithSource& reward : race.RaceRewards) {
        // These bookings are nested, so the save that each reward asks for only sets a flag.
        AddReward(reward);
    }
    // Runs after the rewards, when the manager holds the new totals.
    progression.UpdateCurrentValues(*this);
    game.Progression.Add(progression);
    // Only marks both saves as due, and `Commit` carries them out.
    TrySaveProfile();
    booking.Commit();
}

void PlayerProfileManager::AddReward(const RewardWithSource& reward) {
    // An empty reward is passed over without an event or a booking.
    if (reward.Reward) {
        BookingTransaction booking(*this);
        OnRewardReceived.Raise(reward);
        // Overload resolution picks the `Book` for the kind held, so a new kind of reward needs an
        // overload of its own.
        std::visit([this](const auto& kind) { Book(kind); }, *reward.Reward);
        SaveProfileLocal();
        booking.Commit();
    }
}

void PlayerProfileManager::Book(const RewardTrophy& reward) {
    // Outside a season the trophies are dropped and no event is raised.
    if (game.Seasons.IsSeasonActive()) {
        // A player without a pass starts from 0, so a first reward of 25 trophies is announced as
        // 0 to 25.
        const std::int32_t before = CurrentSeasonTrophies();
        UpdateSeasonPassProgress(Profile(), game.Seasons, reward.Trophies);
        OnTrophiesChanged.Raise(before, CurrentSeasonTrophies());
    }
}

void PlayerProfileManager::Book(const RewardShard& reward) {
    const std::int32_t before = game.Inventory.Shards();
    game.Inventory.ClaimReward(reward);
    // A held claim counts at once, so the second reading already includes the reward.
    OnShardsChanged.Raise(before, game.Inventory.Shards());
}

void PlayerProfileManager::Book(const RewardQuickplaySkillpoints& reward) {
    AddSkillPoints(Profile().SkillPointsCasual, reward.Skillpoints, OnQuickplaySkillpointsChanged);
}

void PlayerProfileManager::Book(const RewardCompetitiveSkillpoints& reward) {
    AddSkillPoints(Profile().SkillPointsCompetitive, reward.Skillpoints, OnCompetitiveSkillpointsChanged);
}

} // namespace vellora
