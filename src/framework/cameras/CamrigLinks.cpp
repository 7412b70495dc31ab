/*
 * Hands a scene's camera blends and timeline tracks to the main camera's brain, which both
 * components reach through Target. That goes through Systems::Get, so an application root must
 * exist before either of them starts, or it throws.
 */
#include "framework/cameras/CamrigLinks.h"

#include "engine/animation/Timeline.h"
#include "engine/scene/SceneObject.h"
#include "framework/Systems.h"
#include "framework/cameras/CameraSystem.h"

namespace vellora {

void CamrigBlendConfig::AssignBlendConfig() const {
    // Replaces the set the brain had, so the last component to assign wins. The set stays when
    // this component is disabled.
    CamrigBrainLink::Target().CustomBlends = blends;
}

void CamrigBlendConfig::OnEnable() {
    if (moment == AssignBlendConfigOn::WhenEnabled) {
        AssignBlendConfig();
    }
}

void CamrigBlendConfig::OnStart() {
    if (moment == AssignBlendConfigOn::WhenStarted) {
        AssignBlendConfig();
    }
}

engine::CameraBrain& CamrigBrainLink::Target() {
    return engine::Ref<CameraSystem>(Systems::Get().CameraSystem)->CamrigBrain();
}

void CamrigBrainLink::ResolveCamrigBrains(engine::TimelinePlayer* director) {
    if (!director) {
        return;
    }
    for (engine::TimelineTrack& track : director->Tracks) {
        // Other tracks keep their bindings; a matching one is rebound even if it was bound
        // already.
        if (track.TargetType == typeid(engine::CameraBrain)) {
            track.Binding = Target();
        }
    }
}

void CamrigBrainLink::OnStart() {
    ResolveCamrigBrains(Object().Get<engine::TimelinePlayer>());
}

} // namespace vellora
