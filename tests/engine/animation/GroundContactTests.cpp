/*
 * Tests limb reaching, foot grounding and the ragdoll on one small figure built from bare objects.
 * The ground is a flat height that a test can change, given to the components as a probe function.
 * The bones' rest positions fix the expected numbers, so moving one means working these out again.
 */
#include "engine/animation/FootGrounder.h"
#include "engine/animation/Limbs.h"
#include "engine/animation/Ragdoll.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace vellora::engine {
namespace {

SceneObject& Child(SceneObject& parent, Vector3 position) {
    SceneObject& child = parent.CreateChild("Bone");
    child.GetTransform().SetLocalPosition(position);
    return child;
}

Vector3 At(const SceneObject& object) {
    return object.GetTransform().Position();
}

/// A one-legged figure with a bent knee, over level ground.
struct GroundContactTest : testing::Test {
    SurfaceProbe Ground() {
        return [this](Vector3 from, Vector3 to) -> std::optional<SurfacePoint> {
            // Only a downward line across the ground height hits. The point lies straight below
            // the start, which suits upright probes.
            const bool crosses = from.y >= groundHeight && to.y <= groundHeight;
            return crosses ? std::optional(SurfacePoint{{from.x, groundHeight, from.z}}) : std::nullopt;
        };
    }

    float groundHeight = 0.0f;
    World world;
    SceneObject& rig = world.Permanent().CreateChild("Rig");
    // Both bones are 0.5 m long (0.4 down, 0.3 across), and the foot rests at height 0, right
    // below the thigh.
    SceneObject& hips = Child(rig, {0, 0.8f, 0});
    SceneObject& thigh = Child(hips, {0.1f, 0, 0});
    SceneObject& shin = Child(thigh, {0, -0.4f, 0.3f});
    SceneObject& foot = Child(shin, {0, -0.4f, -0.3f});
};

TEST_F(GroundContactTest, ALimbReachesWhatItCanAndKeepsItsBend) {
    ReachFor(thigh.GetTransform(), shin.GetTransform(), foot.GetTransform(), {0.2f, 0.3f, 0.1f});
    EXPECT_LT(glm::distance(At(foot), {0.2f, 0.3f, 0.1f}), 1e-4f);
    EXPECT_GT(At(shin).z, 0.3f);

    ReachFor(thigh.GetTransform(), shin.GetTransform(), foot.GetTransform(), {0.1f, -5.0f, 0});
    // The target is out of reach. From the thigh at 0.8, a straight leg of 1 m ends at -0.2, and
    // the tolerance allows a slight bend.
    EXPECT_LT(glm::distance(At(foot), {0.1f, -0.2f, 0}), 0.03f);
}

TEST_F(GroundContactTest, FeetFollowNearGroundAndLetGoOfFarGround) {
    const FootGrounder::Leg leg{thigh, shin, foot, Child(rig, {0.1f, 0, 0})};
    auto& grounder = rig.Add<FootGrounder>(hips, std::vector{leg}, Ground());
    // Ground 0.2 m up or down takes foot and hips along by the same amount; at 0.6 m down both
    // keep their pose.
    for (const auto& [ground, expected] : {std::pair{0.2f, 0.2f}, {-0.2f, -0.2f}, {-0.6f, 0.0f}}) {
        groundHeight = ground;
        // Undoes the shift of the round before, which would otherwise add to the next.
        hips.GetTransform().SetLocalPosition({0, 0.8f, 0});
        grounder.ResetPosition();
        world.Advance();
        EXPECT_NEAR(At(foot).y, expected, 1e-3f);
        EXPECT_NEAR(At(hips).y, 0.8f + expected, 1e-3f);
    }
}

TEST_F(GroundContactTest, ARagdollIsThrownForwardsAndComesToRestNearby) {
    SceneObject& head = Child(hips, {0, 0.6f, 0});
    // Sticks, Trunk and Limbs refer to balls by their place in the list: the thigh's limb ends at
    // ball 3, the shin. Ball positions are relative to the hips, so the shin's is the sum of two
    // bone offsets.
    const RagdollSetup body{.Root = hips,
                            .Trunk = {0, 1, 2},
                            .Balls = {{Child(hips, {-0.1f, 0, 0}), 0.1f, {-0.1f, 0, 0}},
                                      {thigh, 0.1f, {0.1f, 0, 0}},
                                      {head, 0.1f, {0, 0.6f, 0}},
                                      {shin, 0.1f, {0.1f, -0.4f, 0.3f}}},
                            .Sticks = {{0, 1}, {1, 2}, {2, 0}, {1, 3}},
                            .Limbs = {{thigh, 3}}};
    auto& ragdoll = rig.Add<Ragdoll>(body, Ground());
    // The figure must be moving before the ragdoll takes over, as its speed of 30 m/s is what
    // throws it.
    for (int step = 0; step < 30; ++step) {
        rig.GetTransform().SetPosition(At(rig) + Axis::Forward * 30.0f * Time::FixedDelta);
        world.Advance();
    }
    ragdoll.EnableRagdoll();
    for (int step = 0; step < 400; ++step) {
        world.Advance();
        ASSERT_GT(std::min({At(hips).y, At(head).y, At(shin).y}), 0.0f) << step;
    }
    const Vector3 resting = At(head);
    world.AdvanceBy(0.5);

    EXPECT_LT(glm::distance(resting, At(head)), 0.02f);
    EXPECT_LT(resting.y, 0.3f);
    // The rig stays where it was when the ragdoll took over, so this distance is the throw itself.
    EXPECT_GT(resting.z - At(rig).z, 1.0f);
    EXPECT_LT(resting.z - At(rig).z, ragdoll.Leash + 3.0f);
}

} // namespace
} // namespace vellora::engine
