/*
 * Copies a recorded ghost into its flat Hot message and reads that message back as a
 * GhostDataInfo. CreateHot fills a new message through writers for config, track, round and skier,
 * which touch separate fields, so their order does not matter. CreateGhostDataInfo goes the other
 * way and regroups the fields into nested structs. The recorded inputs are not part of this
 * message; CreateCold takes those. A field written here needs its counterpart in the reading half,
 * because a getter returns the default for an unset field and so hides an omission.
 */
#include "base/Messages.h"
#include "ghost/detail/GhostMessages.h"
#include "ghost/detail/LoadoutFields.h"
#include "math/detail/MathProto.h"

namespace vellora::GhostStorageV1 {
namespace {

// A member added to SimulationConfig has to be added here and in CreateSimulationConfig, or it
// silently reads back as its default.
void WriteConfig(const SimulationConfig& config, Hot& hot) {
    SetUnlessZero(hot, &Hot::set_physics_version, config.PhysicsVersion);
    SetUnlessZero(hot, &Hot::set_reset_on_missed_flags, config.ShouldResetOnMissedFlags);
    SetUnlessZero(hot, &Hot::set_crash_on_hit_flags, config.CrashOnHitFlags);
    // Calling a mutable_ accessor creates the submessage, so from here on a field is present even
    // when its value is zero, unlike the three above.
    ToProto(config.HitFlagSpeedMultiplier, *hot.mutable_hit_flag_speed_multiplier());
    ToProto(config.RespawnPenaltyDistance, *hot.mutable_respawn_penalty_distance());
    ToProto(config.RespawnSpeedFactor, *hot.mutable_respawn_speed_factor());
    ToProto(config.OutsideTrackFrictionMultiplier, *hot.mutable_outside_track_friction_multiplier());
    ToProto(config.FlagCenterOffset, *hot.mutable_flag_center_offset());
    ToProto(config.PlayerWidthInMeters, *hot.mutable_player_width_in_meters());
    ToProto(config.FlagHardHitWidthInMeters, *hot.mutable_flag_hard_hit_width_in_meters());
    ToProto(config.FlagSoftHitWidthInMeters, *hot.mutable_flag_soft_hit_width_in_meters());
    ToProto(config.FlagAeroHitWidthInMeters, *hot.mutable_flag_aero_hit_width_in_meters());
    ToProto(config.SimulationTimeStep, *hot.mutable_simulation_time_step());
}

// No presence checks are needed: the getter of an absent submessage returns its default instance,
// which FromProto converts like any other.
SimulationConfig CreateSimulationConfig(const Hot& hot) {
    SimulationConfig config;
    config.PhysicsVersion = hot.physics_version();
    config.ShouldResetOnMissedFlags = hot.reset_on_missed_flags();
    config.CrashOnHitFlags = hot.crash_on_hit_flags();
    config.HitFlagSpeedMultiplier = FromProto(hot.hit_flag_speed_multiplier());
    config.RespawnPenaltyDistance = FromProto(hot.respawn_penalty_distance());
    config.RespawnSpeedFactor = FromProto(hot.respawn_speed_factor());
    config.OutsideTrackFrictionMultiplier = FromProto(hot.outside_track_friction_multiplier());
    config.FlagCenterOffset = FromProto(hot.flag_center_offset());
    config.PlayerWidthInMeters = FromProto(hot.player_width_in_meters());
    config.FlagHardHitWidthInMeters = FromProto(hot.flag_hard_hit_width_in_meters());
    config.FlagSoftHitWidthInMeters = FromProto(hot.flag_soft_hit_width_in_meters());
    config.FlagAeroHitWidthInMeters = FromProto(hot.flag_aero_hit_width_in_meters());
    config.SimulationTimeStep = FromProto(hot.simulation_time_step());
    return config;
}

void WriteTrack(const GhostDataPair& ghost, Hot& hot) {
    SetUnlessEmpty(hot, &Hot::mutable_track, ghost.Track);
    // Stored as a plain number that CreateGhostDataInfo casts back, so renumbering the enumerators
    // of Weather would change what stored ghosts mean.
    SetUnlessZero(hot, &Hot::set_weather, static_cast<int32_t>(ghost.Weather));
    SetUnlessEmpty(hot, &Hot::mutable_track_version, ghost.TrackVersion.TrackVersion);
    SetUnlessEmpty(hot, &Hot::mutable_curves_version, ghost.TrackVersion.CurvesVersion);
    SetUnlessEmpty(hot, &Hot::mutable_flags_version, ghost.TrackVersion.FlagsVersion);
    SetUnlessEmpty(hot, &Hot::mutable_feature_maps_version, ghost.TrackVersion.FeatureMapsVersion);
}

void WriteRound(const RaceGameDataSingleRound& round, Hot& hot) {
    // Zeros are added too, since a checkpoint is known only by its position: 31000, 0, 64500 has
    // to stay three entries. The loop appends, so it relies on starting from the new message that
    // CreateHot makes.
    for (const Racetime time : round.CheckPointTimes) {
        hot.add_check_point_times(time.TotalMilliseconds);
    }
    SetUnlessZero(hot, &Hot::set_crashes, round.Crashes);
    SetUnlessZero(hot, &Hot::set_distance, round.DistanceMeters);
    // The result is split into milliseconds here and a missed-flag count below;
    // CreateGhostDataInfo joins the two again.
    SetUnlessZero(hot, &Hot::set_final_time, round.Result.Time.TotalMilliseconds);
    SetUnlessZero(hot, &Hot::set_max_jump_distance, round.MaxJumpDistance);
    SetUnlessZero(hot, &Hot::set_top_speed, round.TopSpeed);
    SetUnlessZero(hot, &Hot::set_missed_flags_count, round.Result.MissedFlagCount);
}

std::vector<Racetime> ReadCheckpointTimes(const Hot& hot) {
    std::vector<Racetime> times;
    for (const int32_t milliseconds : hot.check_point_times()) {
        times.push_back(Racetime::FromTotalMilliseconds(milliseconds));
    }
    return times;
}

void WriteSkier(const PlayerInfo& player, const SkiSettings& ski, Hot& hot) {
    SetUnlessZero(hot, &Hot::set_carve, ski.Carve);
    SetUnlessZero(hot, &Hot::set_grip, ski.Grip);
    SetUnlessZero(hot, &Hot::set_speed, ski.Speed);
    SetUnlessEmpty(hot, &Hot::mutable_nickname, player.Nick);
    SetUnlessZero(hot, &Hot::set_body_type, static_cast<int32_t>(player.BodyType));
    SetUnlessEmpty(hot, &Hot::mutable_player_id, player.Id);
    // Without a loadout its fields stay unset. ReadPlayer does not restore that difference: it
    // builds a loadout from the getters either way, so such a player comes back with one that
    // holds default ids.
    if (player.PlayerLoadout) {
        WriteLoadoutFields(*player.PlayerLoadout, hot);
    }
}

PlayerInfo ReadPlayer(const Hot& hot) {
    // Any number other than that of Female reads as Male, so an unknown body type never gets into
    // the enum.
    const bool isFemale = hot.body_type() == static_cast<int32_t>(SkierBodyType::Female);
    return {.Id = hot.player_id(),
            .Nick = hot.nickname(),
            .BodyType = isFemale ? SkierBodyType::Female : SkierBodyType::Male,
            .PlayerLoadout = ReadLoadoutFields(hot)};
}

} // namespace

Hot CreateHot(const GhostDataPair& ghost) {
    Hot hot;
    SetUnlessEmpty(hot, &Hot::mutable_ghost_id, ghost.GhostId);
    WriteConfig(ghost.Config, hot);
    WriteTrack(ghost, hot);
    WriteRound(ghost.RaceData.Round, hot);
    WriteSkier(ghost.RaceData.PlayerInfo, ghost.RaceData.SkiSettings, hot);
    return hot;
}

GhostDataInfo CreateGhostDataInfo(const Hot& hot) {
    // The inner braces fill their structs by position, not by name. The four version strings share
    // a type, so swapping two of them would still compile and only mix up the versions.
    return {
        .Id = hot.ghost_id(),
        .Track = hot.track(),
        .Weather = static_cast<Weather>(hot.weather()),
        .SkiSettings = {hot.carve(), hot.grip(), hot.speed()},
        .CheckPointTimes = ReadCheckpointTimes(hot),
        .Crashes = hot.crashes(),
        .DistanceMeters = hot.distance(),
        .MaxJumpDistance = hot.max_jump_distance(),
        .TopSpeed = hot.top_speed(),
        .Result = {Racetime::FromTotalMilliseconds(hot.final_time()), hot.missed_flags_count()},
        .PlayerInfo = ReadPlayer(hot),
        .TrackVersion = {hot.track_version(), hot.curves_version(), hot.flags_version(), hot.feature_maps_version()},
        .SimulationConfig = CreateSimulationConfig(hot)};
}

} // namespace vellora::GhostStorageV1
