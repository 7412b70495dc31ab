#include "ui/customization/OutfitCamera.h"

#include "engine/render/Renderer.h"
#include "progression/customization/assembly/SkierAssembler.h"

#include <cmath>

namespace vellora {

using engine::CameraShot;
using engine::Vector3;

namespace {

constexpr int OutfitCameraPriority = 12;
constexpr float LensDegrees = 32.0f;
constexpr float GlideSeconds = 0.55f;

struct OutfitFraming {
    /// Metres from the area's socket, or from the snow, up to what is looked at.
    float Lift;
    /// From there to the camera, in the skier's space.
    Vector3 Eye;
};

const OutfitFraming FigureFraming{0.9f, {1.6f, 0.3f, 4.7f}};
/// In the order of `CustomizationTargets`.
const OutfitFraming AreaFramings[] = {{-0.02f, {0.55f, 0.05f, 1.45f}},
                                      {0.03f, {1.0f, 0.2f, 4.2f}},
                                      {0.12f, {0.5f, 0.3f, 2.3f}},
                                      {0.28f, {2.7f, 2.0f, 3.8f}}};

/// The middle of the room that the screen leaves free, from the left edge, as a share of the width.
constexpr float SubjectAcross = 0.76f;

} // namespace

OutfitCamera::OutfitCamera(SkierAssembler& skier, engine::VirtualCamera& menuCamera)
    : skier(skier), menuCamera(menuCamera) {}

void OutfitCamera::OnCreate() {
    camera = Object().Add<engine::VirtualCamera>(OutfitCameraPriority, LensDegrees);
    camera->SetEnabled(false);
    highlight = Object().Add<CustomizationHighlightController>(skier->Object(), CustomizationTargets::SUIT);
}

void OutfitCamera::SetOpen(bool open) {
    if (std::exchange(isOpen, open) != open) {
        BeginGlide();
    }
}

void OutfitCamera::Highlight(std::optional<CustomizationTargets> target) {
    if (std::exchange(area, target) != target) {
        subject = nullptr;
        BeginGlide();
    }
}

void OutfitCamera::BeginGlide() {
    glideStart = camera && camera->IsEnabled() ? camera->Shot() : menuCamera->Shot();
    glide = 0.0f;
}

void OutfitCamera::OnAfterFrame() {
    glide = engine::MoveTowards(glide, 1.0f, GetTime().RealDelta / GlideSeconds);
    camera->SetEnabled(isOpen || glide < 1.0f);
    if (!camera->IsEnabled()) {
        return;
    }
    // The socket is also lost whenever a change of body type replaces the rig.
    if (area && !subject) {
        ApplyHighlight();
    }
    const CameraShot wanted = isOpen ? WantedShot() : menuCamera->Shot();
    const float t = engine::SmoothStep(glide);
    GetTransform().SetPose(engine::Lerp(glideStart.Position, wanted.Position, t),
                           engine::Slerp(glideStart.Rotation, wanted.Rotation, t));
    camera->FieldOfView = engine::Lerp(glideStart.FieldOfView, wanted.FieldOfView, t);
}

void OutfitCamera::ApplyHighlight() {
    highlight->Target = *area;
    highlight->SetHighlight();
    // Left to itself, the camera would put the socket in the middle of the screen, behind the lists.
    subject = std::exchange(camera->LookAt, nullptr);
}

CameraShot OutfitCamera::WantedShot() const {
    const engine::Transform& spot = Object().Parent()->GetTransform();
    const OutfitFraming& framing = subject ? AreaFramings[static_cast<std::size_t>(*area)] : FigureFraming;
    const Vector3 target = (subject ? subject->GetTransform() : spot).Position() + spot.Up() * framing.Lift;
    const Vector3 back = spot.Rotation() * framing.Eye;
    const engine::Quaternion rotation = engine::LookRotation(-back);

    // A screen narrower than 16:9 shows more above and below, not less at the sides.
    const float aspect = engine::Renderer::Of(*this).ScreenSize().Aspect();
    const float halfHeight = std::tan(engine::Radians(LensDegrees / 2.0f)) * std::max(1.0f, 16.0f / 9.0f / aspect);
    const float aside = (2.0f * SubjectAcross - 1.0f) * halfHeight * aspect * glm::length(back);
    return {target + back - rotation * engine::Axis::Right * aside, rotation,
            2.0f * engine::Degrees(std::atan(halfHeight))};
}

} // namespace vellora
