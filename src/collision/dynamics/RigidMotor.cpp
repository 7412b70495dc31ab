#include "collision/dynamics/RigidMotor.h"

namespace vellora::rigid {

void RigidMotor::Drive(F64 timestep) {
    if (!AttachedBody || AttachedBody->IsStaticOrInactive() || MaxForce == 0) {
        return;
    }
    RigidBody& body = *AttachedBody;
    Axis.Normalize();
    const DVector3 spin = IsWorldAxis ? body.AngularVelocity() : body.InvOrientation() * body.AngularVelocity();
    DVector3 change = Axis * WantedAngularVelocity - Axis * spin.Dot(Axis);
    if (MaxForce > 0) {
        const DVector3 momentum = InvertTensor(IsWorldAxis ? body.InvInertiaWorld() : body.InvInertia()) * change;
        // Not Length, whose square leaves the range of an F64 for a body of some tonnes.
        const F64 torque = momentum.Dot(UnitDirection(momentum)) / timestep;
        if (torque > MaxForce) {
            change *= MaxForce / torque;
        }
    }
    body.SetAngularVelocity(body.AngularVelocity() + (IsWorldAxis ? change : body.Orientation() * change));
}

} // namespace vellora::rigid
