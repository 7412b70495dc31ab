/*
 * Carries poses between an object's Transform and its body: PrePhysicUpdate applies jumps to the
 * body, and PostPhysicUpdate records the pose that the body has reached.
 */
#include "collision/PhysicsObject.h"

namespace vellora {

std::string TriggerInfo::ToString() const {
    return "Interval: " + Interval.ToString() + " Point: " + Point.ToString() + " Normal: " + Normal.ToString();
}

PhysicsObject::PhysicsObject(std::shared_ptr<PhysicsShape> shape, bool isStatic, bool isOnlyTrigger)
    : Transform(!isStatic), shape(std::move(shape)), isOnlyTrigger(isOnlyTrigger), isStatic(isStatic || isOnlyTrigger),
      isGhost(isOnlyTrigger) {}

void PhysicsObject::SetPosAndRot(const DVector3& position, const DQuaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void PhysicsObject::PrePhysicUpdate() {
    if (Transform.DirtyPos) {
        SetPosition(Transform.GetPosition());
    }
    if (Transform.DirtyRot) {
        SetRotation(Transform.GetRotation());
    }
    // Without this the same jump would be applied again at the next call, undoing the motion
    // since.
    Transform.Cleaned();
}

void PhysicsObject::PostPhysicUpdate() {
    // A static object's Transform is left with the pose it was given.
    if (!isStatic) {
        Transform.SetNextTransfrom(GetPosition(), GetRotation());
    }
}

} // namespace vellora
