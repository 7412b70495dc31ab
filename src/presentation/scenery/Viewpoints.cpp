#include "presentation/scenery/Viewpoints.h"

#include "engine/render/Renderer.h"
#include "engine/render/cameras/Camera.h"
#include "engine/scene/World.h"
#include "framework/tracks/course/Course.h"

namespace vellora {

using namespace engine;

CameraShot ChaseShot(const Course& course, float distance) {
    const Vector3 skier = course.Ground.PointAt(distance, 0);
    const Quaternion heading =
        LookRotation(course.Ground.PointAt(distance + 2, 0) - course.Ground.PointAt(distance - 6, 0));
    const Vector3 eye = skier + heading * Vector3(0, 2, -3.9f);
    return {eye, LookRotation(skier + heading * Vector3(0, 1.35f, 0) - eye), 64};
}

CameraShot PostcardShot(const Course& course) {
    const auto& arches = course.Checkpoints;
    const float distance = arches[static_cast<std::size_t>(course.Description.Id) % arches.size()].Distance;
    const Vector3 eye = course.Ground.PointAt(distance - 70, 9) + Axis::Up * 12.0f;
    const Vector3 ahead = Normalized(ProjectOnPlane(course.Ground.PointAt(distance + 60, 0) - eye, Axis::Up));
    return {eye, LookRotation(ahead - Axis::Up * 0.16f), 52};
}

std::optional<Image> Photograph(World& world, const CameraShot& shot, PixelSize size) {
    SceneObject& object = world.Permanent().CreateChild("Photographer");
    object.GetTransform().SetPose(shot.Position, shot.Rotation);
    auto& camera = object.Add<Camera>();
    camera.FieldOfView = shot.FieldOfView;
    camera.LodBias = 4;
    camera.Target = std::make_shared<RenderTarget>(PixelSize{2 * size.Width, 2 * size.Height});
    const std::optional<Image> picture = world.Shared<Renderer>().RenderToImage(camera);
    object.DestroyNow();
    return picture ? std::optional(picture->Halved()) : std::nullopt;
}

} // namespace vellora
