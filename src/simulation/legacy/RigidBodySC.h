#pragma once

#include "simulation/legacy/DDMatrix3.h"

/// An articulated model of the skier, of bodies joined by muscles. No race uses it.
namespace vellora::Legacy {

/// A rigid body that is kept as its momenta. A lever arm `r` is in world space, from `Position`.
struct RigidBodySC {
    RigidBodySC(const DDMatrix3& inertia, F64 mass, const DVector3& position, const DDMatrix3& rotation);

    void ApplyForce(const DVector3& force) { Force += force; }
    void ApplyForceAtRadius(const DVector3& r, const DVector3& force);
    void ApplyImpulse(const DVector3& impulse) { Impulse += impulse; }
    void ApplyImpulseAtRadius(const DVector3& r, const DVector3& impulse);
    void SetSpeed(const DVector3& speed) { Impulse = speed * Mass; }
    void ResetForces() { Force = Torque = DVector3::Zero; }
    /// A singular tensor keeps the body from turning.
    void SetInertiaTensor(const DDMatrix3& tensor);

    DVector3 GetSpeed() const { return Impulse * InvMass; }
    DVector3 GetSpeedAtRadius(const DVector3& r) const { return (WorldInvInertia * RotImpulse).Cross(r) + GetSpeed(); }
    /// The inverse of the mass that a push along `normal` meets there.
    F64 GetInertiaAtRadius(const DVector3& r, const DVector3& normal) const;

    /// Turns the forces into momentum, without clearing them.
    void UpdateImpulse(F64 timedelta);
    /// A spin of more than half a turn in one step is stopped instead.
    void UpdatePosition(F64 timedelta);

    DVector3 Position;
    /// From the body's space to the world's.
    DDMatrix3 Rotation;
    DVector3 Impulse;
    DVector3 RotImpulse;
    DVector3 Force;
    DVector3 Torque;
    F64 Mass;
    F64 InvMass;
    /// In the body's space.
    DDMatrix3 Inertia;
    DDMatrix3 InvInertia;
    /// After a direct write to `Rotation`, these two lag until the next `UpdatePosition`.
    DDMatrix3 InvRotation;
    DDMatrix3 WorldInvInertia;
};

} // namespace vellora::Legacy
