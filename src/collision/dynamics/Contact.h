#pragma once

#include "collision/world/RigidBody.h"

#include <array>

namespace vellora::rigid {

/// Metres and seconds.
struct ContactSettings {
    /// Bodies are pushed apart only beyond this depth, which keeps a resting contact from coming and going.
    F64 AllowedPenetration = DMath::HUNDREDTH;
    /// A contact is dropped once its points have parted by this much, or have slid ten times as far.
    F64 BreakThreshold = DMath::HUNDREDTH;
    /// The share of the excess depth that one step removes, and the most speed that it may take for that.
    F64 BiasFactor = 2 * DMath::TENTH;
    F64 MaximumBias = DMath::TWO;
    /// Slower impacts do not bounce.
    F64 MinimumBounceVelocity = DMath::ONE;
    /// Slower sliding meets the static friction.
    F64 MaximumStaticVelocity = DMath::TENTH;
};

/// A point of one body that presses on a point of another, solved by sequential impulses with Coulomb friction. The
/// points are fixed in their bodies, so the contact lasts, and each step starts from the impulses of the one before.
class Contact {
public:
    /// The points are in world space; the normal is of unit length and points from the first body to the second.
    Contact(RigidBody& body1, RigidBody& body2, const DVector3& point1, const DVector3& point2, const DVector3& normal);

    const DVector3& Position1() const { return p1; }
    const DVector3& Position2() const { return p2; }
    const DVector3& Normal() const { return normal; }
    /// Negative for a gap.
    F64 Penetration() const { return (p1 - p2).Dot(normal); }

    /// Moves the points along with their bodies.
    void UpdatePosition();
    bool IsBroken(const ContactSettings& settings) const;
    /// Takes the place of an earlier sighting of the same contact.
    void InheritImpulses(const Contact& earlier);

    void PrepareForIteration(F64 timestep, const ContactSettings& settings);
    void Iterate();

private:
    /// Of the second point against the first.
    DVector3 RelativeVelocity() const;
    F64 EffectiveMass(const DVector3& direction) const;
    void ApplyImpulse(const DVector3& impulse);
    void SolveFriction();
    void SolveNormal();

    RigidBody* body1;
    RigidBody* body2;
    DVector3 p1;
    DVector3 p2;
    DVector3 localPoint1;
    DVector3 localPoint2;
    DVector3 normal;
    std::array<DVector3, 2> tangents;

    F64 massNormal;
    std::array<F64, 2> massTangents;
    F64 friction;
    /// How fast the bodies closed in before any impulse of this step.
    F64 impactSpeed;
    /// The least speed at which the points must part.
    F64 targetSpeed;

    F64 normalImpulse;
    DVector3 frictionImpulse;
};

} // namespace vellora::rigid
