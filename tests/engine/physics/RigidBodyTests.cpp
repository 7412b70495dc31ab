/*
 * Drives one rigid body through the world's clock, first in free flight onto a ground given by a
 * callback, then fixed to a spring hinge. Forces are applied as impulses, so they change the
 * velocity at once.
 */
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace vellora::engine {
namespace {

struct RigidBodyTest : testing::Test {
    World Scenes;
    RigidBody& Body = Scenes.Permanent().CreateChild("Body").Add<RigidBody>();
    Transform& Place = Body.GetTransform();
};

TEST_F(RigidBodyTest, AThrownBodyFliesSpinsAndComesToRestOnTheGround) {
    // The ground is the plane y = 0. A step from y = 1 to y = -1 is hit at 1 / (1 + 1), halfway
    // along.
    Body.Surroundings = [](Vector3 from, Vector3 to) -> std::optional<SurfacePoint> {
        return to.y < 0 ? std::optional(SurfacePoint{glm::mix(from, to, from.y / (from.y - to.y))}) : std::nullopt;
    };
    Body.Mass = 2;
    // Divided by the mass of 2, this gives an upward speed of Gravity and 2 along z. After 1 s the
    // height is Gravity - Gravity / 2. Pushing along z one unit above the origin also turns the
    // body around +x.
    Body.AddForceAtPosition({0, 2 * RigidBody::Gravity, 4}, {0, 1, 0}, ForceMode::Impulse);
    EXPECT_GT(Body.AngularVelocity.x, 0);
    Scenes.AdvanceBy(1);
    EXPECT_NEAR(Place.Position().y, RigidBody::Gravity / 2, 0.3f);
    EXPECT_NEAR(Place.Position().z, 2, 0.1f);

    Scenes.AdvanceBy(8);
    const Vector3 rest = Place.Position();
    Scenes.AdvanceBy(1);
    EXPECT_NEAR(rest.y, 0, 0.03f);
    EXPECT_LT(glm::distance(rest, Place.Position()), 0.03f);
}

TEST_F(RigidBodyTest, AHingedBodyLeansWithAPushAndSwingsBack) {
    Body.Hinge = RigidBody::SpringHinge();
    // Above the hinge the push has a lever to turn the body.
    Body.CenterOfMass = Axis::Up;
    Body.AddRelativeForce({0, 0, 5}, ForceMode::Impulse);
    Scenes.AdvanceBy(0.1);
    EXPECT_GT(Place.Up().z, 0.1f);
    Scenes.AdvanceBy(0.2);
    EXPECT_LT(Place.Up().z, 0);
    Scenes.AdvanceBy(4);
    EXPECT_NEAR(Place.Up().z, 0, 0.001f);
    EXPECT_EQ(Place.Position(), Vector3(0));
}

} // namespace
} // namespace vellora::engine
