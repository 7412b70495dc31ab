/*
 * Dims the picture with a veil just beyond the main camera's near plane, while a second camera
 * with the same view draws the highlighted layer. The intro and outro only set a wanted darkness,
 * and the late frame update moves the real one towards it. That update also switches the object
 * off when the fade is over, so whoever plays the intro has to activate the object first.
 */
#include "ui/tutorial/TutorialHighlightScreen.h"

#include "engine/render/StandardMaterials.h"
#include "engine/render/meshes/MeshBuilder.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/World.h"
#include "framework/Systems.h"
#include "framework/cameras/CameraSystem.h"
#include "ui/common/Theme.h"

namespace vellora {
namespace {

constexpr float VeilOpacity = 0.6f;
constexpr float VeilFadeSeconds = 0.3f;
/// Metres to each side, which is beyond the edge of any picture so close to the lens.
constexpr float VeilReach = 10.0f;

struct TheDimmer {
    engine::Ref<TutorialHighlightScreen> Instance;
};

std::shared_ptr<engine::Mesh> VeilMesh() {
    constexpr float R = VeilReach;
    return engine::MeshBuilder().Quad({-R, -R, 0.0f}, {-R, R, 0.0f}, {R, R, 0.0f}, {R, -R, 0.0f}).Build();
}

} // namespace

TutorialHighlightScreen* TutorialHighlightScreen::Instance(engine::World& world) {
    return world.Shared<TheDimmer>().Instance.Get();
}

void TutorialHighlightScreen::OnCreate() {
    if (Instance(GetWorld())) {
        Destroy();
        return;
    }
    GetWorld().Shared<TheDimmer>().Instance = *this;
    Object().SetActive(false);
}

void TutorialHighlightScreen::OnStart() {
    paint = engine::UnlitMaterial({}, engine::RenderState::Overlay());
    paint->Queue = engine::RenderQueue::Overlay;
    veil = Object().CreateChild("Veil");
    veil->Add<engine::MeshRenderer>(VeilMesh(), paint);

    // The bit is added to the mask, so the highlighted layer stays visible while the second camera
    // is off.
    Systems::Get().CameraSystem->MainCamera().CullingMask |= highlightLayer;
    highlighter = Object().Add<engine::Camera>();
    highlighter->CullingMask = highlightLayer;
    Object().Add<CameraStackPriority>(0);
}

void TutorialHighlightScreen::OnAfterFrame() {
    // A full fade takes 0.3 s. An outro that begins at half darkness takes 0.15 s.
    darkness = engine::MoveTowards(darkness, wantedDarkness, GetTime().RealDelta / VeilFadeSeconds);
    paint->SetColor("_Color", Theme::DimmerBox.Fill.WithAlpha(VeilOpacity * darkness));
    FollowMainCamera();
    // The wanted value counts too, or an intro whose darkness is still 0 would switch itself off.
    Object().SetActive(darkness > 0.0f || wantedDarkness > 0.0f);
}

void TutorialHighlightScreen::FollowMainCamera() {
    const engine::Camera& camera = Systems::Get().CameraSystem->MainCamera();
    GetTransform().SetPose(camera.GetTransform().Position(), camera.GetTransform().Rotation());
    highlighter->FieldOfView = camera.FieldOfView;
    highlighter->NearPlane = camera.NearPlane;
    // Set on each frame because the near plane can change. With a near plane of 0.3 the veil hangs
    // at 0.31, just inside the visible range.
    veil->GetTransform().SetLocalPosition({0.0f, 0.0f, camera.NearPlane + distanceFromNearClipPlane});
}

} // namespace vellora
