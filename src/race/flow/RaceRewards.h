#pragma once

#include "progression/rewards/Reward.h"
#include "simulation/RaceResult.h"

namespace vellora {

struct GhostDataPair;
struct PlayerProfile;
struct RaceRewardHandler;
struct Track;

/// What decides a finished race's rewards.
struct RaceSummary {
    /// A tie counts as a win, and so does a race alone.
    bool HasPlayerWon() const;
    /// Whether the opponent can be remembered as beaten, which takes an id.
    bool HasChallenger() const;

    const vellora::Track& Track;
    RaceResult Result;
    /// Null for a race alone.
    const GhostDataPair* Opponent = nullptr;
    std::string OpponentNick;
    std::string RaceSessionId;
};

/// The new medals, the challenger's reward and the result's, judged by the profile as it was before the race. New
/// medals and a first win are reported to the analytics.
std::vector<RewardWithSource> CollectRaceRewards(const RaceRewardHandler& table, const RaceSummary& race,
                                                 PlayerProfile& profile);

} // namespace vellora
