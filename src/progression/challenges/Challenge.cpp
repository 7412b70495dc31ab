/*
 * Carries one challenge through a race. RaceStarted remembers the total and lets the kind clear
 * its measurements and subscribe, ExplicitUpdate feeds it frames, and RaceCompleted or
 * RaceCancelled books the total the kind hands back. While the race runs, the filter is tested as
 * though the player had won; at the end it is tested with the race as given.
 */
#include "progression/challenges/Challenge.h"

#include "engine/localization/Culture.h"
#include "progression/profile/PlayerProfileManager.h"

#include <fmt/core.h>

namespace vellora::Challenges {

std::string Challenge::GetProgressText(const engine::Culture& culture) const {
    const auto grouped = [&culture](std::uint64_t value) {
        return culture.FormatInteger(static_cast<std::int64_t>(value));
    };
    // Only the text is capped: a total of 7 towards 5 reads "5/5", while totalProgress stays 7.
    return fmt::format("{}/{}", grouped(std::min(totalProgress, MaxProgress())), grouped(MaxProgress()));
}

void Challenge::Initialize(Type newType, const PlayerChallenge* record) {
    type = newType;
    totalProgress = record ? record->Progress : 0;
    hasRewardBeenClaimed = record && record->HasRewardBeenClaimed;
    hasRewardBeenClaimedBeforeThisRace = hasRewardBeenClaimed;
}

void Challenge::ResetProgress() {
    Initialize(type, nullptr);
}

void Challenge::RaceStarted(const RaceParameters& race, const RaceEventDelegates* playerEvents) {
    previousProgress = totalProgress;
    hasRewardBeenClaimedBeforeThisRace = hasRewardBeenClaimed;
    // Runs before the filter is asked, so measurements of an earlier race are cleared in any case.
    OnRaceStarted();
    raceListener = playerEvents && CouldCount(race) ? Listen(*playerEvents) : Connection();
}

void Challenge::ExplicitUpdate(const RaceParameters& race, const PlayerFrames& frames) {
    if (CouldCount(race)) {
        Sample(frames);
    }
}

bool Challenge::RaceCancelled(const RaceParameters& race) {
    raceListener.Disconnect();
    // Restored before the kind is asked, because a kind such as DistanceRaced adds its metres to
    // this total.
    totalProgress = previousProgress;
    return IsRelevantForThisChallenge(ValidOnTheseRaces, race) && Book(OnRaceCancelled());
}

bool Challenge::RaceCompleted(const RaceParameters& race) {
    raceListener.Disconnect();
    return IsRelevantForThisChallenge(ValidOnTheseRaces, race) && Book(OnRaceCompleted());
}

/// Any race that is still under way may yet be won.
bool Challenge::CouldCount(const RaceParameters& race) const {
    RaceParameters ifWon = race;
    ifWon.HasPlayerWon = true;
    return IsRelevantForThisChallenge(ValidOnTheseRaces, ifWon);
}

// Replaces the total and adds nothing, so a hook must return old and new progress together. An
// unchanged total still counts as booked.
bool Challenge::Book(std::optional<std::uint64_t> newTotal) {
    totalProgress = newTotal.value_or(totalProgress);
    return newTotal.has_value();
}

// Pays on every call without looking at the goal or the claimed flag, so ShouldUnlock has to be
// asked first.
void Challenge::ClaimRewards(PlayerProfileManager& profiles) {
    engine::LocalizedString source = Name;
    UpdateLocalizationValue(source);
    for (const Reward& reward : Rewards) {
        profiles.AddReward({reward, source});
    }
    hasRewardBeenClaimed = true;
}

float Challenge::PercentProgress() const {
    return MaxProgress() == 0 ? 0 : static_cast<float>(totalProgress) * 100 / static_cast<float>(MaxProgress());
}

bool Challenge::HasMadeProgressThisRace() const {
    // Uses the flag from the start of the race, so claiming the reward afterwards does not hide
    // the progress that earned it.
    return previousProgress < totalProgress && !hasRewardBeenClaimedBeforeThisRace;
}

} // namespace vellora::Challenges
