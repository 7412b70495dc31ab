/*
 * Loads the track files into collision objects, lane curves and gates, and checks that stored
 * files survive being rebuilt, how group keys become materials, and which failures are logged. The
 * fixture captures the core's errors beside a physics world. Race time formatting and resource
 * names are tested on their own.
 */
#include "base/Files.h"
#include "base/StreamStorage.h"
#include "collision/RigidPhysicsManager.h"
#include "support/Conformance.h"
#include "support/HookCapture.h"
#include "support/TestMeshes.h"
#include "track/Racetime.h"
#include "track/TrackFiles.h"

#include <gmock/gmock.h>

namespace vellora {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::SizeIs;

Bytes Stored(std::string_view fileName) {
    return ReadFile(ConformanceTrackFolder() / fileName).value();
}

class TrackFileLoading : public testing::Test {
protected:
    // Declared before the world, so that it is already capturing while the world is built and
    // still is while it is destroyed.
    HookCapture hooks;
    RigidPhysicsManager world{DMath::ONE, {}};
};

TEST_F(TrackFileLoading, MeshesBuiltAgainAndGatesWrittenAgainGiveTheStoredBytes) {
    const Bytes meshes = Stored(PhysicTrack::FileName);
    auto groups = DeserializeCollisionMeshes(meshes);
    for (CollisionMeshGroup& group : groups) {
        for (auto& grid : group.Grids) {
            // Copies the vertices and triangles out of the stored grid, which the next statement
            // replaces. The stored box size is reused because it shapes the grid that is written.
            const TestMesh source{{grid->Positions().begin(), grid->Positions().end()},
                                  {grid->Tris().begin(), grid->Tris().end()}};
            grid = source.Grid(grid->GetLayout().BoxSize);
        }
    }
    // Both sides are unwrapped first, so the comparison is of the contents and not of the stream
    // around them.
    EXPECT_TRUE(StreamStorage::ReadFromStream(SerializeCollisionMeshes(groups)) ==
                StreamStorage::ReadFromStream(meshes));

    const auto curves = PhysicTrackCurveGenerator::Load(Stored(PhysicTrackCurve::FileName)).value();
    const Bytes gates = Stored(PhysicFlags::FileName);
    EXPECT_EQ(PhysicFlagsGenerator::Load(curves, gates).value().Serialize(), gates);
}

TEST_F(TrackFileLoading, TheKeyDecidesMaterialAndGroupAndTheFileOrderBreaksTies) {
    // The four objects share one floor, so a ray meets them at the same distance and only their
    // order can decide which is hit.
    const auto floor = Floor().Grid();
    const CollisionMeshGroup groups[] = {
        {"scenery", {floor}}, {"trackColl", {floor, floor}}, {"obstacleColl", {floor}}};
    const Bytes plain = StreamStorage::ReadFromStream(SerializeCollisionMeshes(groups));
    const PhysicTrack track = PhysicTrackGenerator::Load(world, plain).value();
    // Loading alone must leave the world empty; the objects take part after AddToPhysicManager.
    EXPECT_FALSE(world.TestRay(DVector3::Up, DVector3::Down, true));

    track.AddToPhysicManager();
    EXPECT_EQ(world.TestRay(DVector3::Up, DVector3::Down, true).value().Object, track.Objects()[0].get());
    std::vector<std::pair<int, int64_t>> kinds;
    for (const auto& object : track.Objects()) {
        // -1 stands for an object without a material, such as the scenery.
        kinds.emplace_back(object->Material() ? object->Material()->ColMaterial : -1, object->CollisionGroup);
    }
    using testing::Pair;
    EXPECT_THAT(kinds, ElementsAre(Pair(-1, 0xFFFFFFFF), Pair(0, 0xFFFFFFFF), Pair(0, 0xFFFFFFFF), Pair(1, 15)));

    const auto keyOf = [](const std::string& key, const rigid::TriangleGrid&) { return std::vector{key}; };
    // The callback runs once per grid, not per group, so "trackColl" comes twice.
    EXPECT_THAT(PhysicTrackGenerator::IterateRigidShapes<std::string>(keyOf, plain),
                ElementsAre("scenery", "trackColl", "trackColl", "obstacleColl"));
}

TEST_F(TrackFileLoading, OnlyAMalformedFileIsLogged) {
    EXPECT_FALSE(PhysicTrackGenerator::Load(world, {}));
    EXPECT_THAT(PhysicTrackCurveGenerator::Load({}).value().TrackCurves, SizeIs(0));
    // The stored gates do not fit a track of two lanes. That is refused without an error being
    // logged, and the lanes stay without flags.
    PhysicFlags twoLanes(PhysicTrackCurve{{nullptr, nullptr}});
    EXPECT_FALSE(twoLanes.Load(Stored(PhysicFlags::FileName)));
    EXPECT_FALSE(twoLanes.Lanes[0].FlagPairs);
    EXPECT_THAT(hooks.Errors, SizeIs(0));

    const Bytes cutOff{0x0A, 0x05, 0x0A};
    const Bytes meshWithoutGrid{0x0A, 0x02, 0x12, 0x00};
    const Bytes curveWithoutPoints{0x0A, 0x00};
    EXPECT_FALSE(PhysicTrackGenerator::Load(world, cutOff));
    EXPECT_FALSE(PhysicTrackGenerator::Load(world, meshWithoutGrid));
    EXPECT_FALSE(PhysicTrackCurveGenerator::Load(curveWithoutPoints));
    EXPECT_FALSE(twoLanes.Load(cutOff));
    EXPECT_THROW(SimFeatureMapGenerator::Load(cutOff), FormatError);
    // The four refused loads since the last count log one error each; the feature map reports by
    // throwing instead and adds none.
    EXPECT_THAT(hooks.Errors, SizeIs(4));
}

TEST(TrackResourceId, MatchesOnlyItsOwnFileOfATrackNamedInLetters) {
    EXPECT_EQ(PhysicFlagsGenerator::ResourceId("Firwood"), "Physic/Firwood/PhysicFlags.bytes");
    // The name is taken from the end of the path, so a longer path in front does no harm. Below,
    // an empty name, a digit in the name and a different file name are refused.
    EXPECT_EQ(PhysicTrackGenerator::RegexMatch("Physic/x1/Physic/Firwood/PhysicTrack.bytes"), "Firwood");
    for (const char* other : {"Physic/Firwood/PhysicTrackCurves.bytes", "Physic//PhysicTrack.bytes",
                              "Physic/Run2/PhysicTrack.bytes", "Physic/Firwood"}) {
        EXPECT_EQ(PhysicTrackGenerator::RegexMatch(other), std::nullopt) << other;
    }
}

TEST(Racetime, SplitsFormatsAndTruncates) {
    // 62 * 60,000 + 3 * 1,000 + 4 = 3,723,004: minutes run on past 60, as there is no field for
    // hours.
    EXPECT_EQ(Racetime{3'723'004}.ToString(), "62:03:004");
    EXPECT_EQ(Racetime::FromMinutesMinutesMilliseconds(Racetime::Sign::Negative, 0, 5, 678).ToString(), "-00:05:678");
    // One past the largest 32-bit value wraps to -2,147,483,648 ms, which is 35,791 minutes and
    // 23.648 seconds below zero.
    EXPECT_EQ((Racetime::Max + Racetime{1}).ToString(), "-35791:23:648");
    // The raw value is about 83.4565 seconds, and the half millisecond is cut off.
    EXPECT_EQ(Racetime::FromSeconds(F64::FromRaw(358'442'938'138)), Racetime{83'456});
    EXPECT_EQ(Racetime::FromSeconds(Fixed(83.456999)), Racetime{83'457}) << "rounded up by the float on the way";
    // 49 hours are two days and one hour; only the time of day is kept.
    EXPECT_EQ(Racetime::FromDateTime(std::chrono::system_clock::time_point(std::chrono::hours(49))),
              Racetime{3'600'000});
}

} // namespace
} // namespace vellora
