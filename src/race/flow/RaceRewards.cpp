/*
 * Works out which rewards a finished race earns by comparing it with the profile's personal best
 * and list of beaten challengers. It also reports new medals and first wins, so collecting twice
 * for one race would report them twice.
 */
#include "race/flow/RaceRewards.h"

#include "framework/tracks/Track.h"
#include "framework/util/Lists.h"
#include "ghost/GhostDataPair.h"
#include "progression/profile/PlayerProfile.h"
#include "progression/rewards/RaceRewardHandler.h"
#include "services/analytics/AllEvents.h"

namespace vellora {
namespace {

bool MeetsMedalTime(const RaceResult& result, Racetime medalTime) {
    // A time equal to the medal's is enough, but a single missed flag rules out every medal.
    return result.IsValid() && result.MissedFlagCount == 0 && result.Time <= medalTime;
}

std::vector<RewardWithSource> MedalRewards(const RaceRewardHandler& table, const RaceSummary& race, RaceResult best) {
    const auto award = [&](const char* category, Racetime medalTime) {
        // Each medal is judged by itself. With limits of 70, 60 and 50 seconds, a best of 65 and a
        // new time of 48, silver and gold are new and bronze is not.
        const bool isNew = MeetsMedalTime(race.Result, medalTime) && !MeetsMedalTime(best, medalTime);
        if (isNew) {
            AllEvents::TrackTimeChallengeCompleted(
                {race.Track.TrackName, category, race.Result.Time.TotalMilliseconds});
        }
        return isNew;
    };
    const bool bronze = award("Bronze", race.Track.BronzeTime);
    const bool silver = award("Silver", race.Track.SilverTime);
    const bool gold = award("Gold", race.Track.GoldTime);
    return table.GetTrackTimeRewards(bronze, silver, gold, false);
}

RewardWithSource ChallengerReward(const RaceRewardHandler& table, const RaceSummary& race,
                                  const PlayerProfile& profile) {
    // The opponent is used without a check, so call this only when HasChallenger is true.
    const bool beatenBefore = Misc::Contains(profile.Challengers.BeatenGhostChallengers, race.Opponent->GhostId);
    if (race.HasPlayerWon() && !beatenBefore) {
        AllEvents::GhostChallengerBeaten(
            {race.RaceSessionId, race.Track.TrackName, race.OpponentNick, race.Result.Time.TotalMilliseconds});
    }
    return table.GetGhostBeatReward(race.HasPlayerWon(), !beatenBefore);
}

} // namespace

bool RaceSummary::HasPlayerWon() const {
    // The lower sort key wins.
    return !Opponent || Result.GetSortKeyUnchecked() <= Opponent->Result().GetSortKeyUnchecked();
}

bool RaceSummary::HasChallenger() const {
    return Opponent && !Opponent->GhostId.empty();
}

std::vector<RewardWithSource> CollectRaceRewards(const RaceRewardHandler& table, const RaceSummary& race,
                                                 PlayerProfile& profile) {
    auto rewards = MedalRewards(table, race, profile.GetProfileDataForTrack(race.Track.TrackName).PersonalBest);
    if (race.HasChallenger()) {
        rewards.push_back(ChallengerReward(table, race, profile));
    }
    if (const auto reward =
            table.GetRaceResultReward(GameMode::QUICKPLAY, race.HasPlayerWon(), race.Opponent != nullptr)) {
        rewards.push_back(*reward);
    }
    std::erase_if(rewards, [](const RewardWithSource& entry) { return !entry.Reward; });
    return rewards;
}

} // namespace vellora
