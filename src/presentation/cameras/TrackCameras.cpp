#include "presentation/cameras/TrackCameras.h"

#include "engine/animation/TransformClip.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/scene/SceneObject.h"
#include "framework/tracks/course/Course.h"
#include "presentation/cameras/FirstPersonCam.h"
#include "presentation/cameras/HighSpeedCameraController.h"
#include "presentation/cameras/SmoothFollowGameDesktop.h"

namespace vellora {

using namespace engine;

namespace {

/// A place by the course: metres past the start, to the right of the centre line, and above the ground.
struct Spot {
    float Along;
    float Right;
    float Up;
};

struct Shot {
    float Time;
    Spot From;
    Spot At;
};

/// From high over the first bends, up the course and round to the waiting skier.
constexpr Shot Flight[] = {
    {0.0f, {150, 40, 62}, {300, 0, 10}},    {2.5f, {95, 34, 36}, {130, -25, 8}},      {4.5f, {48, 16, 15}, {14, -9, 3}},
    {6.3f, {17, 5.5f, 5.2f}, {0, 0, 1.5f}}, {8.5f, {5.2f, 2.4f, 2.1f}, {0, 0, 1.2f}},
};

/// Over the skier's shoulder, from inside the hut.
constexpr Shot StartHut{0.0f, {-2.2f, 0.7f, 1.9f}, {14, 0, 1.2f}};

CameraPose PoseOf(const Shot& shot, const Course& course) {
    const auto place = [&](const Spot& spot) {
        return course.Ground.PointAt(CentreLine::StartDistance + spot.Along, spot.Right) + Axis::Up * spot.Up;
    };
    return CameraPose::LookingAt(place(shot.From), place(shot.At));
}

void BuildRaceCamera(SceneObject& camera) {
    auto& lens = camera.CreateChild("Race Lens").Add<VirtualCamera>();
    // The race host switches it on once there is a skier to look at.
    lens.SetEnabled(false);

    auto& chase = camera.Add<SmoothFollowGameDesktop>();
    chase.LocalCameraOffset = {0.0f, 2.0f, -3.9f};
    chase.LocalTargetOffset = {0.0f, 1.35f, 0.0f};
    chase.VelocityDirectionLagXZ = 0.02f;
    camera.Add<FirstPersonCam>();

    auto& highSpeed = camera.Add<HighSpeedCameraController>(lens);
    highSpeed.localCameraOffsetAtHighSpeed = {0.0f, 1.8f, -3.0f};
    highSpeed.maxFov = 72.0f;
}

} // namespace

void BuildTrackCameras(SceneObject& root, const Course& course) {
    root.Instantiate("Camera", BuildRaceCamera);

    std::vector<TransformClip::Key> keys;
    for (const Shot& shot : Flight) {
        const CameraPose pose = PoseOf(shot, course);
        keys.push_back({shot.Time, pose.Position, pose.Rotation});
    }
    root.CreateChild("StartCam").Add<TransformClipPlayer>(TransformClip(keys));
    PoseOf(StartHut, course).ApplyTo(root.CreateChild("StartHutCam").GetTransform());
}

} // namespace vellora
