/*
 * Simulates a body in fixed steps, either moving freely or swinging on a spring hinge at its
 * object's origin. Forces and torques change the velocities at once. A step then applies either
 * the spring or gravity, drag and collision, and turns the body last, so the turn uses the updated
 * spin. One scalar inertia serves for every axis.
 */
#include "engine/physics/RigidBody.h"

#include "engine/scene/Transform.h"

namespace vellora::engine {
namespace {

constexpr float Step = Time::FixedDelta;
constexpr float Bounce = 0.3f;
/// The share of its sliding and spinning that a body keeps at each touch of a surface.
constexpr float Slide = 0.85f;
/// Keeps a resting body on the outer side of the surface.
constexpr float Skin = 0.02f;

} // namespace

void RigidBody::AddForce(Vector3 force, ForceMode mode) {
    AddForceAtPosition(force, GetTransform().TransformPoint(CenterOfMass), mode);
}

void RigidBody::AddRelativeForce(Vector3 localForce, ForceMode mode) {
    AddForce(GetTransform().Rotation() * localForce, mode);
}

void RigidBody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (IsKinematic) {
        return;
    }
    const Vector3 impulse = ToImpulse(force, mode, Mass);
    // A hinged body turns about its origin, a free one about its centre of mass. A force whose
    // line passes through that pivot adds no spin.
    const Vector3 pivot = GetTransform().TransformPoint(Hinge ? Vector3(0) : CenterOfMass);
    AngularVelocity += glm::cross(position - pivot, impulse) / Inertia();
    if (!Hinge) {
        Velocity += impulse / Mass;
    }
}

void RigidBody::AddRelativeTorque(Vector3 localTorque, ForceMode mode) {
    if (!IsKinematic) {
        AngularVelocity += GetTransform().Rotation() * ToImpulse(localTorque, mode, Inertia()) / Inertia();
    }
}

void RigidBody::OnCreate() {
    // The rotation at creation is the pose to which a hinge pulls back.
    restRotation = GetTransform().LocalRotation();
}

void RigidBody::OnFixedStep() {
    if (IsKinematic) {
        return;
    }
    if (Hinge) {
        PullToRest(*Hinge);
    } else {
        Move();
    }
    Turn();
}

Vector3 RigidBody::ToImpulse(Vector3 force, ForceMode mode, float inertia) const {
    const bool lastsAStep = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    const bool ignoresMass = mode == ForceMode::VelocityChange || mode == ForceMode::Acceleration;
    // For modes that ignore mass, this factor cancels the caller's division: with a mass of 4, a
    // velocity change of 3 becomes an impulse of 12, which adds 3 again. Torques pass their
    // inertia for the same purpose.
    return force * (lastsAStep ? Step : 1.0f) * (ignoresMass ? inertia : 1.0f);
}

float RigidBody::Inertia() const {
    // By the parallel axis theorem a hinge adds the squared offset of the centre of mass: mass 2,
    // radius 1 and offset 2 give 2 * (1 + 4) = 10.
    return Mass * (RadiusOfGyration * RadiusOfGyration + (Hinge ? glm::dot(CenterOfMass, CenterOfMass) : 0.0f));
}

void RigidBody::PullToRest(const SpringHinge& hinge) {
    const Transform& transform = GetTransform();
    // The bend is measured from the rest pose. A quaternion and its negative are the same
    // rotation, so the sign of w is used below to take the shorter way back.
    const Quaternion bend = glm::inverse(restRotation) * transform.LocalRotation();
    // Twice the vector part is the axis times the angle, near enough for a bend of up to a right angle.
    const Vector3 angle = transform.Rotation() * Vector3(bend.x, bend.y, bend.z) * (bend.w < 0 ? -2.0f : 2.0f);
    const float rate = 2 * Pi * hinge.Frequency;
    // A damped spring in which the mass plays no part; a damping ratio of 1 is critical. At a
    // frequency of 1 the rate is about 6.28, so a bend of 0.1 radians is pulled back at about 3.95
    // radians per second squared.
    AngularVelocity -= (rate * rate * angle + 2 * hinge.DampingRatio * rate * AngularVelocity) * Step;
}

void RigidBody::Move() {
    if (UseGravity) {
        Velocity.y -= Gravity * Step;
    }
    // The clamp keeps a strong drag from reversing the motion; once Drag * Step reaches 1, the
    // body stops.
    Velocity *= Clamp01(1 - Drag * Step);
    const Vector3 from = GetTransform().Position();
    Vector3 to = from + Velocity * Step;
    if (const auto hit = DetectCollisions && Surroundings ? Surroundings(from, to) : std::nullopt) {
        to = hit->Point + hit->Normal * Skin;
        // Motion along the surface is damped, and motion across it is sent outwards at a reduced
        // speed: hitting a floor at (2, -10) leaves (1.7, 3).
        Velocity = ProjectOnPlane(Velocity, hit->Normal) * Slide +
                   hit->Normal * std::abs(glm::dot(Velocity, hit->Normal)) * Bounce;
        AngularVelocity *= Slide;
    }
    GetTransform().SetPosition(to);
}

void RigidBody::Turn() {
    constexpr float Imperceptible = 1e-5f;
    // The threshold also keeps a zero vector from being normalised. Frozen rotation skips the turn
    // but leaves the angular velocity as it is.
    if (const float angle = glm::length(AngularVelocity) * Step; angle > Imperceptible && !FreezeRotation) {
        const Quaternion turn = AngleAxis(Degrees(angle), glm::normalize(AngularVelocity));
        // The turn is applied from the left because the angular velocity is in world axes.
        // Normalising keeps rounding errors from building up over many steps.
        GetTransform().SetRotation(glm::normalize(turn * GetTransform().Rotation()));
    }
}

} // namespace vellora::engine
