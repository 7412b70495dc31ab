/*
 * Turns course descriptions into the files that the game loads. Each course passes through its
 * lane, physics files and asset to a loaded track, on which the challengers are recorded; their
 * results set the medal times. Everything gathers in one BakedFiles, which reaches the disk only
 * after the last course, so an exception on the way leaves the content folder as it was.
 */
#include "bake/Baker.h"

#include "bake/Challengers.h"
#include "bake/CollisionMeshes.h"
#include "bake/Lane.h"
#include "bake/SurfaceMaps.h"
#include "collision/binding/RigidPhysicsShapes.h"
#include "framework/tracks/CountryFlags.h"
#include "framework/tracks/RaceTracks.h"
#include "framework/tracks/TrackAssets.h"
#include "ghost/GhostStorage.h"
#include "track/TrackFiles.h"

#include <fmt/core.h>

#include <algorithm>

namespace vellora::Bake {
namespace {

namespace fs = std::filesystem;

CollisionMeshGroup Group(const char* key, const CollisionMesh& mesh) {
    RigidTriangleMesh shape;
    shape.AddMesh(mesh.Vertices, mesh.Indices, nullptr);
    return {key, {shape.BuildGrid()}};
}

/// The four files as they will be stored.
TrackFiles BakePhysics(const Course& course, const Lane& lane, BakedFiles& baked) {
    const CollisionMeshGroup meshes[] = {Group(PhysicTrack::TRACK_COLL, GroundMesh(course)),
                                         Group(PhysicTrack::OBSTACLE_COLL, ObstacleMesh(course))};
    const TrackFiles::Lane lanes[] = {{lane.Curve, lane.Gates}};
    TrackFiles files = TrackFiles::Serialize(meshes, lanes, SurfaceMaps(course));
    for (const auto& [fileName, contents] : TrackFiles::Slots) {
        const std::string kind = TrackResourceId(course.Description.TrackName, fileName);
        // CreateFrom may settle on bytes that are already stored. Reading them back makes the
        // versions in the asset, and the track that the challengers ski, match what will be
        // written.
        files.*contents = baked.ContentsOf(baked.CreateFrom(kind, files.*contents));
    }
    return files;
}

// Leaves out the medal times, which BakeCourse can set only after the challengers have skied the
// track.
Track MakeAsset(const CourseDescription& course, const Lane& lane, const TrackVersionBundle& versions) {
    return {.FullTrackName = course.Title,
            .TrackName = course.TrackName,
            .Country = course.Country,
            .Id = course.Id,
            .Flag = FlagAddress(course.Country),
            .StartSpeed = DMath::FromFloat(course.StartSpeed),
            .SplineStartPos = lane.Start,
            .Checkpoints = lane.Checkpoints,
            .AdsCollection = course.Adverts,
            .PhysicTrackHash = versions.TrackVersion,
            .PhysicCurveHash = versions.CurvesVersion,
            .PhysicFlagsHash = versions.FlagsVersion,
            .PhysicFeatureMapsHash = versions.FeatureMapsVersion};
}

/// Returns their addresses.
std::vector<std::string> AddGhostFiles(const std::vector<GhostDataPair>& ghosts, BakedFiles& baked) {
    std::vector<std::string> addresses;
    for (const GhostDataPair& ghost : ghosts) {
        // The size before the push gives the number, so each track's addresses count from 1 in the
        // order of `ghosts`.
        addresses.push_back(fmt::format("Challengers/{}/{}", ghost.Track, addresses.size() + 1));
        Bytes file;
        GhostStorage::WriteToStream(file, ghost);
        baked.Add(ChallengerLocation(addresses.back()), std::move(file));
    }
    return addresses;
}

} // namespace

std::vector<CourseDescription> ReadDescriptions(const fs::path& content) {
    std::vector<CourseDescription> courses;
    for (const fs::path& file : fs::directory_iterator(content / CourseFolder)) {
        if (file.extension() == ".toml") {
            courses.push_back(ReadCourseDescription(AsText(ReadOrThrow(file)), file.string()));
        }
    }
    if (courses.empty()) {
        throw std::runtime_error(fmt::format("{}: holds no description", (content / CourseFolder).string()));
    }
    // A directory lists its files in no fixed order. Sorting by id, then by name, gives the same
    // list on every machine and brings equal ids side by side, where adjacent_find can see them.
    std::sort(courses.begin(), courses.end(),
              [](const auto& a, const auto& b) { return std::tie(a.Id, a.TrackName) < std::tie(b.Id, b.TrackName); });
    const auto twin =
        std::adjacent_find(courses.begin(), courses.end(), [](const auto& a, const auto& b) { return a.Id == b.Id; });
    if (twin != courses.end()) {
        // `twin` is the first of the pair and the error points at the second. If A and B both have
        // id 4, it names the id line in B's file and says that A has the same id.
        throw CourseError(twin[1].File, twin[1].IdLine, fmt::format("{} has the same id", twin->TrackName));
    }
    return courses;
}

TrackIdentifier BakeCourse(const Course& course, BakedFiles& files) {
    const CourseDescription& description = course.Description;
    const Lane lane(course);
    const TrackFiles physics = BakePhysics(course, lane, files);
    Track asset = MakeAsset(description, lane, physics.Versions());
    // Loaded from the files in memory, since nothing of this bake is on the disk yet.
    LoadedTrack track = LoadTrack(asset, physics);
    const std::vector<GhostDataPair> challengers = RecordChallengers(description, track);
    // Must come before the identifier is built, because that copies `asset` and would miss the
    // times.
    SetMedalTimes(asset, challengers);
    return {.TrackReference = "Tracks/" + asset.TrackName,
            .TrackSoReference = asset,
            .TrackName = asset.TrackName,
            .LocalizedTrackName = engine::LocalizedString("Track: " + asset.TrackName),
            .Thumbnail = "Thumbnails/" + asset.TrackName,
            .IsTutorial = description.IsTutorial,
            .Challengers = AddGhostFiles(challengers, files)};
}

TrackList BakeContent(const fs::path& content) {
    BakedFiles files(content);
    std::vector<TrackIdentifier> entries;
    for (CourseDescription& description : ReadDescriptions(content)) {
        entries.push_back(BakeCourse(Course(std::move(description)), files));
    }
    TrackList tracks(std::move(entries));
    const std::string text = tracks.Serialize();
    // The list can only be added once all entries exist, and has to be in before Write, which
    // stores just what `files` holds and clears out physics files and challengers that it lacks.
    files.Add(TrackList::FileIn({}), {text.begin(), text.end()});
    files.Write();
    return tracks;
}

} // namespace vellora::Bake
