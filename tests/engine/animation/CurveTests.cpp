/*
 * Checks curves between and beyond their keys, and a transform clip played by a world whose time
 * the test advances.
 */
#include "engine/animation/TransformClip.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace vellora::engine {
namespace {

TEST(Curve, InterpolatesBetweenKeysAndHoldsBeyondThem) {
    const Curve tent = Curve::Linear({{0, 0}, {1, 4}, {3, 2}});
    EXPECT_EQ(tent.Evaluate(-1), 0);
    EXPECT_EQ(tent.Evaluate(0.25f), 1);
    // Halfway from 4 down to 2.
    EXPECT_EQ(tent.Evaluate(2), 3);
    EXPECT_EQ(tent.Evaluate(9), 2);

    EXPECT_FLOAT_EQ(Curve::Smooth({{0, 0}, {2, 1}}).Evaluate(0.5f), SmoothStep(0.25f));
}

TEST(TransformClip, PlaysToItsLastKeyTurningTheShortWay) {
    World world;
    const TransformClip clip({{0, {0, 0, 0}, FromEuler({0, 170, 0})}, {1, {10, 0, 0}, FromEuler({0, -170, 0})}});
    auto& player = world.Permanent().CreateChild("Flight").Add<TransformClipPlayer>(clip);
    player.Play();

    world.AdvanceBy(0.5);
    // From 170 to -170 degrees is 20 through 180, facing backwards halfway; the long way would
    // face forwards.
    EXPECT_NEAR(player.GetTransform().Forward().z, -1.0f, 1e-4f);
    EXPECT_TRUE(player.IsPlaying());

    // 1.1 s in all, past the last key at 1.
    world.AdvanceBy(0.6);
    EXPECT_EQ(player.GetTransform().Position(), Vector3(10, 0, 0));
    EXPECT_FALSE(player.IsPlaying());
}

} // namespace
} // namespace vellora::engine
