/*
 * Holds two bodies together through forces and impulses at paired points. In a step SetForces
 * comes first and adds to the bodies' forces; Iterate then runs over and over, each pass working
 * on the speeds that the pass before left. Both read the levers in pairs, which
 * InternalPrecalculation fills once for each value of the world's step counter, so the bodies
 * should move only after the last pass, and the counter must change before the next step. With
 * DoForcePosition set, Iterate places the second body outright.
 */
#include "simulation/legacy/JointConstraintP2.h"

#include "collision/PhysicsManager.h"

#include <stdexcept>
#include <utility>

namespace vellora::Legacy {
namespace {

constexpr int TipCount = 3;
constexpr int DrivePasses = 4;
constexpr F64 DriveTolerance = DMath::FIVE * DMath::THOUSANDTH;
/// In m/s.
constexpr F64 GreatestCorrection = DMath::FromInt(25);

} // namespace

JointConstraintP2::Lever::Lever(const RigidBodySC& body, const DVector3& local) : R(body.Rotation * local) {
    const DDMatrix3 cross = CrossProductToMatrix3(R);
    // A turning body moves the point at spin × R, which is -(R × spin), hence the minus sign.
    InertCross = -cross * body.WorldInvInertia;
    // An impulse J at the point adds R × J to the angular momentum, so one more factor of the
    // cross matrix leads from impulse to speed.
    CrossInertCross = InertCross * cross;
}

JointConstraintP2::JointConstraintP2(RigidBodySC& body1, RigidBodySC& body2, const DVector3& maxdistance,
                                     const DVector3& force, bool manipulatebody1)
    : Body1(&body1), Body2(&body2), Force(force), ManipulateBody1(manipulatebody1) {
    // Only the tips are set here; the origin's pair keeps the field's default distance.
    for (int tip = 0; tip < TipCount; ++tip) {
        MaxDistance[tip] = DMath::Max(maxdistance[tip], DMath::HUNDREDTH);
    }
}

DDMatrix3 JointConstraintP2::CrossProductToMatrix3(const DVector3& r) {
    return DDMatrix3::FromRows({DMath::ZERO, -r.Z, r.Y}, {r.Z, DMath::ZERO, -r.X}, {-r.Y, r.X, DMath::ZERO});
}

void JointConstraintP2::Iterate(const PhysicsManager& pSystem) {
    if (!Body1 || !Body2) {
        return;
    }
    InternalPrecalculation(pSystem);
    if (DoForcePosition) {
        ForceBodyPosition();
        return;
    }
    for (int point = 0; point < PointCount; ++point) {
        const PointPair& pair = pairs[point];
        // The correction is worked out from the bodies' present momentum, so a pair sees what the
        // pairs before it have changed.
        if (const auto correction = CorrectionFor(pair, MaxDistance[point], pSystem.TimeStep())) {
            const F64 speed = DMath::Min(correction->Speed, GreatestCorrection);
            // With two bodies of 2 kg and no turning, the inverse mass is 0.5 + 0.5 = 1, so a
            // change of 3 m/s takes an impulse of 3.
            const DVector3 impulse = correction->Direction * (speed / InverseMassAlong(pair, correction->Direction));
            if (ManipulateBody1) {
                Body1->ApplyImpulseAtRadius(pair.First.R, -impulse);
            }
            Body2->ApplyImpulseAtRadius(pair.Second.R, impulse);
        }
    }
}

void JointConstraintP2::SetForces(const PhysicsManager& pSystem) {
    if (DoForcePosition) {
        return;
    }
    RequireBodies();
    InternalPrecalculation(pSystem);
    for (int pass = 0; pass < DrivePasses; ++pass) {
        for (int tip = 0; tip < TipCount; ++tip) {
            if (Force[tip] != 0) {
                Drive(pairs[tip], Force[tip], pSystem.TimeStep());
            }
        }
    }
    if (Dampening) {
        Dampen(pSystem.TimeStep());
    }
}

void JointConstraintP2::ForceBodyPosition() {
    RequireBodies();
    // Both bodies must give the joint frame the same rotation in the world. The transpose serves
    // as the inverse, so LocalCoord2 has to be orthonormal.
    Body2->Rotation = Body1->Rotation * (LocalCoord1 * LocalCoord2.Transpose());
    // Needs the new rotation, as the speed below needs the new position.
    Body2->Position = Body1->Position + (Body1->Rotation * LocalOrigin1 - Body2->Rotation * LocalOrigin2);
    Body2->SetSpeed(Body1->GetSpeedAtRadius(Body2->Position - Body1->Position));
    // The bodies share their angular velocity, not their angular momentum: the first body's
    // momentum becomes a velocity, which the second body's inertia turns into a momentum of its
    // own.
    Body2->RotImpulse =
        Body2->Rotation * Body2->Inertia * Body2->InvRotation * (Body1->WorldInvInertia * Body1->RotImpulse);
}

void JointConstraintP2::RequireBodies() const {
    if (!Body1 || !Body2) {
        throw std::logic_error("A joint needs both of its bodies.");
    }
}

void JointConstraintP2::InternalPrecalculation(const PhysicsManager& pSystem) {
    // The exchange marks the step as done and tests the former mark at once.
    if (std::exchange(mFramePreCalculated, pSystem.StepCounter) == pSystem.StepCounter) {
        return;
    }
    for (int point = 0; point < PointCount; ++point) {
        const bool isTip = point < TipCount;
        // A free pair is skipped unless a force drives it. Its old levers do no harm, since
        // CorrectionFor returns before reading them when the limit is MAXVALUE.
        if (MaxDistance[point] == DMath::MAXVALUE && !(isTip && Force[point] != 0)) {
            continue;
        }
        PointPair& pair = pairs[point];
        pair.First = Lever(*Body1, isTip ? LocalOrigin1 + LocalCoord1.GetColumn(point) : LocalOrigin1);
        pair.Second = Lever(*Body2, isTip ? LocalOrigin2 + LocalCoord2.GetColumn(point) : LocalOrigin2);
        pair.RelativePos = pair.Second.R - pair.First.R + (Body2->Position - Body1->Position);
    }
}

std::optional<JointConstraintP2::Correction> JointConstraintP2::CorrectionFor(const PointPair& pair, F64 limit,
                                                                              F64 timeStep) const {
    if (limit == DMath::MAXVALUE) {
        return std::nullopt;
    }
    const DVector3 speed = pair.Second.InertCross * Body2->RotImpulse - pair.First.InertCross * Body1->RotImpulse +
                           (Body2->GetSpeed() - Body1->GetSpeed());
    const DVector3 predicted = pair.RelativePos + speed * timeStep;
    const F64 distance = predicted.Length();
    // A tiny separation has no dependable direction, and the distance is a divisor below.
    if (predicted.LengthSquared() <= limit * limit || distance <= DMath::THOUSANDTH) {
        return std::nullopt;
    }
    Correction correction{(predicted * (limit / distance) - predicted) * (DMath::ONE / timeStep) - speed};
    // Normalize leaves a unit direction and returns the length it had, which is the speed.
    correction.Speed = correction.Direction.Normalize();
    return correction.Speed < DMath::THOUSANDTH ? std::nullopt : std::optional(correction);
}

// The speed that a unit impulse along the direction gives the points relative to each other. A
// body of 2 kg with an inertia of 1 and a lever of 1 m across the direction adds 0.5 + 1 = 1.5.
// The first body counts only if it takes the impulse too.
F64 JointConstraintP2::InverseMassAlong(const PointPair& pair, const DVector3& direction) const {
    const F64 first =
        ManipulateBody1 ? direction.Dot(pair.First.CrossInertCross * direction) + Body1->InvMass : F64::Zero;
    return first + direction.Dot(pair.Second.CrossInertCross * direction) + Body2->InvMass;
}

void JointConstraintP2::Drive(const PointPair& pair, F64 forceLimit, F64 timeStep) {
    const auto correction = CorrectionFor(pair, DriveTolerance, timeStep);
    if (!correction) {
        return;
    }
    const DVector3& direction = correction->Direction;
    // The limit holds for this one call, and SetForces makes one call per pass.
    const DVector3 force = direction * DMath::Min(correction->Speed / InverseMassAlong(pair, direction), forceLimit);
    if (ManipulateBody1) {
        Body1->Torque -= pair.First.R.Cross(force);
        Body1->ApplyForce(-force);
    }
    Body2->ApplyForceAtRadius(pair.Second.R, force);
}

void JointConstraintP2::Dampen(F64 timeStep) {
    const DVector3 difference = Body1->GetSpeed() - Body2->GetSpeed();
    // Six tenths of the difference stay. With a difference of 5 m/s, an inverse mass of 1 and a
    // step of 0.01 s, the force is (5 - 3) / 0.01 = 200. Only the bodies' linear speeds count, not
    // their spin.
    const DVector3 kept = difference * (DMath::ONE - DMath::FOUR * DMath::TENTH);
    const F64 inverseMass = Body2->InvMass + (ManipulateBody1 ? Body1->InvMass : F64::Zero);
    const DVector3 force = (difference - kept) / (inverseMass * timeStep);
    if (ManipulateBody1) {
        Body1->ApplyForce(-force);
    }
    Body2->ApplyForce(force);
}

} // namespace vellora::Legacy
