/*
 * Moves its object after each frame to the shot of the foremost virtual camera, or of `Override`,
 * and blends when that choice changes. `current` is the pose last applied, so a new blend begins
 * there.
 */
#include "engine/render/cameras/CameraBrain.h"

#include "engine/render/cameras/Camera.h"
#include "engine/scene/SceneObject.h"

namespace vellora::engine {

void CameraBrain::OnAfterFrame() {
    VirtualCamera* next = Override ? Override.Get() : VirtualCamera::Foremost(GetWorld());
    if (!next) {
        // Forgetting the live camera makes the next one start with a cut instead of a blend.
        live = nullptr;
        blendSeconds = 0.0f;
        return;
    }
    if (next != live.Get()) {
        SwitchTo(*next);
    }
    blendElapsed += GetTime().RealDelta;
    if (leaving) {
        blendStart = leaving->Shot();
    }
    current = next->Shot();
    if (IsBlending()) {
        const float t = SmoothStep(blendElapsed / blendSeconds);
        current = {Lerp(blendStart.Position, current.Position, t), Slerp(blendStart.Rotation, current.Rotation, t),
                   Lerp(blendStart.FieldOfView, current.FieldOfView, t)};
    }
    Apply();
}

// The old camera's shot is followed during a blend, unless another blend was still running: then
// the new one starts from the fixed pose in between. `live` is replaced last, as the steps before
// it need the old camera.
void CameraBrain::SwitchTo(VirtualCamera& next) {
    leaving = IsBlending() ? nullptr : live;
    blendStart = current;
    blendSeconds = live ? BlendSeconds(live->Object().Name(), next.Object().Name()) : 0.0f;
    blendElapsed = 0.0f;
    live = next;
}

// An empty name matches any camera. An entry that names both beats one that names a single camera,
// which beats one that names none; of equals the first wins.
float CameraBrain::BlendSeconds(const std::string& from, const std::string& to) const {
    float seconds = DefaultBlendSeconds;
    int mostNamed = -1;
    for (const CameraBlend& blend : CustomBlends ? *CustomBlends : CameraBlends{}) {
        const int named = !blend.From.empty() + !blend.To.empty();
        if ((blend.From.empty() || blend.From == from) && (blend.To.empty() || blend.To == to) && named > mostNamed) {
            mostNamed = named;
            seconds = blend.Seconds;
        }
    }
    return seconds;
}

void CameraBrain::Apply() {
    GetTransform().SetPose(current.Position, current.Rotation);
    if (auto* camera = Object().Get<Camera>()) {
        camera->FieldOfView = current.FieldOfView;
    }
}

} // namespace vellora::engine
