/*
 * Converts the profile, its challengers and its metadata between the plain structs and their
 * protobuf messages, in both directions. Read and Write overloads handle one list record each,
 * ReadList and WriteList apply them to whole lists, and the FromProto and ToProto functions put
 * the messages together. Many values are left out when they are zero or empty, while the readers,
 * the loadout aside, take a field without asking whether it is set. A field that was left out
 * therefore comes back as the default that the message declares, and a new field has to keep to
 * that on both sides.
 */
#include "progression/profile/detail/ProfileProto.h"

#include "ghost/detail/LoadoutFields.h"
#include "simulation/detail/RaceValuesProto.h"

namespace vellora {
namespace {

TrackProfileData Read(const proto::TrackProfileData& message) {
    TrackProfileData track{.Trackname = message.trackname(),
                           .PersonalBest = FromProto(message.personal_best()),
                           .GhostId = message.ghost_id()};
    const proto::TrackSkiSettings& ski = message.track_ski_settings();
    // The index is taken as stored, without a range check; GetCurrent copes with one that names no
    // slot.
    track.TrackSkiSettings.CurrentSettingIndex = ski.current_setting_index();
    // A new TrackProfileData starts with five default slots. Stored ones replace them: five stored
    // slots give five, where appending without the clear would give ten. A message without slots
    // keeps the five defaults, and one with two gives two, so the count is not fixed at SlotCount.
    if (!ski.settings().empty()) {
        track.TrackSkiSettings.Settings.clear();
    }
    for (const proto::SkiSettings& slot : ski.settings()) {
        track.TrackSkiSettings.Settings.push_back(FromProto(slot));
    }
    return track;
}

void Write(const TrackProfileData& track, proto::TrackProfileData& message) {
    message.set_trackname(track.Trackname);
    proto::TrackSkiSettings& ski = *message.mutable_track_ski_settings();
    SetUnlessZero(ski, &proto::TrackSkiSettings::set_current_setting_index, track.TrackSkiSettings.CurrentSettingIndex);
    for (const SkiSettings& slot : track.TrackSkiSettings.Settings) {
        ToProto(slot, *ski.add_settings());
    }
    // mutable_personal_best sets the field even for a track that has not been finished, so it is
    // the result itself that has to show this, not the field's absence.
    ToProto(track.PersonalBest, *message.mutable_personal_best());
    SetUnlessEmpty(message, &proto::TrackProfileData::mutable_ghost_id, track.GhostId);
}

PlayerSeasonPass Read(const proto::PlayerSeasonPass& message) {
    // The values fill the members in the order of their declaration. The four after the id are
    // numbers of one type, so a swapped pair would still compile and mix up, say, trophies and
    // tiers.
    return {message.id(), message.trophies(), message.highest_weekly_leaderboard(), message.claimed_free_tier(),
            message.claimed_premium_tier()};
}

void Write(const PlayerSeasonPass& pass, proto::PlayerSeasonPass& message) {
    message.set_id(pass.ID);
    SetUnlessZero(message, &proto::PlayerSeasonPass::set_trophies, pass.Trophies);
    // None is -1 and not zero, so it is written here; a value of 0 is the one left out.
    SetUnlessZero(message, &proto::PlayerSeasonPass::set_highest_weekly_leaderboard, pass.HighestWeeklyLeaderboard);
    // Zero is a real index, that of the first tier, and has to be told from no claim at all. Hence
    // the test against None here instead of the one against zero used above.
    if (pass.ClaimedFreeTier != PlayerSeasonPass::None) {
        message.set_claimed_free_tier(pass.ClaimedFreeTier);
    }
    if (pass.ClaimedPremiumTier != PlayerSeasonPass::None) {
        message.set_claimed_premium_tier(pass.ClaimedPremiumTier);
    }
}

PlayerChallenge Read(const proto::PlayerChallenge& message) {
    // Also filled by position: id, stamp, progress, claim, as PlayerChallenge declares them.
    return {message.challenge_guid(), message.timestamp_utc(), message.progress(), message.has_reward_been_claimed()};
}

void Write(const PlayerChallenge& challenge, proto::PlayerChallenge& message) {
    message.set_challenge_guid(challenge.ChallengeGUID);
    SetUnlessZero(message, &proto::PlayerChallenge::set_timestamp_utc, challenge.TimestampUtc);
    SetUnlessZero(message, &proto::PlayerChallenge::set_progress, challenge.Progress);
    SetUnlessZero(message, &proto::PlayerChallenge::set_has_reward_been_claimed, challenge.HasRewardBeenClaimed);
}

template <typename Message>
auto ReadList(const google::protobuf::RepeatedPtrField<Message>& messages) {
    // The record type follows from the Read overload that fits the message, so a new kind of list
    // needs only its own overload. That has to stand above this template, where the name is looked
    // up.
    std::vector<decltype(Read(Message()))> records;
    for (const Message& message : messages) {
        records.push_back(Read(message));
    }
    return records;
}

template <typename Record, typename Message>
void WriteList(const std::vector<Record>& records, google::protobuf::RepeatedPtrField<Message>* messages) {
    // Records are appended one by one, so a list comes back in the order it had; an empty one adds
    // nothing and reads back empty.
    for (const Record& record : records) {
        Write(record, *messages->Add());
    }
}

void WriteProgress(const PlayerProfile& profile, proto::PlayerProfile& message) {
    using Message = proto::PlayerProfile;
    SetUnlessZero(message, &Message::set_tutorial_first_race_done, profile.TutorialFirstRaceDone);
    SetUnlessZero(message, &Message::set_tutorial_ski_settings_done, profile.TutorialSkiSettingsDone);
    SetUnlessZero(message, &Message::set_tutorial_rewind_done, profile.TutorialRewindDone);
    WriteList(profile.TrackDataList, message.mutable_track_data_list());
    WriteList(profile.Seasons, message.mutable_seasons());
    SetUnlessZero(message, &Message::set_skill_points_competitive, profile.SkillPointsCompetitive);
    SetUnlessZero(message, &Message::set_skill_points_casual, profile.SkillPointsCasual);
    SetUnlessZero(message, &Message::set_first_win_of_the_day_utc, profile.FirstWinOfTheDayUtc);
    WriteList(profile.PermanentChallengeProgress, message.mutable_permanent_challenge_progress());
    WriteList(profile.TimeLimitedChallengeProgress, message.mutable_time_limited_challenge_progress());
    SetUnlessZero(message, &Message::set_time_limited_challenges_picked_at_utc,
                  profile.TimeLimitedChallengesPickedAtUtc);
    SetUnlessZero(message, &Message::set_daily_challenges_reset_at_utc, profile.DailyChallengesResetAtUtc);
}

void WriteInputPreferences(const PlayerProfile& profile, proto::PlayerProfile& message) {
    using Message = proto::PlayerProfile;
    // The input type is written even at zero, unlike the settings below it, so reading it back
    // does not depend on the declared default.
    message.set_selected_input_type(profile.SelectedInputType);
    SetUnlessZero(message, &Message::set_gyro_sensitivity, profile.GyroSensitivity);
    SetUnlessZero(message, &Message::set_touch_sensitivity, profile.TouchSensitivity);
    SetUnlessZero(message, &Message::set_touch_size, profile.TouchSize);
    SetUnlessZero(message, &Message::set_touch_dead_zone, profile.TouchDeadZone);
    SetUnlessZero(message, &Message::set_touch_crouch_zone, profile.TouchCrouchZone);
}

void WriteTotals(const PlayerProfile& profile, proto::PlayerProfile& message) {
    using Message = proto::PlayerProfile;
    SetUnlessZero(message, &Message::set_total_weekly_leaderboard_wins, profile.TotalWeeklyLeaderboardWins);
    SetUnlessZero(message, &Message::set_total_competitive_races, profile.TotalCompetitiveRaces);
    SetUnlessZero(message, &Message::set_total_competitive_wins, profile.TotalCompetitiveWins);
    SetUnlessZero(message, &Message::set_total_likes, profile.TotalLikes);
}

} // namespace

// Challengers and MetaData are not set here and keep their own defaults: they travel in messages
// of their own, so whoever needs a full profile has to fill them in afterwards. ProfileVersion is
// merely copied; no conversion here depends on it.
PlayerProfile FromProto(const proto::PlayerProfile& message) {
    return {.ProfileVersion = message.profile_version(),
            .TutorialFirstRaceDone = message.tutorial_first_race_done(),
            .TutorialSkiSettingsDone = message.tutorial_ski_settings_done(),
            .TutorialRewindDone = message.tutorial_rewind_done(),
            .EquippedFemale = message.equipped_female(),
            .Loadout = message.has_loadout() ? std::optional(ReadLoadoutFields(message.loadout())) : std::nullopt,
            .TrackDataList = ReadList(message.track_data_list()),
            .Seasons = ReadList(message.seasons()),
            .SkillPointsCompetitive = message.skill_points_competitive(),
            .SkillPointsCasual = message.skill_points_casual(),
            .FirstWinOfTheDayUtc = message.first_win_of_the_day_utc(),
            .PermanentChallengeProgress = ReadList(message.permanent_challenge_progress()),
            .TimeLimitedChallengeProgress = ReadList(message.time_limited_challenge_progress()),
            .TimeLimitedChallengesPickedAtUtc = message.time_limited_challenges_picked_at_utc(),
            .DailyChallengesResetAtUtc = message.daily_challenges_reset_at_utc(),
            .SelectedInputType = message.selected_input_type(),
            .GyroSensitivity = message.gyro_sensitivity(),
            .TouchSensitivity = message.touch_sensitivity(),
            .TouchSize = message.touch_size(),
            .TouchDeadZone = message.touch_dead_zone(),
            .TouchCrouchZone = message.touch_crouch_zone(),
            .TotalWeeklyLeaderboardWins = message.total_weekly_leaderboard_wins(),
            .TotalCompetitiveRaces = message.total_competitive_races(),
            .TotalCompetitiveWins = message.total_competitive_wins(),
            .TotalLikes = message.total_likes(),
            .TeamID = message.team_id()};
}

proto::PlayerProfile ToProto(const PlayerProfile& profile) {
    proto::PlayerProfile message;
    SetUnlessZero(message, &proto::PlayerProfile::set_profile_version, profile.ProfileVersion);
    SetUnlessZero(message, &proto::PlayerProfile::set_equipped_female, profile.EquippedFemale);
    // Presence carries meaning: without a loadout the submessage is not created and nullopt comes
    // back, while a loadout with nothing in it still creates one and reads back as a loadout.
    if (profile.Loadout) {
        WriteLoadoutFields(*profile.Loadout, *message.mutable_loadout());
    }
    message.set_team_id(profile.TeamID);
    WriteProgress(profile, message);
    WriteInputPreferences(profile, message);
    WriteTotals(profile, message);
    return message;
}

PlayerChallengers FromProto(const proto::PlayerChallengers& message) {
    const auto& beaten = message.beaten_ghost_challengers();
    // The inner braces build the vector from the pair of iterators, copying the ids in their
    // order, duplicates included.
    return {message.current_ghost_challenger_id(), {beaten.begin(), beaten.end()}};
}

proto::PlayerChallengers ToProto(const PlayerChallengers& challengers) {
    proto::PlayerChallengers message;
    SetUnlessZero(message, &proto::PlayerChallengers::set_current_ghost_challenger_id,
                  challengers.CurrentGhostChallengerID);
    for (const std::string& id : challengers.BeatenGhostChallengers) {
        message.add_beaten_ghost_challengers(id);
    }
    return message;
}

PlayerMetaData FromProto(const proto::PlayerMetaData& message) {
    // DisplayName takes whatever the message gives, so the struct's own "DefaultName" does not
    // stand in for a missing one.
    return {.DisplayName = message.display_name(),
            .AvatarUrl = message.avatar_url(),
            .LastLoginUtc = message.last_login_utc(),
            .AccoutnCreatedUtc = message.account_created_utc(),
            .IsPromoted = message.is_promoted(),
            .Id = message.id(),
            .Location = message.location()};
}

proto::PlayerMetaData ToProto(const PlayerMetaData& metaData) {
    using Message = proto::PlayerMetaData;
    Message message;
    // The name and the avatar's address are written even when empty, the id and the location only
    // when they hold text.
    message.set_display_name(metaData.DisplayName);
    message.set_avatar_url(metaData.AvatarUrl);
    SetUnlessZero(message, &Message::set_last_login_utc, metaData.LastLoginUtc);
    SetUnlessZero(message, &Message::set_account_created_utc, metaData.AccoutnCreatedUtc);
    SetUnlessZero(message, &Message::set_is_promoted, metaData.IsPromoted);
    SetUnlessEmpty(message, &Message::mutable_id, metaData.Id);
    SetUnlessEmpty(message, &Message::mutable_location, metaData.Location);
    return message;
}

} // namespace vellora
