#pragma once

#include "track/PhysicFlags.h"
#include "track/PhysicTrack.h"
#include "track/SegmentedCurve.h"
#include "track/SimFeatureMap.h"
#include "track/TrackVersionBundle.h"

#include <array>

namespace vellora {

/// The contents of the four files that hold all that the simulation knows of a track's ground.
struct TrackFiles {
    Bytes Meshes;
    Bytes Curves;
    Bytes Flags;
    Bytes FeatureMaps;

    struct Slot {
        std::string_view FileName;
        Bytes TrackFiles::*Contents;
    };
    static const std::array<Slot, 4> Slots;

    struct Lane {
        SegmentedCurve Curve;
        std::vector<FlagPairBase> Gates;
    };
    static TrackFiles Serialize(std::span<const CollisionMeshGroup> meshes, std::span<const Lane> lanes,
                                const SimFeatureMapContainer& maps);

    TrackVersionBundle Versions() const;
};

inline constexpr std::array<TrackFiles::Slot, 4> TrackFiles::Slots{{
    {PhysicTrack::FileName, &TrackFiles::Meshes},
    {PhysicTrackCurve::FileName, &TrackFiles::Curves},
    {PhysicFlags::FileName, &TrackFiles::Flags},
    {SimFeatureMap::FileName, &TrackFiles::FeatureMaps},
}};

/// "Physic/<track>/<file>": the kind of the versioned resource that holds one of a track's files.
std::string TrackResourceId(std::string_view trackName, std::string_view fileName);
/// The track's name, of ASCII letters only, from a text that holds such a kind for this file.
std::optional<std::string> MatchTrackResource(std::string_view input, std::string_view fileName);

/// What the four loaders share.
template <typename Loaded>
struct TrackFileGenerator {
    static std::string ResourceId(std::string_view trackName) { return TrackResourceId(trackName, Loaded::FileName); }
    static std::optional<std::string> RegexMatch(std::string_view input) {
        return MatchTrackResource(input, Loaded::FileName);
    }
};

struct PhysicTrackGenerator : TrackFileGenerator<PhysicTrack> {
    /// None for a file without entries and for a malformed one, which is logged. The objects are not added yet.
    static std::optional<PhysicTrack> Load(PhysicsManager& physicsManager, ByteView bytes);

    /// Joins the lists that `processShape(key, grid)` returns, in the order of the file; empty when loading fails.
    template <typename T, typename Processor>
    static std::vector<T> IterateRigidShapes(Processor processShape, ByteView bytes) {
        std::vector<T> results;
        for (const CollisionMeshGroup& group : LoadGroups(bytes)) {
            for (const auto& grid : group.Grids) {
                const std::vector<T> ofGrid = processShape(group.Key, *grid);
                results.insert(results.end(), ofGrid.begin(), ofGrid.end());
            }
        }
        return results;
    }

private:
    static std::vector<CollisionMeshGroup> LoadGroups(ByteView bytes);
};

struct PhysicTrackCurveGenerator : TrackFileGenerator<PhysicTrackCurve> {
    /// None for a malformed file, which is logged.
    static std::optional<PhysicTrackCurve> Load(ByteView bytes);
};

struct PhysicFlagsGenerator : TrackFileGenerator<PhysicFlags> {
    /// None where PhysicFlags::Load fails.
    static std::optional<PhysicFlags> Load(const PhysicTrackCurve& curves, ByteView bytes);
};

struct SimFeatureMapGenerator : TrackFileGenerator<SimFeatureMap> {
    /// Unlike the other loaders, throws FormatError for a malformed file.
    static SimFeatureMapContainer Load(ByteView bytes);
};

} // namespace vellora
