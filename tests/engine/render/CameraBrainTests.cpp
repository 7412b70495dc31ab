/*
 * Moves virtual cameras' priorities and enabled states under a world that is advanced by hand, and
 * reads from the real camera's x which one the brain follows. Each virtual camera stands at its
 * own x, so a position between two of them shows a blend in progress.
 */
#include "engine/render/cameras/Camera.h"
#include "engine/render/cameras/CameraBrain.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace vellora::engine {
namespace {

struct CameraBrainTest : testing::Test {
    VirtualCamera& Add(std::string name, float x, int priority, float fieldOfView = 60) {
        SceneObject& object = world.Permanent().CreateChild(std::move(name));
        object.GetTransform().SetPosition({x, 0, 0});
        return object.Add<VirtualCamera>(priority, fieldOfView);
    }

    float XAfter(double seconds) {
        world.AdvanceBy(seconds);
        return camera.GetTransform().Position().x;
    }

    World world;
    Camera& camera = world.Permanent().CreateChild("Main").Add<Camera>();
    CameraBrain& brain = camera.Object().Add<CameraBrain>();
};

TEST_F(CameraBrainTest, FollowsTheHighestPriorityAndTheNewestOfEquals) {
    Add("A", 1, 10);
    auto& newer = Add("B", 2, 10, 40);
    auto& low = Add("C", 3, 5);
    EXPECT_EQ(XAfter(0.1), 2);
    EXPECT_EQ(camera.FieldOfView, 40);
    newer.SetEnabled(false);
    EXPECT_EQ(XAfter(0.1), 1);
    brain.Override = low;
    EXPECT_EQ(XAfter(0.1), 3);
}

TEST_F(CameraBrainTest, BlendsByTheClosestRuleWithoutAJumpWhenInterrupted) {
    brain.CustomBlends = std::make_shared<CameraBlends>(CameraBlends{{"", "", 4}, {"A", "B", 1}, {"", "B", 9}});
    Add("A", 0, 1);
    XAfter(0.1);
    auto& second = Add("B", 10, 2);
    // The entry naming both A and B gives one second, so half a second in the camera is midway
    // between 0 and 10.
    EXPECT_NEAR(XAfter(0.5), 5, 0.3);
    second.SetEnabled(false);
    // The way back starts from where the interrupted blend stood, near 5, and not from B's 10.
    EXPECT_NEAR(XAfter(0.05), 5, 0.3);
    EXPECT_EQ(XAfter(4), 0);
    EXPECT_FALSE(brain.IsBlending());
}

} // namespace
} // namespace vellora::engine
