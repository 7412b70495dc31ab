/*
 * Casts rays at a raised ball and a floor built as mesh colliders, and checks the point, distance
 * and normal of the nearest hit, along with the cases that must miss.
 */
#include "engine/physics/MeshCollider.h"
#include "engine/render/meshes/MeshBuilder.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace vellora::engine {
namespace {

TEST(Raycast, FindsTheNearestFrontFaceOnTheAskedLayers) {
    World world;
    SceneObject& ball = world.Permanent().CreateChild("Ball");
    ball.GetTransform().SetPosition({0, 10, 0});
    ball.GetTransform().SetLocalScale(Vector3(2));
    ball.SetLayer(3);
    ball.Add<MeshCollider>(MeshBuilder().Ellipsoid({}, Vector3(1), 48, 24).Data());
    world.Permanent().CreateChild("Floor").Add<MeshCollider>(MeshBuilder().Box({}, {20, 2, 20}).Data());

    const Ray down{{0.3f, 20, 0.2f}, -Axis::Up};
    // The ball has radius 2 around y = 10. At x = 0.3 and z = 0.2 its surface is at 10 + sqrt(4 -
    // 0.13), about 11.97, and the flat facets lie slightly lower.
    EXPECT_NEAR(Raycast(world, down, 100)->Point.y, 11.96f, 0.02f);
    // Layer 0 leaves out the ball on layer 3, so the ray meets the floor's top at y = 1: 20 - 1 =
    // 19.
    EXPECT_FLOAT_EQ(Raycast(world, down, 100, MaskOf(0))->Distance, 19);
    EXPECT_FALSE(Raycast(world, down, 7));
    EXPECT_FALSE(Raycast(world, {{0, 10, 0}, Axis::Up}, 100)) << "from inside";
    // Up is missing because the ball is in the way from above.
    for (const Vector3 side : {Axis::Right, -Axis::Right, Axis::Forward, -Axis::Forward, -Axis::Up}) {
        EXPECT_EQ(Raycast(world, {side * 30.0f, -side}, 100)->Normal, side);
    }
}

} // namespace
} // namespace vellora::engine
