#pragma once

#include "framework/GameMode.h"
#include "progression/rewards/Reward.h"

#include <filesystem>

namespace vellora {

struct PlayerProfile;

namespace engine {
class Clock;
} // namespace engine

/// What each way of finishing a race pays.
struct RaceRewardHandler {
    /// From content/race-rewards.toml; throws when an entry is missing or malformed.
    static RaceRewardHandler Read(const std::filesystem::path& contentFolder);

    /// Whether today's local date is later than the UTC date of the last booked race.
    static bool IsFirstWinOfTheDay(const PlayerProfile& profile, const engine::Clock& clock);

    /// In the order bronze, silver, gold.
    std::vector<RewardWithSource> GetTrackTimeRewards(bool bronze, bool silver, bool gold, bool isExpertTrack) const;
    RewardWithSource GetGhostBeatReward(bool hasWon, bool neverBeatenBefore) const;
    /// None for a race against a ghost in a mode that has no result rewards.
    std::optional<RewardWithSource> GetRaceResultReward(GameMode gameMode, bool hasWon, bool racedWithGhost) const;

    RewardWithSource BeatBronzeStandard, BeatSilverStandard, BeatGoldStandard;
    RewardWithSource BeatBronzeExpert, BeatSilverExpert, BeatGoldExpert;
    RewardWithSource BeatChallengerFirst, BeatChallenger, NotBeatChallenger;
    RewardWithSource QuickPlayFinishWithoutGhost, QuickPlayWin, QuickPlayLoss;
    RewardWithSource CompetitiveWin, CompetitiveLoss;
};

} // namespace vellora
