#pragma once

#include "progression/profile/StoredDates.h"
#include "simulation/RaceResult.h"
#include "simulation/SkiSettings.h"

#include <vector>

// The small records that a profile is made of.
namespace vellora {

/// The player's tuning slots for one track.
struct TrackSkiSettings {
    static constexpr std::size_t SlotCount = 5;

    static TrackSkiSettings NewDefault() { return {}; }

    /// The all-round preset, without a name, when the index names no slot.
    SkiSettings GetCurrent() const;

    std::int32_t CurrentSettingIndex = 0;
    std::vector<SkiSettings> Settings = std::vector(SlotCount, SkiSettings(SkiSettings::Preset::ALLROUND, "Profile"));

    bool operator==(const TrackSkiSettings&) const = default;
};

struct TrackProfileData {
    static TrackProfileData NewDefault(std::string name) { return {.Trackname = std::move(name)}; }

    /// Whether the result ranks strictly before the best. Any valid result beats an unset one.
    bool IsBeatenBy(const RaceResult& result) const {
        return result.GetSortKeyOrWorst() < PersonalBest.GetSortKeyOrWorst();
    }

    std::string Trackname;
    vellora::TrackSkiSettings TrackSkiSettings;
    /// Invalid until the track has been finished.
    RaceResult PersonalBest;
    /// The player's own ghost that set the best; empty without one.
    std::string GhostId;

    bool operator==(const TrackProfileData&) const = default;
};

struct PlayerSeasonPass {
    static constexpr std::int32_t None = -1;

    /// The season's address.
    std::string ID;
    std::int32_t Trophies = 0;
    std::int32_t HighestWeeklyLeaderboard = None;
    /// The index of the last tier that was claimed in each of the two rows.
    std::int32_t ClaimedFreeTier = None;
    std::int32_t ClaimedPremiumTier = None;

    bool operator==(const PlayerSeasonPass&) const = default;
};

struct PlayerChallenge {
    /// Keeps the further progress, the later stamp and a claim made on either side.
    void Merge(const PlayerChallenge& other);
    /// Merges, and gives true, only when the two ids are exactly equal.
    bool MergeIfNecessary(const PlayerChallenge& other);

    engine::DateTime Timestamp() const { return FromFileTime(TimestampUtc); }

    std::string ChallengeGUID;
    /// The file time of the last update.
    std::int64_t TimestampUtc = 0;
    std::uint64_t Progress = 0;
    bool HasRewardBeenClaimed = false;

    bool operator==(const PlayerChallenge&) const = default;
};

/// Kept on the device only.
struct PlayerChallengers {
    std::int32_t CurrentGhostChallengerID = 0;
    /// The ids of the ghosts that the player has beaten.
    std::vector<std::string> BeatenGhostChallengers;

    bool operator==(const PlayerChallengers&) const = default;
};

/// The device's copy of what the back end knows about the account.
struct PlayerMetaData {
    std::string DisplayName = "DefaultName";
    std::string AvatarUrl;
    /// In ticks; 0 when unknown.
    std::int64_t LastLoginUtc = 0;
    std::int64_t AccoutnCreatedUtc = 0;
    /// The account is linked to an e-mail address, Google or Apple.
    bool IsPromoted = false;
    /// Empty until the back end has been reached.
    std::string Id;
    std::string Location;

    bool operator==(const PlayerMetaData&) const = default;
};

} // namespace vellora
