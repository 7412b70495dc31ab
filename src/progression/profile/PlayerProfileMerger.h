#pragma once

#include "progression/profile/PlayerProfile.h"

namespace vellora::PlayerProfileMerger {

enum class MergeOption { PreferLeft, PreferRight };

/// A profile with the progress of both; the preferred one decides matters of taste, such as the outfit. The input
/// preferences and the metadata are those of a new profile. Of a single profile it gives what that profile's text
/// holds.
std::optional<PlayerProfile> Merge(const std::optional<PlayerProfile>& profile1,
                                   const std::optional<PlayerProfile>& profile2, MergeOption mergeOption);

/// Gives each blank slot of `loadout` the item that `fallback` has in it.
void FillBlankSlots(PlayerLoadout& loadout, const PlayerLoadout& fallback);

} // namespace vellora::PlayerProfileMerger
