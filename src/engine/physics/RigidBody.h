#pragma once

#include "engine/animation/SurfaceProbe.h"
#include "engine/scene/Component.h"

namespace vellora::engine {

/// `Force` and `Acceleration` act for one fixed step; `Acceleration` and `VelocityChange` ignore the mass.
enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

/// Moves its object as a ball with a mass would move, for flags and props. Bodies don't meet one another.
class RigidBody : public Component {
public:
    /// Pins a body at its object's origin, and springs it back to the rotation that it was created with.
    struct SpringHinge {
        /// Swings per second.
        float Frequency = 2.5f;
        /// 1 returns without a swing.
        float DampingRatio = 0.15f;
    };

    static constexpr float Gravity = 9.81f;

    /// A kinematic body ignores all of these.
    void AddForce(Vector3 force, ForceMode mode);
    void AddRelativeForce(Vector3 localForce, ForceMode mode);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode);
    void AddRelativeTorque(Vector3 localTorque, ForceMode mode);

    /// A kinematic body stays where it is put.
    bool IsKinematic = false;
    bool UseGravity = true;
    /// Leaves the rotation to other components.
    bool FreezeRotation = false;
    bool DetectCollisions = true;
    /// What the body bounces off; without it, the body falls through everything.
    SurfaceProbe Surroundings;
    std::optional<SpringHinge> Hinge;

    /// Kilograms.
    float Mass = 1;
    /// How far from the centre the mass is spread, in metres.
    float RadiusOfGyration = 0.5f;
    /// In the object's space. On a hinge it is the lever by which a force turns the body.
    Vector3 CenterOfMass{0.0f};
    /// The share of its speed that the body loses each second.
    float Drag = 0.05f;

    /// In world space, per second; the second in radians.
    Vector3 Velocity{0.0f};
    Vector3 AngularVelocity{0.0f};

private:
    void OnCreate() override;
    void OnFixedStep() override;

    Vector3 ToImpulse(Vector3 force, ForceMode mode, float inertia) const;
    float Inertia() const;
    void PullToRest(const SpringHinge& hinge);
    void Move();
    void Turn();

    Quaternion restRotation = Identity;
};

} // namespace vellora::engine
