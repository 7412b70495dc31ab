#pragma once

#include "ghost/PlayerLoadout.h"
#include "progression/profile/ProfileRecords.h"

namespace vellora {

/// Everything that is kept about the player, apart from the inventory. `PlayerProfileManager` owns the live one.
struct PlayerProfile {
    static constexpr std::int32_t PROFILE_VERSION = 1;
    static constexpr std::string_view DefaultInputType = "TiltControls";

    /// Adds a record for a track that has none, which invalidates references to the others.
    TrackProfileData& GetProfileDataForTrack(std::string_view trackName);
    SkiSettings GetCurrentSkiSettingsForTrack(std::string_view trackName);

    bool EquippedMale() const { return !EquippedFemale; }

    // All in UTC. A stamp that was never set reads as the year 1601.
    engine::DateTime FirstWinOfTheDay() const { return FromFileTime(FirstWinOfTheDayUtc); }
    void SetFirstWinOfTheDay(engine::DateTime utc) { FirstWinOfTheDayUtc = ToFileTime(utc); }
    engine::DateTime TimeLimitedChallengesPickedAt() const { return FromFileTime(TimeLimitedChallengesPickedAtUtc); }
    void SetTimeLimitedChallengesPickedAt(engine::DateTime utc) { TimeLimitedChallengesPickedAtUtc = ToFileTime(utc); }
    engine::DateTime DailyChallengesResetAt() const { return FromFileTime(DailyChallengesResetAtUtc); }
    void SetDailyChallengesResetAt(engine::DateTime utc) { DailyChallengesResetAtUtc = ToFileTime(utc); }

    const std::string& DisplayName() const { return MetaData.DisplayName; }
    const std::string& AvatarUrl() const { return MetaData.AvatarUrl; }
    engine::DateTime AccountCreated() const { return FromTicks(MetaData.AccoutnCreatedUtc); }
    engine::DateTime LastLogin() const { return FromTicks(MetaData.LastLoginUtc); }

    bool operator==(const PlayerProfile&) const = default;

    std::int32_t ProfileVersion = PROFILE_VERSION;
    bool TutorialFirstRaceDone = false;
    bool TutorialSkiSettingsDone = false;
    bool TutorialRewindDone = false;

    bool EquippedFemale = false;
    /// The live profile always has one, with every slot filled.
    std::optional<PlayerLoadout> Loadout;

    std::vector<TrackProfileData> TrackDataList;
    std::vector<PlayerSeasonPass> Seasons;
    std::uint32_t SkillPointsCompetitive = 0;
    std::uint32_t SkillPointsCasual = 0;
    /// Stamped by every race, won or not.
    std::int64_t FirstWinOfTheDayUtc = 0;

    std::vector<PlayerChallenge> PermanentChallengeProgress;
    std::vector<PlayerChallenge> TimeLimitedChallengeProgress;
    std::int64_t TimeLimitedChallengesPickedAtUtc = 0;
    std::int64_t DailyChallengesResetAtUtc = 0;

    // Part of the stored format, though the game does not act on them.
    std::string SelectedInputType{DefaultInputType};
    float GyroSensitivity = 1;
    float TouchSensitivity = 1;
    float TouchSize = 1;
    float TouchDeadZone = 0.3f;
    float TouchCrouchZone = 0.4f;
    std::uint32_t TotalWeeklyLeaderboardWins = 0;
    std::uint32_t TotalCompetitiveRaces = 0;
    std::uint32_t TotalCompetitiveWins = 0;
    std::uint32_t TotalLikes = 0;
    std::string TeamID;

    // Outside the profile's text: the first two are stored under keys of their own, and the last is asked for.
    PlayerChallengers Challengers;
    PlayerMetaData MetaData;
    bool SubscribedToNewsletter = false;
};

} // namespace vellora
