/*
 * Moves a ski over a flat sheet of snow and checks the bands and lines drawn behind it, then a
 * replay camera's zoom and the values that scripting units give without a race. The trail tests
 * set the ski's position and then either call the renderer's update themselves or advance the
 * world. Band lengths are judged by the mesh's triangles and not its vertices, so that collapsed
 * parts do not count.
 */
#include "engine/effects/ParticleRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/meshes/LineRenderer.h"
#include "engine/scene/World.h"
#include "presentation/audio/AudioEventEmitter.h"
#include "presentation/cameras/ReplayCameraControl.h"
#include "presentation/effects/RewindTrailRenderer.h"
#include "presentation/effects/SkierTrail.h"
#include "presentation/effects/VFXTrailRenderer.h"
#include "presentation/effects/scripting/SimulationStateUnits.h"
#include "support/ErrorCapture.h"

#include <gmock/gmock.h>

namespace vellora {
namespace {

using namespace engine;

/// A ski on level snow at the origin, pointing along +Z.
struct TrailTest : testing::Test {
    TrailTest() {
        // The snow ends 90 from the origin on each side, so a ray at x 500 meets nothing.
        world.Permanent().CreateChild("Snow").Add<MeshCollider>(MeshData{
            .Positions = {{-90, 0, -90}, {-90, 0, 90}, {90, 0, 90}, {90, 0, -90}}, .Indices = {0, 1, 2, 0, 2, 3}});
    }

    void GoTo(float z) { ski.GetTransform().SetPosition({0, 0, z}); }

    /// The extent along Z of the triangles that have an area.
    static Vector2 DrawnSpan(const MeshData& band) {
        Bounds drawn;
        for (std::size_t first = 0; first < band.Indices.size(); first += 3) {
            const auto corner = [&](std::size_t index) { return band.Positions[band.Indices[first + index]]; };
            // The cross product's length is twice the triangle's area, so collapsed triangles are
            // passed over and do not widen the span.
            if (glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) > 1e-6f) {
                drawn.Include({glm::min(corner(0), glm::min(corner(1), corner(2))),
                               glm::max(corner(0), glm::max(corner(1), corner(2)))});
            }
        }
        return drawn.IsEmpty() ? Vector2(0.0f) : Vector2(drawn.Min.z, drawn.Max.z);
    }

    World world;
    SceneObject& ski = world.Permanent().CreateChild("Ski");
};

TEST_F(TrailTest, TheRibbonFillsAMovementWithPoints) {
    struct Case {
        float Spacing, Moved;
        bool Forced;
        int Points;
    };
    auto& ribbon = ski.Add<VFXTrailRenderer>();
    // Spacing divides the movement: 1.05 at 0.1 gives 10 points, and 8 would give 80 but stops at
    // 50. With no spacing, even a small movement gives the full 50, and a standstill gives none
    // although it is forced.
    for (const Case& move : {Case{0.1f, 0.05f, false, 0}, Case{0.1f, 0.0f, true, 1}, Case{0.1f, 1.05f, false, 10},
                             Case{0.1f, 8.0f, false, 50}, Case{0.0f, 0.01f, false, 50}, Case{0.0f, 0.0f, true, 0}}) {
        GoTo(0);
        // Each case starts from an empty ribbon at the origin, so that the count is that of one
        // movement.
        ribbon.PostTeleport();
        ribbon.MinVertexDistance = move.Spacing;
        GoTo(move.Moved);
        ribbon.UpdatePoints(move.Forced);
        EXPECT_EQ(ribbon.PointCount(), move.Points) << move.Spacing << " " << move.Moved;
    }
}

TEST_F(TrailTest, AFullRibbonKeepsItsLengthAndItsGradientAndACutLeavesNothing) {
    auto& ribbon = ski.Add<VFXTrailRenderer>();
    ribbon.Gradient.AlphaKeys = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    for (int step = 1; step <= 500; ++step) {
        const float z = 0.0625f * static_cast<float>(step);
        GoTo(z);
        ribbon.UpdatePoints(false);
        // The full length is 62 spaces of 0.125, or 7.75, which the ski has covered after 124
        // steps. The tail may be off by a little more than one step of 0.0625.
        if (step > 140) {
            ASSERT_NEAR(DrawnSpan(ribbon.Band()).y, z, 1e-4f);
            ASSERT_NEAR(DrawnSpan(ribbon.Band()).x, z - 62 * 0.125f, 0.07f) << step;
        }
    }
    const MeshData& band = ribbon.Band();
    for (std::size_t vertex = 0; vertex < band.Positions.size(); ++vertex) {
        // Alpha is 1 at the head and 0 at the tail and follows the distance between them, so the
        // gradient has to span exactly the part that is drawn.
        EXPECT_NEAR(band.Colors[vertex].A, InverseLerp(DrawnSpan(band).x, DrawnSpan(band).y, band.Positions[vertex].z),
                    1e-3f);
    }
    GoTo(-50);
    ribbon.PostTeleport();
    // If the teleport did not cut the ribbon, this update would stretch it from 31.25 back to -50.
    ribbon.UpdatePoints(false);
    EXPECT_EQ(DrawnSpan(ribbon.Band()), Vector2(0.0f));
}

TEST_F(TrailTest, ASkidTurnsTheTrackFromTheFrontEdgeToADiagonalAndTheAirSinksIt) {
    struct Case {
        float Degrees, LeftZ, RightZ, Angle;
    };
    auto& ribbon = ski.Add<VFXTrailRenderer>();
    ribbon.LayerMask = AllLayers;
    // The ski covers 0.2 by 1. Half a degree draws one front corner back by 0.1; just past one
    // degree the track already runs between opposite corners, and the sign of Angle tells which
    // pair.
    for (const Case& skid : {Case{0, 0.5f, 0.5f, 0}, Case{0.5f, 0.5f, 0.4f, 0}, Case{-0.5f, 0.4f, 0.5f, 0},
                             Case{1.01f, -0.5f, 0.5f, 1}, Case{-30, 0.5f, -0.5f, -1}}) {
        const auto points = ribbon.GetRectIntersectPoints(AngleAxis(-skid.Degrees, Axis::Up) * -Axis::Forward);
        EXPECT_LT(glm::distance(points.A.Point, Vector3(-0.1f, 0, skid.LeftZ)), 1e-3f) << skid.Degrees;
        EXPECT_LT(glm::distance(points.B.Point, Vector3(0.1f, 0, skid.RightZ)), 1e-3f) << skid.Degrees;
        EXPECT_EQ(points.Angle, skid.Angle);
    }
    // A hit is lowered by 2, from 0 to -2; a miss lowers the start of the ray instead, from 7 to
    // 5.
    EXPECT_NEAR(ribbon.Raycast({0, 0.3f, 0}).Point.y, -2.0f, 1e-4f);
    EXPECT_EQ(ribbon.Raycast({500, 7, 0}).Point, Vector3(500, 5, 0)) << "over nothing";
}

TEST_F(TrailTest, ASkiTrackKeepsItsNewestFiftyPairs) {
    auto& track = ski.Add<SkierTrail>();
    track.LayerMask = AllLayers;
    for (int metre = 0; metre <= 80; ++metre) {
        GoTo(static_cast<float>(metre));
        world.Advance();
    }
    GoTo(80.09f);
    world.Advance();
    // Fifty pairs make 49 quads of two triangles. The pairs laid at 31 to 80 remain, each half a
    // metre ahead of the ski, and the last 0.09 adds none.
    EXPECT_EQ(track.Band().Indices.size(), 49u * 6);
    EXPECT_EQ(DrawnSpan(track.Band()), Vector2(31.5f, 80.5f));
    EXPECT_NEAR(track.Band().Colors.back().A, 0.02f, 1e-4f);
}

TEST_F(TrailTest, TheRewindLineGrowsFromItsThirdPointAndFadesAway) {
    const auto& line = ski.Add<LineRenderer>(nullptr);
    auto& trail = ski.Add<RewindTrailRenderer>();
    trail.m_rendererPointCount = 4;
    trail.AccumulatePoints();
    for (int metre = 0; metre <= 6; ++metre) {
        GoTo(static_cast<float>(metre));
        world.Advance();
        // Points arrive at 0, 1 and 2, so the third one turns the line on.
        EXPECT_EQ(line.IsEnabled(), metre >= 2);
    }
    // The newest point comes first, and no more are kept than the four set above.
    EXPECT_THAT(line.Points,
                testing::ElementsAre(Vector3(0, 0, 6), Vector3(0, 0, 5), Vector3(0, 0, 4), Vector3(0, 0, 3)));
    EXPECT_EQ(line.ColorGradient.Evaluate(0.0f).A, 0.0f);
    EXPECT_EQ(line.ColorGradient.Evaluate(1.0f).A, 1.0f);

    trail.FadeOut();
    // The fade is even over one second: half is gone after 0.5, and it is finished within the 1.1
    // seconds of both advances.
    world.AdvanceBy(0.5);
    EXPECT_NEAR(line.ColorGradient.Evaluate(1.0f).A, 0.5f, 0.03f);
    world.AdvanceBy(0.6);
    EXPECT_FALSE(line.IsEnabled());
    EXPECT_EQ(trail.GetState(), RewindTrailRenderer::State::Invisible);
}

TEST(ReplayCamera, AZoomSuspendsStretchAndDopplerUntilTheCameraIsPaused) {
    World world;
    SceneObject& mountain = world.Permanent().CreateChild("Track");
    auto& crowd = mountain.Add<AudioEventEmitter>("");
    auto& doomed = mountain.Add<AudioEventEmitter>("");
    crowd.DopplerLevel = 0.5f;
    SceneObject& rig = world.Permanent().CreateChild("Camera");
    const auto& lens = rig.Add<Camera>();
    rig.Add<ParticleSystem>(ParticleSettings{});
    auto& snow = rig.Add<ParticleRenderer>(nullptr);
    snow.VelocityScale = snow.CameraVelocityScale = 2.0f;
    auto& replay = rig.Add<ReplayCameraControl>();
    replay.Target = mountain;
    const auto state = [&] {
        return Vector4(lens.FieldOfView, snow.VelocityScale, snow.CameraVelocityScale, crowd.DopplerLevel);
    };

    const test::ErrorCapture errors;
    world.Advance();
    EXPECT_THAT(errors.Lines(), testing::Contains(testing::HasSubstr("replay camera: track spline is null")));
    replay.SetFov(F64::FromInt(60));
    EXPECT_EQ(state(), Vector4(60, 2, 2, 0.5f));
    replay.SetFov(F64::FromInt(30));
    // The second zoom must not store the zeros left by the first as the values to give back.
    replay.SetFov(F64::FromInt(20));
    EXPECT_EQ(state(), Vector4(20, 0, 0, 0));
    // An emitter may go while its Doppler level is suspended; giving the levels back has to pass
    // over it.
    doomed.DestroyNow();
    // The pause takes effect in the next advance, which brings back the angle of 60 as well.
    replay.Pause = true;
    world.Advance();
    EXPECT_EQ(state(), Vector4(60, 2, 2, 0.5f));
}

TEST(RaceUnits, ReadDefaultsWithoutARace) {
    // No world is set up here, so the units have to answer without a race: the height reads 0.5,
    // the others zero or false.
    EXPECT_EQ(VsGetSimulationStateHeight().Output.Read(), 0.5f);
    EXPECT_EQ(VsGetSimulationStateSplineDistance().Read(), 0.0f);
    EXPECT_EQ(VsGetSimulationStateLeadInSplineDistance().Read(), 0.0f);
    EXPECT_EQ(VsGetSimulationStateCheckpointProgress().Read(), 0.0f);
    EXPECT_FALSE(VsGetSimulationStateIsNextCheckpointLast().Read());
}

} // namespace
} // namespace vellora
