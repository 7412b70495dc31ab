/*
 * Blends between two stored poses. A step shifts the later pose into the earlier, while a jump
 * overwrites both, which leaves nothing to blend, and sets a flag that
 * PhysicsObject::PrePhysicUpdate acts on.
 */
#include "collision/PhysicsInterpolation.h"

namespace vellora {

void PhysicsInterpolation::SetNextTransfrom(const DVector3& position, const DQuaternion& rotation) {
    current = next;
    next = {position, rotation};
}

void PhysicsInterpolation::SetPosition(const DVector3& position) {
    current.Position = next.Position = position;
    DirtyPos = true;
}

void PhysicsInterpolation::SetRotation(const DQuaternion& rotation) {
    current.Rotation = next.Rotation = rotation;
    DirtyRot = true;
}

void PhysicsInterpolation::SetTransfrom(const DVector3& position, const DQuaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

DVector3 PhysicsInterpolation::GetPosition(F64 interpolation) const {
    const F64 t = DMath::Clamp01(interpolation);
    // Between 2 and 6, a t of 0.25 gives 2 * 0.75 + 6 * 0.25 = 3.
    return useInterpolation ? current.Position * (F64::One - t) + next.Position * t : next.Position;
}

DQuaternion PhysicsInterpolation::GetRotation(F64 interpolation) const {
    const F64 t = DMath::Clamp01(interpolation);
    return useInterpolation ? DQuaternion::Slerp(current.Rotation, next.Rotation, t) : next.Rotation;
}

void PhysicsInterpolation::SetValues(const PhysicsInterpolation& other) {
    // The copy takes over the dirty flags too, so a pending jump comes along.
    if (useInterpolation == other.useInterpolation) {
        *this = other;
    }
}

} // namespace vellora
