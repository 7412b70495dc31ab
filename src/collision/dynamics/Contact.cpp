/*
 * Solves one contact point with a normal impulse and a friction impulse, both kept as running
 * totals. PrepareForIteration fixes the masses, the friction and the target speed for the step and
 * reapplies the totals; each Iterate then changes them and applies only the difference.
 * UpdatePosition belongs before the preparation, since it records the impact speed while the
 * velocities are still untouched by the step's impulses.
 */
#include "collision/dynamics/Contact.h"

namespace vellora::rigid {
namespace {

using namespace DMath;

std::array<DVector3, 2> TangentsOf(const DVector3& normal) {
    // The helper axis must not lie along the normal, or the cross product would vanish. A normal
    // along X therefore takes Up.
    const DVector3 first = UnitDirection(normal.Cross(Abs(normal.X) < HALF ? DVector3::Left : DVector3::Up));
    return {first, normal.Cross(first)};
}

DVector3 Across(const DVector3& vector, const DVector3& normal) {
    return vector - normal * vector.Dot(normal);
}

F64 InverseMassAt(const RigidBody& body, const DVector3& point, const DVector3& direction) {
    if (body.IsStatic()) {
        return ZERO;
    }
    const DVector3 lever = (point - body.Position()).Cross(direction);
    // Push scales the turning by the same factor; if the two differed, the effective mass would
    // not match the response.
    return body.InverseMass() + (body.InvInertiaWorld() * lever).Dot(lever) * body.CollisionAngularVelocityFactor;
}

void Push(RigidBody& body, const DVector3& point, const DVector3& impulse) {
    body.ApplyMomentum(impulse, (point - body.Position()).Cross(impulse) * body.CollisionAngularVelocityFactor);
}

} // namespace

Contact::Contact(RigidBody& body1, RigidBody& body2, const DVector3& point1, const DVector3& point2,
                 const DVector3& normal)
    : body1(&body1), body2(&body2), p1(point1), p2(point2), localPoint1(body1.ToLocal(point1)),
      localPoint2(body2.ToLocal(point2)), normal(normal), tangents(TangentsOf(normal)),
      impactSpeed(-RelativeVelocity().Dot(normal)) {}

void Contact::UpdatePosition() {
    p1 = body1->ToWorld(localPoint1);
    p2 = body2->ToWorld(localPoint2);
    impactSpeed = -RelativeVelocity().Dot(normal);
}

bool Contact::IsBroken(const ContactSettings& settings) const {
    // The slide is compared as squares: a threshold of 0.01 gives 0.0001 * 100, a limit of 0.1.
    return Penetration() < -settings.BreakThreshold ||
           Across(p1 - p2, normal).LengthSquared() > settings.BreakThreshold * settings.BreakThreshold * HUNDRED;
}

void Contact::InheritImpulses(const Contact& earlier) {
    normalImpulse = earlier.normalImpulse;
    // The normal may have turned since, and friction must stay in the new contact plane.
    frictionImpulse = Across(earlier.frictionImpulse, normal);
}

void Contact::PrepareForIteration(F64 timestep, const ContactSettings& settings) {
    massNormal = EffectiveMass(normal);
    massTangents = {EffectiveMass(tangents[0]), EffectiveMass(tangents[1])};

    const Material& material1 = body1->Material;
    const Material& material2 = body2->Material;
    const bool isSliding = Across(RelativeVelocity(), normal).Length() > settings.MaximumStaticVelocity;
    friction = isSliding ? (material1.KineticFriction + material2.KineticFriction) / 2
                         : (material1.StaticFriction + material2.StaticFriction) / 2;

    // With a timestep of 0.01 and the default settings, a depth of 0.03 asks for 0.02 * 0.2 / 0.01
    // = 0.4, while a depth of 0.2 would ask for 3.8 and is held to 2. A gap of 0.005 gives -0.5,
    // an approach that just closes it.
    const F64 depth = Penetration();
    const F64 excess = Max(depth - settings.AllowedPenetration, ZERO);
    // A gap may close within the step.
    targetSpeed = depth < 0 ? depth / timestep : Min(excess * settings.BiasFactor / timestep, settings.MaximumBias);
    if (depth >= 0 && impactSpeed > settings.MinimumBounceVelocity) {
        targetSpeed = Max(targetSpeed, impactSpeed * Max(material1.Restitution, material2.Restitution));
    }

    ApplyImpulse(normal * normalImpulse + frictionImpulse);
}

void Contact::Iterate() {
    // Staying apart matters more than not slipping, so it has the last word.
    SolveFriction();
    SolveNormal();
}

void Contact::SolveFriction() {
    const DVector3 velocity = RelativeVelocity();
    DVector3 total = frictionImpulse - tangents[0] * (velocity.Dot(tangents[0]) * massTangents[0]) -
                     tangents[1] * (velocity.Dot(tangents[1]) * massTangents[1]);
    // Friction 0.5 under a normal impulse of 10 allows 5, so a total of length 7 is shortened to 5
    // in its own direction.
    const F64 limit = friction * normalImpulse;
    if (const DVector3 direction = UnitDirection(total); total.Dot(direction) > limit) {
        total = direction * limit;
    }
    ApplyImpulse(total - frictionImpulse);
    frictionImpulse = total;
}

void Contact::SolveNormal() {
    // The total is clamped, not the change, so an iteration can take back earlier push but never
    // pull. From 5, a change of -7 ends at 0 and applies -5.
    const F64 total = Max(normalImpulse + (targetSpeed - RelativeVelocity().Dot(normal)) * massNormal, ZERO);
    ApplyImpulse(normal * (total - normalImpulse));
    normalImpulse = total;
}

DVector3 Contact::RelativeVelocity() const {
    return body2->VelocityAt(p2 - body2->Position()) - body1->VelocityAt(p1 - body1->Position());
}

F64 Contact::EffectiveMass(const DVector3& direction) const {
    const F64 inverseMass = InverseMassAt(*body1, p1, direction) + InverseMassAt(*body2, p2, direction);
    // Zero for two static bodies makes their impulses zero instead of dividing by zero.
    return inverseMass > 0 ? ONE / inverseMass : ZERO;
}

void Contact::ApplyImpulse(const DVector3& impulse) {
    Push(*body1, p1, -impulse);
    Push(*body2, p2, impulse);
}

} // namespace vellora::rigid
