/*
 * Chooses camera positions on a course and renders pictures from them. The two shot functions only
 * compute a pose and a field of view from the course's ground; Photograph takes any such shot and
 * needs a world whose renderer can draw.
 */
#include "presentation/scenery/Viewpoints.h"

#include "engine/render/Renderer.h"
#include "engine/render/cameras/Camera.h"
#include "engine/scene/World.h"
#include "framework/tracks/course/Course.h"

namespace vellora {

using namespace engine;

CameraShot ChaseShot(const Course& course, float distance) {
    const Vector3 skier = course.Ground.PointAt(distance, 0);
    // Taken from 6 behind to 2 ahead, so that a small bump under the skier does not tilt the view.
    const Quaternion heading =
        LookRotation(course.Ground.PointAt(distance + 2, 0) - course.Ground.PointAt(distance - 6, 0));
    const Vector3 eye = skier + heading * Vector3(0, 2, -3.9f);
    return {eye, LookRotation(skier + heading * Vector3(0, 1.35f, 0) - eye), 64};
}

CameraShot PostcardShot(const Course& course) {
    const CentreLine& line = course.Ground.Line();
    const auto appeal = [&](const CourseSpan& gate) {
        const CrossSection section = line.At(gate.Distance);
        const auto isInTheWay = [&](const CourseSpan& arch) {
            // Rules out arches from 40 before the gate to 140 beyond it: for a gate at 500, those
            // between 460 and 640.
            return std::abs(arch.Distance - gate.Distance - 50) < 90;
        };
        // Falls from 1 at the top to 0 at the end of the line, which favours high gates.
        const float view = 1 - gate.Distance / line.Length();
        return std::ranges::any_of(course.Checkpoints, isInTheWay) || gate.Distance < 120
                   ? 0
                   : section.Ice + 0.7f * section.Forest + 0.3f * section.Rocks + 0.6f * view;
    };
    // The course needs at least one gate. Among equal scores the first wins, so if all score 0 it
    // is the topmost in the list.
    const CourseSpan& gate = *std::ranges::max_element(course.Gates, {}, appeal);
    const Vector3 ahead =
        Normalized(ProjectOnPlane(course.Ground.PointAt(gate.Distance + 110, 0) - gate.Middle(), Axis::Up));
    const Vector3 spot = gate.Middle() - ahead * 19.0f;
    // The height is taken at the camera's own spot, as the slope there differs from that at the
    // gate. The 0.17 tips the view down by nearly 10 degrees.
    return {{spot.x, course.Ground.Height(spot.x, spot.z) + 2.6f, spot.z}, LookRotation(ahead - Axis::Up * 0.17f), 54};
}

std::optional<Image> Photograph(World& world, const CameraShot& shot, PixelSize size) {
    SceneObject& object = world.Permanent().CreateChild("Photographer");
    object.GetTransform().SetPose(shot.Position, shot.Rotation);
    auto& camera = object.Add<Camera>();
    camera.FieldOfView = shot.FieldOfView;
    camera.LodBias = 4;
    // Drawn at twice the size and halved afterwards, which smooths edges: a 320 by 200 picture is
    // rendered at 640 by 400.
    camera.Target = std::make_shared<RenderTarget>(PixelSize{2 * size.Width, 2 * size.Height});
    const std::optional<Image> picture = world.Shared<Renderer>().RenderToImage(camera);
    // Comes before the result is looked at, so the camera is removed from the permanent objects
    // after a failed render too.
    object.DestroyNow();
    return picture ? std::optional(picture->Halved()) : std::nullopt;
}

} // namespace vellora
