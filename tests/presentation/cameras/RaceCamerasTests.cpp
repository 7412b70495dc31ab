/*
 * Drives race cameras around a placed skier and checks where the shared camera object ends up. A
 * test puts camera components on that object, wraps them in a RaceCameras that targets the skier,
 * and then alternates physics steps with camera updates. The fixture's members build on one
 * another: the world first, then the camera object, then the lens below it.
 */
#include "engine/platform/Random.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/scene/World.h"
#include "framework/tracks/DMathUtil.h"
#include "presentation/cameras/FirstPersonCam.h"
#include "presentation/cameras/RaceCameras.h"
#include "presentation/cameras/SmoothFollowGame.h"
#include "presentation/cameras/SmoothFollowGameDesktop.h"
#include "presentation/cameras/SmoothLookAtGame.h"
#include "presentation/skier/Skier.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

using namespace engine;

const F64 Step = F64::FromFloat(Time::FixedDelta);

class RaceCamerasTest : public testing::Test {
protected:
    RaceCamerasTest() {
        world.Provide(random);
        world.Layers().Set(8, "Ghost Visualization");
        skier = world.Permanent().CreateChild("Skier").Add<Skier>();
        skier->SkierCamTarget = skier->Object();
        PlaceSkier({0, 0, 0}, 0, true);
    }

    // The components go on before RaceCameras is built over their object. The skier's pose at this
    // call is where the cameras start from.
    template <typename... Cameras>
    RaceCameras Rig() {
        (camera.Add<Cameras>(), ...);
        RaceCameras cameras(camera, false);
        cameras.SetCameraTarget(skier.Get());
        cameras.EnableCameras(true);
        return cameras;
    }

    void PlaceSkier(Vector3 position, float yaw, bool teleport) {
        SimulationState state = SimulationState::NewDefault();
        state.Position = DMathUtil::GetDVector3(position);
        state.Rotation = DMathUtil::GetDQuaternion(FromEuler({0, yaw, 0}));
        skier->UpdatePlayerTransform(state, teleport);
        skier->RenderUpdate(F64::One);
    }

    // Only the physics step takes the given time; the camera update gets the usual one, so that a
    // test can stretch the first alone.
    static void Run(RaceCameras& cameras, int steps, F64 timeStep = Step) {
        for (int step = 0; step < steps; ++step) {
            cameras.StepPhysic(timeStep);
            cameras.UpdateGameCameras(F64::One, Step, F64::Zero);
        }
    }

    float DistanceTo(Vector3 point) const { return glm::distance(camera.GetTransform().Position(), point); }
    float Yaw() const { return ToEuler(camera.GetTransform().Rotation()).y; }

    Random random;
    World world;
    Ref<Skier> skier;
    SceneObject& camera = world.Permanent().CreateChild("Camera");
    VirtualCamera& lens = camera.CreateChild("Lens").Add<VirtualCamera>(10, 70.0f);
};

TEST_F(RaceCamerasTest, OnlyTheCurrentCameraMovesTheObject) {
    RaceCameras cameras = Rig<SmoothLookAtGame, FirstPersonCam, SmoothFollowGameDesktop>();
    Run(cameras, 5);
    world.Advance();
    EXPECT_LT(DistanceTo({0, 1.5f, -2.5f}), 1e-3f);

    // The rig has no replay camera, so this switch is refused; the next one moves the object at
    // once, with no step between.
    EXPECT_FALSE(cameras.SwitchToSpecificCamera(CameraType::CAM_REPLAY));
    EXPECT_TRUE(cameras.SwitchToSpecificCamera(CameraType::CAM_FIRST_PERSON));
    EXPECT_LT(DistanceTo({0, 1.65f, -0.3f}), 1e-3f);

    cameras.EnableCameras(false);
    PlaceSkier({0, 0, 50}, 0, false);
    Run(cameras, 5);
    EXPECT_LT(DistanceTo({0, 1.65f, -0.3f}), 1e-3f);
}

TEST_F(RaceCamerasTest, TheChaseCameraLeavesTheStartHutInThreeSeconds) {
    SceneObject& hut = world.Permanent().CreateChild("StartHutCam");
    hut.GetTransform().SetPosition({10, 1.5f, -2.5f});
    RaceCameras cameras = Rig<SmoothFollowGameDesktop>();
    cameras.SetFixedStartCamTransform(hut);

    Run(cameras, 90);
    // After half of the 180 steps a sixteenth of the way is left, which is 0.5 to the fourth
    // power. The lens closes its gap of 10 degrees by the same curve.
    EXPECT_NEAR(camera.GetTransform().Position().x, 10.0f / 16, 1e-2f);
    EXPECT_NEAR(lens.FieldOfView, 70.0f - 10.0f / 16, 1e-2f);

    // One step more than the other half, so that the blend is over and the angle is exact.
    Run(cameras, 91);
    EXPECT_LT(DistanceTo({0, 1.5f, -2.5f}), 1e-3f);
    EXPECT_EQ(lens.FieldOfView, 70.0f);
}

TEST_F(RaceCamerasTest, TheDistantChaseCameraTurnsTheShortWayRound) {
    PlaceSkier({0, 0, 0}, 170, true);
    RaceCameras cameras = Rig<SmoothFollowGame>();
    PlaceSkier({0, 0, 0}, -170, false);
    Run(cameras, 1);

    // The short way is 20 degrees through 180, and one step covers a twentieth of it; the long way
    // would go below 170.
    EXPECT_NEAR(Yaw(), 171.0f, 0.05f);
}

TEST_F(RaceCamerasTest, TheFirstPersonViewDoesNotOvershootInARewindPreview) {
    RaceCameras cameras = Rig<FirstPersonCam>();
    PlaceSkier({0, 0, 0}, 20, false);
    // A step of two seconds could carry unlimited smoothing past the target, so the turn has to
    // stop at 20.
    Run(cameras, 1, F64::Two);

    EXPECT_NEAR(Yaw(), 20.0f, 0.05f);
}

} // namespace
} // namespace vellora
