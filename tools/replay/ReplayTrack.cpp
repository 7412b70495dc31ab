/*
 * Builds a track that can be raced from its physics files and a JSON description. The folder
 * constructor reads the files and delegates to the one that takes their contents, which opens the
 * world, loads the physics into it and then lets the description fill in the time step, the rules
 * and the race's parameters. What the JSON library throws on the way comes out as a FormatError.
 */
#include "replay/ReplayTrack.h"

#include "replay/Words.h"
#include "simulation/TrackLoading.h"

#include <nlohmann/json.hpp>

namespace vellora::replay {
namespace {

using nlohmann::json;

constexpr std::string_view DescriptionFile = "track.json";

/// A fraction is refused rather than truncated: it would mean that the file does not hold raw values.
F64 ToFixed(const json& raw) {
    // 1.0 is refused like 1.5, since the parser keeps both as floating-point numbers; a string or
    // null fails here too.
    if (!raw.is_number_integer()) {
        throw FormatError(fmt::format("{} can't be loaded. A raw value is no whole number.", DescriptionFile));
    }
    return F64::FromRaw(raw.get<int64_t>());
}

// Each key read here is required: at() throws on a missing one, so no rule falls back to a default
// unnoticed.
SimulationConfig ReadConfig(const json& rules) {
    return {.ShouldResetOnMissedFlags = rules.at("ShouldResetOnMissedFlags").get<bool>(),
            .HitFlagSpeedMultiplier = ToFixed(rules.at("HitFlagSpeedMultiplier")),
            .CrashOnHitFlags = rules.at("CrashOnHitFlags").get<bool>(),
            .RespawnPenaltyDistance = ToFixed(rules.at("RespawnPenaltyDistance")),
            .RespawnSpeedFactor = ToFixed(rules.at("RespawnSpeedFactor")),
            .OutsideTrackFrictionMultiplier = ToFixed(rules.at("OutsideTrackFrictionMultiplier")),
            .FlagCenterOffset = ToFixed(rules.at("FlagCenterOffset")),
            .PlayerWidthInMeters = ToFixed(rules.at("PlayerWidthInMeters")),
            .FlagHardHitWidthInMeters = ToFixed(rules.at("FlagHardHitWidthInMeters")),
            .FlagSoftHitWidthInMeters = ToFixed(rules.at("FlagSoftHitWidthInMeters")),
            .FlagAeroHitWidthInMeters = ToFixed(rules.at("FlagAeroHitWidthInMeters")),
            .SimulationTimeStep = ToFixed(rules.at("SimulationTimeStep")),
            .PhysicsVersion = rules.at("PhysicsVersion").get<int32_t>()};
}

// The values go in by position, so their order has to follow that of the bundle's members.
TrackVersionBundle ReadVersions(const json& versions) {
    return {versions.at("TrackVersion"), versions.at("CurvesVersion"), versions.at("FlagsVersion"),
            versions.at("FeatureMapsVersion")};
}

void Describe(ReplayTrack& track, const json& description) {
    track.World.SetTimeStep(ToFixed(description.at("timeStep")));
    track.SkipStartAnimation = description.at("skipStartAnimation").get<bool>();

    Parameters& parameters = track.Parameters;
    parameters.Config = ReadConfig(description.at("simulationConfig"));
    parameters.TrackName = description.at("trackName").get<std::string>();
    parameters.TrackStartSplinePos = ToFixed(description.at("splineStartPos"));
    parameters.TrackStartSpeed = ToFixed(description.at("startSpeed"));
    for (const json& checkpoint : description.at("checkpoints")) {
        parameters.TrackCheckpoints.push_back(ToFixed(checkpoint));
    }
    parameters.Weather = Weather(description.at("weather").get<int32_t>());
    parameters.TutorialIsActive = description.at("tutorialIsActive").get<bool>();
    parameters.TrackVersion = ReadVersions(description.at("versions"));
}

} // namespace

ReplayTrack::ReplayTrack(const TrackFiles& files, std::string_view description) {
    World.Open();
    LoadTrackPhysics(files, World, Parameters);
    // The FormatError that ToFixed throws passes by this handler, as it already names the
    // description.
    try {
        Describe(*this, json::parse(description));
    } catch (const json::exception& error) {
        throw FormatError(fmt::format("{} can't be loaded. {}", DescriptionFile, error.what()));
    }
}

// The description's bytes are a temporary that lives until the delegated constructor returns, so a
// view of them holds while it is parsed.
ReplayTrack::ReplayTrack(const std::filesystem::path& folder)
    : ReplayTrack(ReadTrackFiles(folder), AsText(ReadWholeFile(folder / DescriptionFile))) {}

TrackFiles ReadTrackFiles(const std::filesystem::path& folder) {
    TrackFiles files;
    // Each slot pairs a file name with a pointer to the member that takes its contents.
    for (const TrackFiles::Slot& slot : TrackFiles::Slots) {
        files.*slot.Contents = ReadWholeFile(folder / slot.FileName);
    }
    return files;
}

} // namespace vellora::replay
