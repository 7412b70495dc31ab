/*
 * Checks the helpers that turn survey text into a spline and draw or sample its course, a pair of
 * frame rate labels, and an orthographic camera that follows the screen's shape. The spline test
 * is one chain: text gives child points, these give a curve, and the curve places the plates and
 * the sampled area.
 */
#include "engine/physics/MeshCollider.h"
#include "engine/render/meshes/MeshBuilder.h"
#include "engine/widgets/Label.h"
#include "framework/tracks/Track.h"
#include "presentation/aids/AutoAdjustOrthoCameraSize.h"
#include "presentation/aids/ModifySplineFromTextsource.h"
#include "presentation/aids/TrackGizmos.h"
#include "presentation/aids/UpdateStatsText.h"
#include "presentation/scenery/splines/SplineControllers.h"
#include "support/ErrorCapture.h"
#include "support/Studio.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

using namespace engine;

TEST(TrackAids, ASurveyBecomesACurveWithPlatesAtBothEnds) {
    World world;
    SceneObject& spline = world.Permanent().CreateChild("Spline");
    spline.Add<DSplineInterpolator>();
    spline.Add<DSplineController>().AutoClose = false;
    spline.CreateChild("Stale1");
    test::ErrorCapture errors;
    // A line holds a number, x, z and height, split by semicolons, tabs or spaces, so the first
    // gives (10.5, 3, 20). The two short lines and the one with a letter give no points, and the
    // old child goes, which leaves three.
    ModifySplineFromTextsource(spline, "7;10.5;20;3\r\n1 2\n1 2 3\n8 x 0 0\n8\t10.5 40;3\n9 10.5 60 3");
    ASSERT_EQ(spline.Children().size(), 3U);
    EXPECT_EQ(spline.Children()[0]->GetTransform().Position(), Vector3(10.5f, 3, 20));
    EXPECT_EQ(errors.Lines().size(), 1U);

    const auto curve = TrackGizmos::RebuildCurve(world);
    ASSERT_TRUE(curve);
    DebugLines lines;
    TrackGizmos::DrawCheckpoints(lines, {.Checkpoints = {F64::Zero, curve->GetLength()}}, *curve);
    // The curve's ends lie at z 20 and 60, both 20 from 40, and each plate reaches 7.5 to either
    // side.
    for (const auto& [position, tint] : lines.Vertices().last(48)) {
        EXPECT_NEAR(std::abs(position.x - 10.5f), 7.5f, 0.01f);
        EXPECT_NEAR(std::abs(position.z - 40), 20, 1.3f);
    }

    world.Permanent().CreateChild("Floor").Add<MeshCollider>(MeshBuilder().Box({0, 0, 0}, {100, 2, 22}).Data());
    const auto samples = TrackGizmos::SampleFeatureMap(world, TrackGizmos::FeatureMapBounds(*curve), nullptr);
    EXPECT_EQ(samples.size(), 9U) << "the box begins at the origin, and the floor ends at 11";
}

TEST(UpdateStatsText, FormatsSevenCharacters) {
    // Only three whole digits fit, so 1234.5 loses its thousand; values that are not finite or are
    // too large give zeros.
    for (const auto& [rate, text] : {std::pair{59.94f, "059.940"},
                                     {1234.5f, "234.500"},
                                     {INFINITY, "000.000"},
                                     {NAN, "000.000"},
                                     {3e12f, "000.000"}}) {
        EXPECT_EQ(UpdateStatsText::SecondsToCharArray(rate), text);
    }
}

TEST(UpdateStatsText, WaitsForAFullWindowAndSurvivesFrozenTime) {
    test::Studio studio({64, 64}, false);
    auto& render = studio.Place({}).Add<Label>();
    auto& game = studio.Place({}).Add<Label>();
    studio.Place({}).Add<UpdateStatsText>(render, game).SampleWindow = 3;
    studio.App.Step(0.125);
    studio.World.SetTimeScale(0);
    // One step came before the freeze; the labels are still empty after three more and filled by
    // the fourth.
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_EQ(render.Text(), "");
        studio.App.Step(0.125);
    }
    EXPECT_EQ(render.Text(), "008.000");
    EXPECT_EQ(game.Text(), "000.000");
}

TEST(AutoAdjustOrthoCameraSize, KeepsTheWidthWhenTheScreenTurns) {
    test::Studio studio({100, 200}, false);
    studio.Camera.Object().Add<AutoAdjustOrthoCameraSize>();
    studio.App.Step();
    static_cast<VirtualPlatform&>(studio.World.Use<Platform>()).Size = {200, 100};
    studio.App.Step();
    // Width is size times aspect. The aspect goes from 0.5 to 2, so the size falls to a quarter,
    // from 5 to 1.25.
    EXPECT_FLOAT_EQ(studio.Camera.OrthographicSize, 1.25f);
}

} // namespace
} // namespace vellora
