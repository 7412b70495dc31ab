/*
 * Picks a track's current ski settings and folds two copies of a challenge into one, with the same
 * progress, stamp and claim whichever copy is merged into the other.
 */
#include "progression/profile/ProfileRecords.h"

#include "framework/util/Lists.h"

namespace vellora {

SkiSettings TrackSkiSettings::GetCurrent() const {
    return Misc::GetOr(Settings, CurrentSettingIndex, SkiSettings(SkiSettings::Preset::ALLROUND));
}

void PlayerChallenge::Merge(const PlayerChallenge& other) {
    // Progress of 3 and 5 gives 5, not 8.
    Progress = std::max(Progress, other.Progress);
    TimestampUtc = std::max(TimestampUtc, other.TimestampUtc);
    HasRewardBeenClaimed |= other.HasRewardBeenClaimed;
}

bool PlayerChallenge::MergeIfNecessary(const PlayerChallenge& other) {
    if (ChallengeGUID != other.ChallengeGUID) {
        return false;
    }
    Merge(other);
    return true;
}

} // namespace vellora
