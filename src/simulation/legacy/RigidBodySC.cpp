/*
 * Steps one rigid body through time by its momenta. Forces and impulses only add up until
 * UpdateImpulse folds the forces into the momenta, and UpdatePosition then moves and turns the
 * body by them. Speeds come from the momenta by way of InvMass and WorldInvInertia, so the latter
 * is rebuilt at the end of each position step.
 */
#include "simulation/legacy/RigidBodySC.h"

namespace vellora::Legacy {

RigidBodySC::RigidBodySC(const DDMatrix3& inertia, F64 mass, const DVector3& position, const DDMatrix3& rotation)
    : Position(position), Rotation(rotation), Mass(mass), InvMass(F64::One / mass), InvRotation(rotation.Transpose()) {
    // Needs Rotation and InvRotation to be set already, for the world-space inverse.
    SetInertiaTensor(inertia);
}

void RigidBodySC::ApplyForceAtRadius(const DVector3& r, const DVector3& force) {
    Torque += r.Cross(force);
    Force += force;
}

void RigidBodySC::ApplyImpulseAtRadius(const DVector3& r, const DVector3& impulse) {
    RotImpulse += r.Cross(impulse);
    Impulse += impulse;
}

void RigidBodySC::SetInertiaTensor(const DDMatrix3& tensor) {
    Inertia = tensor;
    InvInertia = Inertia.Inverse();
    WorldInvInertia = Rotation * InvInertia * InvRotation;
}

F64 RigidBodySC::GetInertiaAtRadius(const DVector3& r, const DVector3& normal) const {
    return normal.Dot((-r).Cross(WorldInvInertia * r.Cross(normal))) + InvMass;
}

void RigidBodySC::UpdateImpulse(F64 timedelta) {
    ApplyImpulse(Force * timedelta);
    RotImpulse += Torque * timedelta;
}

void RigidBodySC::UpdatePosition(F64 timedelta) {
    constexpr F64 GreatestDrift = F64::Three / 100;
    Position += GetSpeed() * timedelta;

    DVector3 axis = WorldInvInertia * RotImpulse;
    const F64 angleSquared = axis.LengthSquared() * timedelta * timedelta;
    if (angleSquared > DMath::PI * DMath::PI) {
        RotImpulse = DVector3::Zero;
    } else if (angleSquared > 0) {
        // Normalize also returns the old length, here the angular speed: 2 rad/s over 0.01 s turns
        // the body by 0.02 rad.
        const F64 angle = axis.Normalize() * timedelta;
        Rotation = DDMatrix3::FromAxisAngle(axis, angle) * Rotation;
        // Rounding slowly pulls the determinant away from 1; past 0.03 the axes are squared up
        // again.
        if (DMath::Abs(Rotation.Determinant() - 1) > GreatestDrift) {
            Rotation.Orthonormalize();
        }
    }
    InvRotation = Rotation.Transpose();
    WorldInvInertia = Rotation * InvInertia * InvRotation;
}

} // namespace vellora::Legacy
