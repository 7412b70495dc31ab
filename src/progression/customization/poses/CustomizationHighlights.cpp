/*
 * Shows off one area of the menu skier. `SetHighlight` is the entry: it finds the components on
 * the skier and its rig, has the animator's clips replaced by the area's, and points the virtual
 * camera at the area's socket. Clips can be replaced inside the playing controller or by
 * exchanging the controller, one class for each way.
 */
#include "progression/customization/poses/CustomizationHighlights.h"

#include "engine/render/cameras/Camera.h"
#include "engine/render/cameras/VirtualCamera.h"

namespace vellora {
namespace {

// Guards the arrays of four, since an enum variable can hold other values. It relies on HEAD being
// the first area and SKIS the last.
bool IsArea(CustomizationTargets target) {
    return target >= CustomizationTargets::HEAD && target <= CustomizationTargets::SKIS;
}

std::size_t IndexOf(CustomizationTargets target) {
    return static_cast<std::size_t>(target);
}

} // namespace

void CustomizationAnimatorOverideController::SetAnimatorOverride(CustomizationTargets target) {
    if (IsArea(target)) {
        // Only the clip pairs are handed over, so the area's set stays as it is and can be applied
        // again.
        CurrentController().ApplyOverrides(areas[IndexOf(target)]->Overrides());
    } else {
        ResetAnimatorOverride();
    }
}

void CustomizationAnimatorOverideController::ResetAnimatorOverride() {
    engine::AnimatorOverrideController& controller = CurrentController();
    // Works on a copy of the pairs and maps each clip to itself: a pair that replaces "idle" with
    // "wave" ends as "idle" with "idle".
    std::vector<engine::ClipOverride> pairs = controller.Overrides();
    for (engine::ClipOverride& pair : pairs) {
        pair.Replacement = pair.Original;
    }
    controller.ApplyOverrides(pairs);
}

/// An animator without a controller gets a copy of the gloves' set: the set itself would lose its clips to the next
/// area.
engine::AnimatorOverrideController& CustomizationAnimatorOverideController::CurrentController() {
    using Overrides = engine::AnimatorOverrideController;
    // True at most until the first call has installed a controller; later calls then change that
    // same object.
    if (!MeshAnimator->OverrideController()) {
        const engine::SharedController& plain = MeshAnimator->Controller();
        MeshAnimator->SetOverrideController(
            std::make_shared<Overrides>(plain ? Overrides(plain) : *areas[IndexOf(CustomizationTargets::GLOVES)]));
    }
    return *MeshAnimator->OverrideController();
}

void CuustomizationAnimatorOverideController::SetAnimatorOverride(CustomizationTargets target) {
    if (IsArea(target)) {
        // The animator gets the area's own controller here, not a copy, so overrides applied to it
        // afterwards would change the area's set.
        MeshAnimator->SetOverrideController(areas[IndexOf(target)]);
    } else {
        ResetAnimatorOverride();
    }
}

void CustomizationAnimatorOverrideReferencer::SetOverrideAnimator(CustomizationTargets target) const {
    // Searched for on each call, because the rig below the skier can be destroyed and built anew;
    // a kept pointer would go stale.
    if (auto* controller = Object().GetInChildren<CustomizationAnimatorOverideController>()) {
        controller->SetAnimatorOverride(target);
    }
}

void CustomizationAnimatorOverrideReferencer::ResetAnimator() const {
    if (auto* controller = Object().GetInChildren<CustomizationAnimatorOverideController>()) {
        controller->ResetAnimatorOverride();
    }
}

engine::Ref<engine::SceneObject> CustomizationCameraTargetReferencer::GetTarget(CustomizationTargets target) const {
    return IsArea(target) ? sockets[IndexOf(target)] : Object();
}

void CustomizationHighlightController::SetHighlight() const {
    // The sockets sit on the rig, below the skier, while the referencer sits on the skier itself,
    // hence the two kinds of lookup.
    const auto* sockets = Skier ? Skier->GetInChildren<CustomizationCameraTargetReferencer>() : nullptr;
    const auto* animations = Skier ? Skier->Get<CustomizationAnimatorOverrideReferencer>() : nullptr;
    auto* camera = Object().Get<engine::VirtualCamera>();
    // All three are checked before anything changes, so the animation and the camera switch
    // together or not at all.
    if (sockets && animations && camera) {
        animations->SetOverrideAnimator(Target);
        camera->LookAt = sockets->GetTarget(Target);
    }
}

// Copied in every frame, so the lens follows when the base camera zooms. Position and direction
// are left alone.
void HighlightCameraAlignment::OnFrame() {
    if (auto* camera = Object().Get<engine::Camera>(); camera && BaseCamera) {
        camera->FieldOfView = BaseCamera->FieldOfView;
        camera->NearPlane = BaseCamera->NearPlane;
        camera->FarPlane = BaseCamera->FarPlane;
    }
}

} // namespace vellora
