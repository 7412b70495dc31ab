/*
 * Loads a track in two phases: the files are first parsed and checked into locals, and only then
 * are the world and the parameters changed. A FormatError from a file therefore leaves both as
 * they were.
 */
#include "simulation/TrackLoading.h"

#include <fmt/core.h>

namespace vellora {
namespace {

template <typename Loaded>
Loaded Require(std::optional<Loaded> loaded) {
    if (!loaded) {
        throw FormatError(fmt::format("{} can't be loaded.", Loaded::FileName));
    }
    return std::move(*loaded);
}

PhysicFlags LoadGates(const PhysicTrackCurve& curves, ByteView bytes, UnreadableGates unreadable) {
    std::optional<PhysicFlags> flags = PhysicFlagsGenerator::Load(curves, bytes);
    // Only LeaveOut replaces an unreadable file with gates built from the curves alone; under
    // Refuse the empty optional reaches Require, which throws.
    return !flags && unreadable == UnreadableGates::LeaveOut ? PhysicFlags(curves) : Require(std::move(flags));
}

SimFeatureMapContainer LoadMaps(ByteView bytes) {
    try {
        return SimFeatureMapGenerator::Load(bytes);
    } catch (const FormatError& error) {
        // Thrown anew to put the file's name in front of the loader's own reason.
        throw FormatError(fmt::format("{} can't be loaded. {}", SimFeatureMap::FileName, error.what()));
    }
}

} // namespace

void LoadTrackPhysics(const TrackFiles& files, PhysicsManager& world, Parameters& parameters, UnreadableGates gates) {
    const PhysicTrack track = Require(PhysicTrackGenerator::Load(world, files.Meshes));
    const PhysicTrackCurve curves = Require(PhysicTrackCurveGenerator::Load(files.Curves));
    if (curves.TrackCurves.empty()) {
        throw FormatError(fmt::format("{} has no lane.", PhysicTrackCurve::FileName));
    }
    PhysicFlags flags = LoadGates(curves, files.Flags, gates);
    const SimFeatureMapContainer maps = LoadMaps(files.FeatureMaps);

    // The changes start here, so a step that can throw FormatError belongs above this line.
    track.AddToPhysicManager();
    parameters.TrackCurve = curves.TrackCurves.front();
    parameters.FlagPairs = std::move(flags.Lanes.front().FlagPairs);
    // Whatever the weather, the snow is that of a sunny day.
    parameters.GroundFeatureMap = maps.GetFeatureMapForWeather(Weather::SUN);
    parameters.CrashMap = maps.Crash;
    parameters.TrackVersion = files.Versions();
}

} // namespace vellora
