/*
 * Packs a track's meshes, lanes and feature maps into four byte buffers, hashes and names them,
 * and turns each buffer back into simulation objects. A lane's curve and gates are split between
 * two buffers and belong together only by their shared index. Flags are loaded against curves, so
 * the curves come first.
 */
#include "track/TrackFiles.h"

#include "base/SimulationHooks.h"
#include "base/StreamStorage.h"
#include "track/Hash.h"

#include <fmt/core.h>

namespace vellora {
namespace {

constexpr std::string_view ResourceFolder = "Physic/";
constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

} // namespace

TrackFiles TrackFiles::Serialize(std::span<const CollisionMeshGroup> meshes, std::span<const Lane> lanes,
                                 const SimFeatureMapContainer& maps) {
    std::vector<SegmentedCurve> curves;
    PhysicFlags flags{PhysicTrackCurve()};
    for (const Lane& lane : lanes) {
        curves.push_back(lane.Curve);
        flags.Lanes.push_back({.FlagPairs = lane.Gates});
    }
    TrackFiles files{SerializeCollisionMeshes(meshes), SerializeCurveList(curves), flags.Serialize()};
    // The feature maps alone get this extra wrapping, which SimFeatureMapGenerator::Load removes
    // before parsing.
    StreamStorage::WriteToStream(files.FeatureMaps, SerializeFeatureMapList(maps));
    return files;
}

// Hashes the stored bytes, for the feature maps the wrapped ones. The order must match the
// bundle's fields: all are strings, so a swap would compile.
TrackVersionBundle TrackFiles::Versions() const {
    return {Hash::CalculateFor(Meshes), Hash::CalculateFor(Curves), Hash::CalculateFor(Flags),
            Hash::CalculateFor(FeatureMaps)};
}

std::string TrackResourceId(std::string_view trackName, std::string_view fileName) {
    return fmt::format("{}{}/{}", ResourceFolder, trackName, fileName);
}

// Text may follow the file name. The search resumes one character on, so a failed candidate
// doesn't hide a later one: in "Physic/Physic/abc/" plus the file name, the first try reads
// "Physic" as the track and fails, the second finds "abc".
std::optional<std::string> MatchTrackResource(std::string_view input, std::string_view fileName) {
    for (size_t at = input.find(ResourceFolder); at != std::string_view::npos;
         at = input.find(ResourceFolder, at + 1)) {
        const std::string_view rest = input.substr(at + ResourceFolder.size());
        const std::string_view trackName = rest.substr(0, rest.find_first_not_of(Letters));
        if (!trackName.empty() && input.substr(at).starts_with(TrackResourceId(trackName, fileName))) {
            return std::string(trackName);
        }
    }
    return std::nullopt;
}

// Gives the same empty list for a malformed file as for one without groups, so callers can't tell
// them apart.
std::vector<CollisionMeshGroup> PhysicTrackGenerator::LoadGroups(ByteView bytes) {
    try {
        return DeserializeCollisionMeshes(bytes);
    } catch (const FormatError& error) {
        Simulation::Global::LogError(error.what());
        return {};
    }
}

std::optional<PhysicTrack> PhysicTrackGenerator::Load(PhysicsManager& physicsManager, ByteView bytes) {
    const auto groups = LoadGroups(bytes);
    return groups.empty() ? std::nullopt : std::optional(PhysicTrack(physicsManager, groups));
}

std::optional<PhysicTrackCurve> PhysicTrackCurveGenerator::Load(ByteView bytes) {
    try {
        PhysicTrackCurve loaded;
        // The loop keeps the returned list alive, so each curve can be moved out of it.
        for (SegmentedCurve& curve : DeserializeCurveList(bytes)) {
            loaded.TrackCurves.push_back(std::make_shared<const SegmentedCurve>(std::move(curve)));
        }
        return loaded;
    } catch (const FormatError& error) {
        Simulation::Global::LogError(error.what());
        return std::nullopt;
    }
}

std::optional<PhysicFlags> PhysicFlagsGenerator::Load(const PhysicTrackCurve& curves, ByteView bytes) {
    PhysicFlags flags(curves);
    return flags.Load(bytes) ? std::optional(std::move(flags)) : std::nullopt;
}

SimFeatureMapContainer SimFeatureMapGenerator::Load(ByteView bytes) {
    return DeserializeFeatureMapList(StreamStorage::ReadFromStream(bytes));
}

} // namespace vellora
