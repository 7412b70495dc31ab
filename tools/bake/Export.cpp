/*
 * Copies baked tracks out of a content folder into one folder per track, together with a JSON file
 * that describes the race. The track list leads the way: for each entry the physics files come
 * from the resource manager, the JSON from the entry and the standard simulation rules, and the
 * ghosts from the content folder. The first failure ends the export with an exception and leaves
 * in place what was written until then.
 */
#include "bake/Export.h"

#include "bake/BakedFiles.h"
#include "framework/tracks/TrackAssets.h"
#include "framework/tracks/resources/Manager.h"
#include "simulation/SimulationConfig.h"
#include "track/TrackFiles.h"

#include <nlohmann/json.hpp>

namespace vellora::Bake {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Fixed-point values are written as their raw integers, so a reader gets back exactly the same
// bits, with no rounding through decimals. The simulation repeats a run only with equal numbers.
Json ToJson(const SimulationConfig& rules) {
    return {{"ShouldResetOnMissedFlags", rules.ShouldResetOnMissedFlags},
            {"HitFlagSpeedMultiplier", rules.HitFlagSpeedMultiplier.Raw},
            {"CrashOnHitFlags", rules.CrashOnHitFlags},
            {"RespawnPenaltyDistance", rules.RespawnPenaltyDistance.Raw},
            {"RespawnSpeedFactor", rules.RespawnSpeedFactor.Raw},
            {"OutsideTrackFrictionMultiplier", rules.OutsideTrackFrictionMultiplier.Raw},
            {"FlagCenterOffset", rules.FlagCenterOffset.Raw},
            {"PlayerWidthInMeters", rules.PlayerWidthInMeters.Raw},
            {"FlagHardHitWidthInMeters", rules.FlagHardHitWidthInMeters.Raw},
            {"FlagSoftHitWidthInMeters", rules.FlagSoftHitWidthInMeters.Raw},
            {"FlagAeroHitWidthInMeters", rules.FlagAeroHitWidthInMeters.Raw},
            {"SimulationTimeStep", rules.SimulationTimeStep.Raw},
            {"PhysicsVersion", rules.PhysicsVersion}};
}

Json ToJson(const TrackIdentifier& entry) {
    const Track& track = entry.TrackSoReference;
    const SimulationConfig rules = SimulationConfig::Standard();
    // Made an array explicitly, as a track without checkpoints would otherwise be written as null
    // and not as an empty list.
    Json checkpoints = Json::array();
    for (const F64 checkpoint : track.Checkpoints) {
        checkpoints.push_back(checkpoint.Raw);
    }
    // The ordered JSON type keeps the keys in the order in which they stand here. The hashes under
    // "versions" come from the track's entry and not from the files that are written beside this
    // one.
    return {{"trackName", track.TrackName},
            {"timeStep", rules.SimulationTimeStep.Raw},
            {"splineStartPos", track.SplineStartPos.Raw},
            {"startSpeed", track.StartSpeed.Raw},
            {"checkpoints", checkpoints},
            {"weather", static_cast<int>(Weather::SUN)},
            // The tutorial itself saves no ghost.
            {"tutorialIsActive", false},
            {"skipStartAnimation", false},
            {"simulationConfig", ToJson(rules)},
            {"versions",
             {{"TrackVersion", track.PhysicTrackHash},
              {"CurvesVersion", track.PhysicCurveHash},
              {"FlagsVersion", track.PhysicFlagsHash},
              {"FeatureMapsVersion", track.PhysicFeatureMapsHash}}}};
}

} // namespace

void ExportTracks(const fs::path& content, const fs::path& target) {
    const std::optional<TrackList> tracks = TrackList::Shipped(content);
    if (!tracks) {
        throw std::runtime_error("There is nothing to export: bake first.");
    }
    const VersionedResources::Manager resources(content, *tracks);
    for (const TrackIdentifier& entry : tracks->TrackIdentifiers()) {
        const fs::path folder = target / entry.TrackName;
        const TrackFiles files = resources.GetTrackFiles(entry.TrackName);
        // Each slot pairs a file name with a pointer to the member that holds its bytes, so a slot
        // added to TrackFiles is exported without a change here.
        for (const auto& [fileName, contents] : TrackFiles::Slots) {
            WriteOrThrow(folder / fileName, files.*contents);
        }
        WriteOrThrow(folder / "track.json", AsBytes(ToJson(entry).dump(2) + '\n'));
        for (const std::string& address : entry.Challengers) {
            // The location is relative to the content folder, and only its last part is kept in
            // the target. Challengers of one track therefore need different file names, or the
            // later ghost replaces the earlier. Nothing here clears the folder, so ghosts of an
            // earlier export under other names remain.
            const fs::path location = ChallengerLocation(address);
            WriteOrThrow(folder / location.filename(), ReadOrThrow(content / location));
        }
    }
}

} // namespace vellora::Bake
