/*
 * Keeps the simulated poses in `mCamTransform` apart from the object's transform, which is written
 * when a picture or a jump needs it.
 */
#include "presentation/cameras/TargetCameraBase.h"

#include "engine/scene/SceneObject.h"

namespace vellora {

void TargetCameraBase::RenderUpdate(F64 interpolation) {
    if (IsLive() && !IsAutoMode()) {
        CameraPose::Between(mCamTransform, interpolation).ApplyTo(GetTransform());
    }
}

void TargetCameraBase::IsDirty() {
    if (IsLive()) {
        CameraPose::Newest(mCamTransform).ApplyTo(GetTransform());
    }
}

void TargetCameraBase::SetManualTarget(engine::Ref<const PhysicsInterpolation> manualTarget) {
    mManualTarget = std::move(manualTarget);
    if (mManualTarget) {
        Reset();
    }
}

void TargetCameraBase::OnAfterFrame() {
    if (IsAutoMode()) {
        // The exchange empties the override, so it serves a single update.
        AutoUpdateTransform(std::exchange(mManualDeltaTime, std::nullopt).value_or(F64::FromFloat(GetTime().Delta)));
    }
}

CameraPose TargetCameraBase::TargetPose() const {
    // Without a manual target this needs `Target`, so check that first.
    return IsAutoMode() ? CameraPose::Of(Target->GetTransform()) : CameraPose::Newest(*mManualTarget);
}

void TargetCameraBase::JumpTo(const CameraPose& pose) {
    pose.Fill(mCamTransform);
    // A paused camera still takes the new stored poses.
    if (!Pause) {
        pose.ApplyTo(GetTransform());
    }
}

} // namespace vellora
