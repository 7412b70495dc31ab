/*
 * Carries camera poses between the engine's float transforms and the fixed-point pose buffers.
 * `Newest` and `Between` read a buffer without and with interpolation, while `Advance` and `Fill`
 * write one. Rotations are normalised on the way out, since fixed-point values need not have
 * exactly unit length.
 */
#include "presentation/cameras/CameraPose.h"

#include "engine/scene/Transform.h"
#include "framework/tracks/DMathUtil.h"

namespace vellora {

using namespace DMathUtil;

CameraPose CameraPose::Of(const engine::Transform& transform) {
    return {transform.Position(), transform.Rotation()};
}

CameraPose CameraPose::Newest(const PhysicsInterpolation& buffer) {
    return {GetVector3(buffer.GetPosition()), glm::normalize(GetQuaternion(buffer.GetRotation()))};
}

CameraPose CameraPose::Between(const PhysicsInterpolation& buffer, F64 interpolation) {
    return {GetVector3(buffer.GetPosition(interpolation)),
            glm::normalize(GetQuaternion(buffer.GetRotation(interpolation)))};
}

// The two points must differ, as a zero difference gives no direction to look in.
CameraPose CameraPose::LookingAt(engine::Vector3 position, engine::Vector3 point) {
    return {position, engine::LookRotation(point - position)};
}

void CameraPose::ApplyTo(engine::Transform& transform) const {
    transform.SetPose(Position, Rotation);
}

void CameraPose::Advance(PhysicsInterpolation& buffer) const {
    buffer.SetNextTransfrom(GetDVector3(Position), GetDQuaternion(Rotation));
}

void CameraPose::Fill(PhysicsInterpolation& buffer) const {
    buffer.SetTransfrom(GetDVector3(Position), GetDQuaternion(Rotation));
}

} // namespace vellora
