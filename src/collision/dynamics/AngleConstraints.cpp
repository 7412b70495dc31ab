/*
 * Holds one body's orientation against another's, or against the world, with impulses about all
 * three axes at once. PrepareForIteration turns the derived class's Deviation into a bias and
 * reapplies the impulse kept from the step before. Iterate then works on the spin and adds to that
 * same accumulatedImpulse, so it needs the preparation first.
 */
#include "collision/dynamics/AngleConstraints.h"

namespace vellora::rigid {
namespace {

/// The axis of the rotation that undoes this one, as long as its angle in radians.
DVector3 Correction(const DMatrix3& q) {
    // The length is twice the sine of the angle, and the trace less 1 is twice its cosine. A
    // quarter turn gives Atan2(2, 0), half of pi.
    const DVector3 axis{q.M32 - q.M23, q.M13 - q.M31, q.M21 - q.M12};
    const F64 length = axis.Length();
    const DVector3 scaled = axis * DMath::Atan2(length, q.M11 + q.M22 + q.M33 - 1);
    return length == 0 ? scaled : scaled / length;
}

} // namespace

void AngleConstraint::PrepareForIteration(F64 timestep) {
    softnessOverDt = Softness / timestep;
    const DMatrix3 invInertia = Body1().InvInertiaWorld() + (Body2() ? Body2()->InvInertiaWorld() : DMatrix3::Zero);
    effectiveMass = InvertTensor(invInertia + DMatrix3::Identity * softnessOverDt);
    // Iterate drives the spin towards minus the bias, so the sign is turned here.
    bias = Correction(Deviation()) * BiasFactor * (-DMath::ONE / timestep);
    ApplyImpulse(accumulatedImpulse);
}

void AngleConstraint::Iterate() {
    const DVector3 spin = Body1().AngularVelocity() - (Body2() ? Body2()->AngularVelocity() : DVector3::Zero);
    const DVector3 lambda = -(effectiveMass * (spin + bias + accumulatedImpulse * softnessOverDt));
    accumulatedImpulse += lambda;
    ApplyImpulse(lambda);
}

void AngleConstraint::ApplyImpulse(const DVector3& impulse) {
    Body1().ApplyMomentum(DVector3::Zero, impulse);
    if (Body2()) {
        Body2()->ApplyMomentum(DVector3::Zero, -impulse);
    }
}

FixedAngle::FixedAngle(SharedBody body1, SharedBody body2)
    : AngleConstraint(std::move(body1), std::move(body2), DefaultTuning),
      InitialOrientationBody1(Body1().Orientation()), InitialOrientationBody2(Body2()->Orientation()) {}

// The first two factors are the inverse of the second body's own turn, so equal turns of both
// bodies cancel to the identity.
DMatrix3 FixedAngle::Deviation() const {
    const DMatrix3 turnOfBody1 = DMatrix3::Transpose(InitialOrientationBody1) * Body1().Orientation();
    return Body2()->InvOrientation() * InitialOrientationBody2 * turnOfBody1;
}

SBFixedAngle::SBFixedAngle(SharedBody body)
    : AngleConstraint(std::move(body), DefaultTuning), InitialOrientation(Body1().Orientation()) {}

DMatrix3 SBFixedAngle::Deviation() const {
    return DMatrix3::Transpose(InitialOrientation) * Body1().Orientation();
}

} // namespace vellora::rigid
