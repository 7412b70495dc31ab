/*
 * Combines two copies of a profile into a new one and leaves both inputs unchanged. One copy is
 * preferred: its choices win, with gaps filled from the other, while counters take the larger
 * value and lists are joined by key. Each helper fills its part of a profile that starts out with
 * defaults. A field that no helper sets therefore keeps its default, and a new profile field must
 * be added to one of them to survive a merge.
 */
#include "progression/profile/PlayerProfileMerger.h"

#include "framework/util/StringExtensions.h"
#include "progression/profile/PlayerProfileEncoder.h"

#include <map>

namespace vellora::PlayerProfileMerger {
namespace {

/// One record for each key, in the order of first appearance. `combine` folds a later record into the one that is kept.
template <typename Record, typename Combine>
std::vector<Record> MergeByKey(const std::vector<Record>& other, const std::vector<Record>& preferred,
                               std::string Record::*key, Combine combine) {
    std::vector<Record> merged;
    // The keys view strings in the input lists, which outlive the map. Views into `merged` could
    // dangle when that vector grows.
    std::map<std::string_view, std::size_t> places;
    for (const std::vector<Record>* list : {&other, &preferred}) {
        for (const Record& record : *list) {
            // The size of `merged` is the index a new record is about to get. For a known key
            // `emplace` changes nothing and gives the earlier place. With A and B in one list and
            // B and C in the other, A, B and C land at 0, 1 and 2, and the second B is folded into
            // place 1.
            if (const auto [place, isNew] = places.emplace(record.*key, merged.size()); isNew) {
                merged.push_back(record);
            } else {
                combine(merged[place->second], record);
            }
        }
    }
    return merged;
}

void KeepBetterTrack(TrackProfileData& kept, const TrackProfileData& rival) {
    if (kept.IsBeatenBy(rival.PersonalBest)) {
        // Replaces the record whole, so that the ghost stays with the result it belongs to.
        kept = rival;
    }
}

void CombinePasses(PlayerSeasonPass& kept, const PlayerSeasonPass& pass) {
    // Takes the larger count and not the sum, since both copies may include the same trophies: 120
    // and 90 give 120.
    kept.Trophies = std::max(kept.Trophies, pass.Trophies);
    kept.ClaimedFreeTier = std::max(kept.ClaimedFreeTier, pass.ClaimedFreeTier);
    kept.ClaimedPremiumTier = std::max(kept.ClaimedPremiumTier, pass.ClaimedPremiumTier);
    // The one field here where the smaller value is kept.
    kept.HighestWeeklyLeaderboard = std::min(kept.HighestWeeklyLeaderboard, pass.HighestWeeklyLeaderboard);
}

void MergeLists(const PlayerProfile& other, const PlayerProfile& preferred, PlayerProfile& merged) {
    merged.TrackDataList =
        MergeByKey(other.TrackDataList, preferred.TrackDataList, &TrackProfileData::Trackname, KeepBetterTrack);
    merged.Seasons = MergeByKey(other.Seasons, preferred.Seasons, &PlayerSeasonPass::ID, CombinePasses);
    for (const auto list : {&PlayerProfile::PermanentChallengeProgress, &PlayerProfile::TimeLimitedChallengeProgress}) {
        merged.*list = MergeByKey(other.*list, preferred.*list, &PlayerChallenge::ChallengeGUID,
                                  [](PlayerChallenge& kept, const PlayerChallenge& entry) { kept.Merge(entry); });
    }
}

/// Flags, counts and stamps only ever rise, so the larger is the newer.
void MergeCounters(const PlayerProfile& other, const PlayerProfile& preferred, PlayerProfile& merged) {
    using P = PlayerProfile;
    // Takes pointers to members, so each field is compared in its own type. For a flag the larger
    // value is true, so it is set if either copy has it set.
    const auto takeLarger = [&](auto... fields) {
        ((merged.*fields = std::max(other.*fields, preferred.*fields)), ...);
    };
    takeLarger(&P::ProfileVersion, &P::EquippedFemale);
    takeLarger(&P::TutorialFirstRaceDone, &P::TutorialSkiSettingsDone, &P::TutorialRewindDone);
    takeLarger(&P::SkillPointsCompetitive, &P::SkillPointsCasual);
    takeLarger(&P::TotalWeeklyLeaderboardWins, &P::TotalCompetitiveRaces, &P::TotalCompetitiveWins, &P::TotalLikes);
    takeLarger(&P::FirstWinOfTheDayUtc, &P::TimeLimitedChallengesPickedAtUtc, &P::DailyChallengesResetAtUtc);
}

void MergeChoices(const PlayerProfile& other, const PlayerProfile& preferred, PlayerProfile& merged) {
    merged.Loadout = preferred.Loadout ? preferred.Loadout : other.Loadout;
    if (other.Loadout) {
        // The merged loadout has a value here, because the other copy has one to fall back on. If
        // it was taken from that copy, filling it from the same source changes nothing.
        FillBlankSlots(*merged.Loadout, *other.Loadout);
    }
    // The default input type counts as no choice, so the other copy's selection is used in its
    // place.
    const bool hasChosenInput = preferred.SelectedInputType != PlayerProfile::DefaultInputType;
    merged.SelectedInputType = hasChosenInput ? preferred.SelectedInputType : other.SelectedInputType;
    merged.TeamID = preferred.TeamID.empty() ? other.TeamID : preferred.TeamID;
}

PlayerChallengers MergeChallengers(const PlayerChallengers& other, const PlayerChallengers& preferred) {
    // The longer list is taken whole, and the two are not united. With equal lengths the list of
    // the copy that is not preferred stays.
    const bool isPreferredLonger = preferred.BeatenGhostChallengers.size() > other.BeatenGhostChallengers.size();
    return {std::max(other.CurrentGhostChallengerID, preferred.CurrentGhostChallengerID),
            (isPreferredLonger ? preferred : other).BeatenGhostChallengers};
}

} // namespace

std::optional<PlayerProfile> Merge(const std::optional<PlayerProfile>& profile1,
                                   const std::optional<PlayerProfile>& profile2, MergeOption mergeOption) {
    if (!profile1 && !profile2) {
        return std::nullopt;
    }
    if (!profile1 || !profile2) {
        // A single copy passes through its stored form and back, so the result is a separate
        // record holding what that form carries.
        return PlayerProfileEncoder::Decode<PlayerProfile>(
            PlayerProfileEncoder::Encode(profile1 ? *profile1 : *profile2));
    }
    const bool prefersRight = mergeOption == MergeOption::PreferRight;
    const PlayerProfile& preferred = prefersRight ? *profile2 : *profile1;
    const PlayerProfile& other = prefersRight ? *profile1 : *profile2;
    PlayerProfile merged;
    MergeCounters(other, preferred, merged);
    MergeChoices(other, preferred, merged);
    MergeLists(other, preferred, merged);
    merged.Challengers = MergeChallengers(other.Challengers, preferred.Challengers);
    return merged;
}

void FillBlankSlots(PlayerLoadout& loadout, const PlayerLoadout& fallback) {
    using enum InventoryItemType;
    // Only the slots listed here are filled. An item id of nothing but white space counts as
    // blank, and a slot that is blank in the fallback too stays blank.
    for (const InventoryItemType slot : {Helmet, Goggles, Suit, Ski, Gloves, Taunt, Trail, Medal, Icon}) {
        if (StringExtensions::IsNullOrWhiteSpace(loadout.GetItemId(slot))) {
            loadout.SetItemId(slot, fallback.GetItemId(slot));
        }
    }
}

} // namespace vellora::PlayerProfileMerger
