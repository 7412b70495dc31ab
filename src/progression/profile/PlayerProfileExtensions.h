#pragma once

#include "progression/profile/PlayerProfile.h"

// Operations on a profile's lists. A pointer that they give is null for "none", and lasts until its list changes.
namespace vellora {

class SeasonManager;

/// What the profile keeps of a challenge.
struct ChallengeState {
    std::string AssetId;
    /// Decides which of the two lists a new entry joins.
    bool IsTimeLimited = false;
    std::uint64_t TotalProgress = 0;
    bool HasRewardBeenClaimed = false;
};

/// Challenge ids match in any case. The permanent list is searched first.
PlayerChallenge* FindChallenge(PlayerProfile& profile, std::string_view id);
PlayerChallenge* FindChallenge(std::vector<PlayerChallenge>& list, std::string_view id);
PlayerChallenge* FindTimeLimitedChallenge(PlayerProfile& profile, std::string_view id);
/// Each removal moves the last entry into the gap.
void ClearChallengeProgress(std::vector<PlayerChallenge>& list, std::string_view id);
/// Writes nothing for a blank id.
void UpdateChallengeProgress(PlayerProfile& profile, const ChallengeState& challenge, engine::DateTime utcNow);

PlayerSeasonPass* FindSeasonPass(PlayerProfile& profile, std::string_view id);
/// Adds to the running season's pass, which it makes if need be. Does nothing outside a season.
void UpdateSeasonPassProgress(PlayerProfile& profile, const SeasonManager& seasons, std::int32_t trophies);

} // namespace vellora
