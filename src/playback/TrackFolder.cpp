/*
 * Builds a raceable track from a folder's physics files and its track.json. The JSON text becomes
 * a `Description`, whose parts go to the LoadedTrack constructor together with the files' bytes. A
 * file that can't be read ends in std::runtime_error, while JSON that doesn't parse or lacks a key
 * ends in FormatError.
 */
#include "playback/TrackFolder.h"

#include "base/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace vellora {
namespace {

using nlohmann::json;

constexpr std::string_view DescriptionFile = "track.json";

Bytes ReadWholeFile(const std::filesystem::path& file) {
    std::optional<Bytes> bytes = ReadFile(file);
    if (!bytes) {
        throw std::runtime_error(fmt::format("{}: the file can't be read", file.string()));
    }
    // Without the move, returning the optional's content would copy the whole file.
    return std::move(*bytes);
}

/// A fraction is refused rather than truncated: it would mean that the file does not hold raw values.
F64 ToFixed(const json& raw) {
    // Even 1.0 is refused, because the parser keeps a number with a decimal point as floating
    // point. Without this check, `get<int64_t>` would turn 1.5 into 1.
    if (!raw.is_number_integer()) {
        throw FormatError(fmt::format("{} can't be loaded. A raw value is no whole number.", DescriptionFile));
    }
    return F64::FromRaw(raw.get<int64_t>());
}

// Every rule is required: `at` throws for a missing key and `get<bool>` for a value of another
// type. The text overload of `Describe` turns both into a FormatError, so no rule silently falls
// back to a default.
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

TrackVersionBundle ReadVersions(const json& versions) {
    // Filled by position, so this order has to match the bundle's own.
    return {versions.at("TrackVersion"), versions.at("CurvesVersion"), versions.at("FlagsVersion"),
            versions.at("FeatureMapsVersion")};
}

/// What a track.json says, besides the files.
struct Description {
    Parameters Race;
    // The step of the collision world. The file gives it apart from
    // `Race.Config.SimulationTimeStep`, and nothing here requires the two to agree.
    F64 TimeStep;
    bool SkipStartAnimation = false;
};

Description Describe(const json& description) {
    Description result{.TimeStep = ToFixed(description.at("timeStep")),
                       .SkipStartAnimation = description.at("skipStartAnimation").get<bool>()};
    Parameters& parameters = result.Race;
    parameters.Config = ReadConfig(description.at("simulationConfig"));
    parameters.TrackName = description.at("trackName").get<std::string>();
    parameters.TrackStartSplinePos = ToFixed(description.at("splineStartPos"));
    parameters.TrackStartSpeed = ToFixed(description.at("startSpeed"));
    // The file's order is kept, and it matters: the progress display divides by the last
    // checkpoint. The key is required, but its list may be empty.
    for (const json& checkpoint : description.at("checkpoints")) {
        parameters.TrackCheckpoints.push_back(ToFixed(checkpoint));
    }
    parameters.Weather = Weather(description.at("weather").get<int32_t>());
    parameters.TutorialIsActive = description.at("tutorialIsActive").get<bool>();
    // The files' own, which the track takes when it loads them.
    parameters.TrackVersion = ReadVersions(description.at("versions"));
    return result;
}

// The one place where the JSON library's exceptions are translated, so the helpers above can read
// keys without checks of their own.
Description Describe(std::string_view text) {
    try {
        return Describe(json::parse(text));
    } catch (const json::exception& error) {
        throw FormatError(fmt::format("{} can't be loaded. {}", DescriptionFile, error.what()));
    }
}

} // namespace

LoadedTrack LoadTrackFolder(const TrackFiles& files, std::string_view description) {
    Description described = Describe(description);
    // The braces construct the result in the caller's storage, so a LoadedTrack is neither copied
    // nor moved here.
    return {files, std::move(described.Race), described.TimeStep, described.SkipStartAnimation};
}

LoadedTrack LoadTrackFolder(const std::filesystem::path& folder) {
    // The description's bytes are a temporary that lasts until the outer call returns, long enough
    // for the text to be parsed.
    return LoadTrackFolder(ReadTrackFiles(folder), AsText(ReadWholeFile(folder / DescriptionFile)));
}

TrackFiles ReadTrackFiles(const std::filesystem::path& folder) {
    TrackFiles files;
    for (const TrackFiles::Slot& slot : TrackFiles::Slots) {
        // `slot.Contents` is a pointer to a member of TrackFiles, so the table alone pairs each
        // file name with its destination. The first unreadable file throws and the files read
        // before it are dropped.
        files.*slot.Contents = ReadWholeFile(folder / slot.FileName);
    }
    return files;
}

} // namespace vellora
