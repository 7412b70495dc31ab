/*
 * Stands spots on the snow beyond the finish and hangs cameras on them. A camera keeps the
 * vertical angle it was built with on screens as wide as the reference or wider, and on narrower
 * ones KeepWidthInView opens it every frame so that the horizontal view stays the same.
 */
#include "ui/results/ArenaCamera.h"

#include "engine/render/Renderer.h"
#include "engine/widgets/Canvas.h"
#include "framework/tracks/course/Course.h"
#include "presentation/skier/racing/FinishSequence.h"

namespace vellora {
namespace {

/// Holds a camera's horizontal angle on screens that are narrower than the canvas's reference.
class KeepWidthInView final : public engine::Component {
public:
    explicit KeepWidthInView(engine::VirtualCamera& lens) : camera(lens), referenceDegrees(lens.FieldOfView) {}

private:
    void OnAfterFrame() override {
        const engine::Vector2 reference = engine::Canvas::ReferenceSize;
        const float widening = reference.x / reference.y / engine::Renderer::Of(*this).ScreenSize().Aspect();
        // From the angle at creation, not the current one, which would widen again each frame. If
        // the reference is 16:9 and the screen 4:3, widening is 1.33, and 38 degrees become about
        // 49.3.
        const float halfHeight = std::tan(glm::radians(referenceDegrees) / 2) * std::max(widening, 1.0f);
        camera->FieldOfView = glm::degrees(2 * std::atan(halfHeight));
    }

    engine::Ref<engine::VirtualCamera> camera;
    float referenceDegrees;
};

} // namespace

engine::SceneObject& ArenaSpot(engine::SceneObject& parent, std::string name, const Course& course,
                               float metresBeyond) {
    engine::Vector3 place = course.EndPose.Position - course.EndPose.Forward * metresBeyond;
    // The height is taken again, since the ground may slope away from the end pose.
    place.y = course.Ground.Height(place.x, place.z);
    engine::SceneObject& spot = parent.CreateChild(std::move(name));
    spot.GetTransform().SetPose(place, engine::LookRotation(course.EndPose.Forward));
    return spot;
}

engine::VirtualCamera& ArenaCamera(engine::SceneObject& spot, engine::Vector3 eye, engine::Vector3 target) {
    constexpr float FieldOfView = 38.0f;
    engine::SceneObject& object = spot.CreateChild(spot.Name() + " Camera");
    object.GetTransform().SetLocalPose(eye, engine::LookRotation(target - eye));
    auto& camera = object.Add<engine::VirtualCamera>(FinishSequence::CameraPriority + 5, FieldOfView);
    object.Add<KeepWidthInView>(camera);
    return camera;
}

} // namespace vellora
