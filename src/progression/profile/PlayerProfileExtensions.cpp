/*
 * Finds and updates entries in a profile's lists of challenges and season passes. Lookups scan a
 * vector and give a pointer into it. Updates look an entry up first and append one only when none
 * is found, then write through the pointer.
 */
#include "progression/profile/PlayerProfileExtensions.h"

#include "framework/util/Lists.h"
#include "framework/util/StringExtensions.h"
#include "progression/Saturate.h"
#include "progression/seasons/SeasonManager.h"

namespace vellora {

PlayerChallenge* FindChallenge(PlayerProfile& profile, std::string_view id) {
    PlayerChallenge* permanent = FindChallenge(profile.PermanentChallengeProgress, id);
    return permanent ? permanent : FindTimeLimitedChallenge(profile, id);
}

PlayerChallenge* FindChallenge(std::vector<PlayerChallenge>& list, std::string_view id) {
    const auto found = std::find_if(list.begin(), list.end(), [id](const PlayerChallenge& entry) {
        return StringExtensions::EqualsIgnoreCase(entry.ChallengeGUID, id);
    });
    return found == list.end() ? nullptr : &*found;
}

PlayerChallenge* FindTimeLimitedChallenge(PlayerProfile& profile, std::string_view id) {
    return FindChallenge(profile.TimeLimitedChallengeProgress, id);
}

void ClearChallengeProgress(std::vector<PlayerChallenge>& list, std::string_view id) {
    const std::string key(id); // `id` may view one of the entries that move.
    // Searches afresh after each removal, because the entry that moved into the gap may match as
    // well.
    while (const PlayerChallenge* entry = FindChallenge(list, key)) {
        Misc::RemoveAtUnordered(list, entry - list.data());
    }
}

void UpdateChallengeProgress(PlayerProfile& profile, const ChallengeState& challenge, engine::DateTime utcNow) {
    if (StringExtensions::IsNullOrWhiteSpace(challenge.AssetId)) {
        return;
    }
    PlayerChallenge* entry = FindChallenge(profile, challenge.AssetId);
    if (!entry) {
        // The flag matters only for a new entry. One that exists is updated in whichever list
        // holds it.
        auto& list =
            challenge.IsTimeLimited ? profile.TimeLimitedChallengeProgress : profile.PermanentChallengeProgress;
        entry = &list.emplace_back(PlayerChallenge{.ChallengeGUID = challenge.AssetId});
    }
    // The challenge carries totals, so they replace the old values and are not added to them.
    entry->Progress = challenge.TotalProgress;
    entry->HasRewardBeenClaimed = challenge.HasRewardBeenClaimed;
    entry->TimestampUtc = ToFileTime(utcNow);
}

PlayerSeasonPass* FindSeasonPass(PlayerProfile& profile, std::string_view id) {
    // Season ids must match exactly, unlike challenge ids.
    const auto found = std::find_if(profile.Seasons.begin(), profile.Seasons.end(),
                                    [id](const PlayerSeasonPass& pass) { return pass.ID == id; });
    return found == profile.Seasons.end() ? nullptr : &*found;
}

void UpdateSeasonPassProgress(PlayerProfile& profile, const SeasonManager& seasons, std::int32_t trophies) {
    if (!seasons.IsSeasonActive()) {
        return;
    }
    PlayerSeasonPass* pass = FindSeasonPass(profile, seasons.SeasonID());
    if (!pass) {
        pass = &profile.Seasons.emplace_back(PlayerSeasonPass{.ID = seasons.SeasonID()});
    }
    // The sum is formed in 64 bits, because 2,147,483,600 trophies and a gain of 100 would
    // overflow a signed 32-bit integer before `Saturate` could act.
    pass->Trophies = Saturate(std::int64_t{pass->Trophies} + trophies);
}

} // namespace vellora
