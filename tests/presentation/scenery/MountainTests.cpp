/*
 * Loads the shipped courses and checks that the drawn mountain, its colliders and its gates agree
 * with the course data. Most checks work without drawing, on scene objects, rays and the
 * triangulated mesh; the last one renders frames and looks for holes. Gates are matched to the
 * course by index, so the order in which they are built is part of what is tested.
 */
#include "engine/physics/Collider.h"
#include "framework/tracks/TrackAssets.h"
#include "presentation/SceneLayers.h"
#include "presentation/scenery/CourseScenery.h"
#include "presentation/scenery/Postcards.h"
#include "presentation/scenery/Viewpoints.h"
#include "presentation/scenery/props/Gates.h"
#include "presentation/scenery/terrain/AdaptiveTerrain.h"
#include "presentation/scenery/terrain/Landscape.h"
#include "race/gates/Gate.h"
#include "support/ErrorCapture.h"
#include "support/Studio.h"

#include <gmock/gmock.h>

#include <set>

namespace vellora {
namespace {

using namespace engine;

// Members are initialised in the order of their declaration, after the studio: the track list
// reads from the content folder, and the assets are registered in the constructor's body, when
// both exist.
struct Mountain : test::Studio {
    explicit Mountain(bool drawing) : Studio({160, 90}, drawing) {
        RegisterTrackAssets(World.Use<Assets>(), Tracks, Content);
    }

    // The lookup is dereferenced unchecked, so the name must be one from the track list.
    std::shared_ptr<const Course> Load(std::string_view name) {
        return World.Use<Assets>().LoadNow<Course>(Tracks.FindIdentifierForTrackName(name)->TrackReference).Result();
    }

    std::filesystem::path Content = World.Use<Folders>().Content();
    TrackList Tracks = TrackList::Shipped(Content).value();
};

TEST(Mountain, WhatIsSeenIsWhatIsSkiedOnEveryCourse) {
    Mountain mountain(false);
    RegisterPostcards(mountain.World.Use<Assets>(), mountain.Tracks, mountain.Content);
    for (const TrackIdentifier& track : mountain.Tracks.TrackIdentifiers()) {
        SCOPED_TRACE(track.TrackName);
        EXPECT_TRUE(mountain.World.Use<Assets>().LoadNow<Texture>(track.Thumbnail).Result());
        const auto course = mountain.Load(track.TrackName);
        // Each course gets an object of its own, which is destroyed at the end of the round.
        // Otherwise the rays of the next course could hit the colliders of this one.
        SceneObject& scene = mountain.Place({});
        EXPECT_EQ(BuildScenery(scene, *course).AdvertBoards.size(), course->Adverts.size());
        BuildGates(scene, *course);
        const Landscape landscape(*course);
        const std::vector<Gate*> gates = scene.GetAllInChildren<Gate>();
        ASSERT_EQ(gates.size(), course->Gates.size());
        for (std::size_t index = 0; index < gates.size(); ++index) {
            const CourseSpan& span = course->Gates[index];
            EXPECT_LT(glm::distance(OnMap(gates[index]->LeftFlagPosition()), OnMap(span.Left)), 0.01f);
            // The ray starts 1 m above the right flag's point and points down, so ground at the
            // right height is hit at distance 1. A miss falls back to an empty hit and is compared
            // like any other.
            const auto hit = Raycast(mountain.World, {span.Right + Axis::Up, -Axis::Up}, 2, MaskOf(SceneLayer::Ground));
            EXPECT_NEAR(hit.value_or(RayHit{}).Distance, 1, 0.03f);
            // The outer edge of the shoulder is where the course's own ground meets the landscape.
            // Both must give the same height there, on either side, or a step would show.
            const float verge = course->Ground.Line().At(span.Distance).HalfWidth + Course::Shoulder;
            for (const float offset : {-verge, verge}) {
                const Vector3 point = course->Ground.PointAt(span.Distance, offset);
                EXPECT_FLOAT_EQ(landscape.Height(OnMap(point)), point.y);
            }
        }
        scene.DestroyNow();
    }
}

/// The blue gate under Larch Meadow's first checkpoint, run into at 93 km/h, sent its poles on ahead of the skier.
TEST(Mountain, AFlagThatIsRunIntoStaysPlantedInTheSnow) {
    Mountain mountain(false);
    const auto course = mountain.Load("Larchmeadow");
    BuildScenery(mountain.World.Permanent(), *course);
    BuildGates(mountain.World.Permanent(), *course);
    const CourseSpan& span = course->Gates.at(7);
    const Gate& gate = *mountain.World.Permanent().GetAllInChildren<Gate>().at(7);
    // The foot is compared with the span's left point below, so the flag to bend must be the one
    // that stands there.
    const bool isLeft = glm::distance(OnMap(gate.LeftFlagPosition()), OnMap(span.Left)) < 1;
    const GateFlag& flag = gate.Flag(isLeft);
    // The cross product with up gives a level direction at right angles to the gate: a gate that
    // runs along +X is run through along +Z.
    Vector3 through = glm::cross(span.Right - span.Left, Axis::Up);
    through.y = 0;

    // As hard as the race pushes a flag that is hit hard, 0.3 s before the chase camera comes by.
    gate.Bend(isLeft, glm::normalize(through) * 16.0f);
    // Starts above any height the pole can have, so that the first frame replaces it.
    float lowest = 10;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        mountain.World.Advance();
        const Vector3 foot = flag.Body->GetTransform().Position();
        ASSERT_LT(glm::distance(foot, span.Left), 0.01f) << "at frame " << frame;
        // A point 2.2 m along the upper part is measured against the snow right beneath it, not
        // against the foot, because the slope falls away under a bent pole.
        const Vector3 top = flag.UpperBody->GetTransform().TransformPoint(Axis::Up * 2.2f);
        const float height = top.y - course->Ground.Height(top.x, top.z);
        lowest = std::min(lowest, height);
        if (frame == 20) {
            EXPECT_LT(height, 1.3f) << "the pole is still down as the chase camera passes over it";
        }
    }
    EXPECT_GT(lowest, 0.5f) << "the pole bends, and stays out of the snow";
    EXPECT_LT(lowest, 1.8f) << "the pole bends";
    // After the whole run the pole must have sprung back upright, with its panel and shadow still
    // there.
    EXPECT_GT(flag.UpperBody->GetTransform().Up().y, 0.99f);
    EXPECT_TRUE(flag.Panel->Object().IsActiveInHierarchy());
    EXPECT_TRUE(flag.Shadow->IsActive());
}

TEST(AdaptiveTerrain, HasNoCracks) {
    Mountain mountain(false);
    const auto course = mountain.Load("Nursery");
    const Landscape landscape(*course);
    TerrainMesh mesh;
    // A box of 1e5 in each direction around the shot takes in the whole landscape, so no triangle
    // is left out for being out of view.
    const View everything(ChaseShot(*course, 200).Position, Identity, View::Orthographic(1e5f, 1, -1e5f, 1e5f));
    AdaptiveTerrain(landscape).Triangulate(everything, 0.005f, mesh);

    // Holds the sides that have no partner yet. Neighbours walk a shared side in opposite
    // directions: triangle 0, 1, 2 leaves the side 1 to 2, and triangle 2, 1, 3 takes it away with
    // 2 to 1. Both index lists use the one set, so the seam between piste and valley is checked as
    // well.
    std::set<std::pair<std::uint32_t, std::uint32_t>> unmatched;
    for (const auto* indices : {&mesh.PisteIndices, &mesh.ValleyIndices}) {
        // An empty list would have no open sides and pass for nothing.
        ASSERT_GT(indices->size(), 100U);
        for (std::size_t corner = 0; corner < indices->size(); ++corner) {
            const std::uint32_t from = (*indices)[corner];
            // The third corner of a triangle leads back to its first: corner 5 goes to corner 3.
            const std::uint32_t to = (*indices)[corner % 3 == 2 ? corner - 2 : corner + 1];
            if (!unmatched.erase({to, from})) {
                unmatched.insert({from, to});
            }
        }
    }
    for (const auto& [from, to] : unmatched) {
        const Vector2 middle = OnMap(mesh.Vertices[from].Position + mesh.Vertices[to].Position) / 2.0f;
        // Measured from the centre, the larger of the two distances is exactly half a side on the
        // square's border and less inside it.
        const Vector2 fromCenter = glm::abs(middle - landscape.Corner() - Landscape::Side / 2);
        ASSERT_EQ(std::max(fromCenter.x, fromCenter.y), Landscape::Side / 2) << "an open side away from the border";
    }
}

TEST(Mountain, DrawsWithoutGapsWithinItsTriangleBudget) {
    Mountain mountain(true);
    test::ErrorCapture errors;
    const auto course = mountain.Load("Larchmeadow");
    BuildScenery(mountain.World.Permanent(), *course);
    BuildGates(mountain.World.Permanent(), *course);
    // Magenta stands for "nothing drawn": a pixel near it means that the camera sees through a
    // gap.
    mountain.Camera.Background = {1, 0, 1};
    std::vector<CameraShot> shots;
    for (float distance = 14; distance < course->Ground.Line().Length(); distance += 250) {
        shots.push_back(ChaseShot(*course, distance));
    }
    // Looks along the sun's direction from the second shot, at 14 + 250 = 264 m, so the course
    // must be longer than that.
    shots.push_back({shots[1].Position, LookRotation(mountain.Renderer.SunDirection())});
    for (const CameraShot& shot : shots) {
        mountain.Camera.GetTransform().SetPose(shot.Position, shot.Rotation);
        const Image image = mountain.Shoot();
        EXPECT_EQ(std::ranges::count_if(image.Pixels(), [](Pixel p) { return p.R > 200 && p.G < 60 && p.B > 200; }), 0);
        // Read after each shot, so the limit holds for every view by itself.
        EXPECT_LT(mountain.Renderer.GetGraphics()->Statistics().Triangles, 17000);
    }
    EXPECT_THAT(errors.Lines(), testing::IsEmpty());
}

} // namespace
} // namespace vellora
