#pragma once

#include "collision/shapes/Shape.h"

#include <cstdint>
#include <memory>

namespace vellora::rigid {

struct Material {
    F64 KineticFriction = DMath::THREE * DMath::TENTH;
    F64 StaticFriction = DMath::SIX * DMath::TENTH;
    F64 Restitution;
};

/// A shape with a pose, a mass and a motion, in world space.
class RigidBody {
public:
    /// Flags.
    enum class DampingType { None = 0, Angular = 1, Linear = 2, Both = Angular | Linear };

    rigid::Material Material;
    DampingType Damping = DampingType::Both;
    /// Rays, trigger checks and contacts pass through a ghost.
    bool IsGhost = false;
    bool AffectedByGravity = true;
    bool AllowDeactivation = true;
    /// Keeps the body from turning more than a quarter turn in one step.
    bool AllowAngularVelocityLimit = false;
    /// Scales the spin that contacts give the body.
    F64 CollisionAngularVelocityFactor = DMath::ONE;
    /// Seconds for which the body has been almost at rest.
    F64 InactiveTime;

    /// Throws std::invalid_argument for a null shape.
    explicit RigidBody(std::shared_ptr<const Shape> shape, const rigid::Material& material = {});
    RigidBody(const RigidBody&) = delete;
    RigidBody& operator=(const RigidBody&) = delete;

    /// Grows with every body made in the process. Only its order may ever reach a result.
    uint64_t Instance() const { return instance; }
    /// Newest first.
    static bool SortsBefore(const RigidBody& a, const RigidBody& b) { return a.instance > b.instance; }

    const Shape& GetShape() const { return *shape; }
    /// The body's shape, or a working clone of it, where the body is.
    PlacedShape Place(const ISupportMappable& support) const { return {support, orientation, position}; }
    const Aabb& BoundingBox() const { return boundingBox; }

    const DVector3& Position() const { return position; }
    const DMatrix3& Orientation() const { return orientation; }
    const DMatrix3& InvOrientation() const { return invOrientation; }
    void SetPosition(const DVector3& value) { SetPose(value, orientation); }
    void SetOrientation(const DMatrix3& value) { SetPose(position, value); }
    void SetPose(const DVector3& newPosition, const DMatrix3& newOrientation);
    DVector3 ToLocal(const DVector3& point) const { return invOrientation * (point - position); }
    DVector3 ToWorld(const DVector3& point) const { return position + orientation * point; }
    /// Refreshes what follows from the pose.
    void Update();

    bool IsStatic() const { return isStatic; }
    void SetIsStatic(bool value);
    /// False while the body sleeps.
    bool IsActive() const { return isActive; }
    void SetIsActive(bool value);
    bool IsStaticOrInactive() const { return isStatic || !isActive; }

    /// Scales each component of the normals of a static body's contacts: (1, 0, 1) makes a wall that never lifts.
    const DVector3& CollisionLimitNormal() const { return collisionLimitNormal; }
    /// Ignored unless the body is static.
    void SetCollisionLimitNormal(const DVector3& limit);

    F64 Mass() const { return DMath::ONE / inverseMass; }
    F64 InverseMass() const { return inverseMass; }
    const DMatrix3& Inertia() const { return inertia; }
    const DMatrix3& InvInertia() const { return invInertia; }
    const DMatrix3& InvInertiaWorld() const { return invInertiaWorld; }
    /// Scales the inertia along with the mass. Throws std::invalid_argument unless the mass is positive.
    void SetMass(F64 mass);
    /// Takes them from the shape, now and whenever it changes.
    void SetMassProperties();
    void SetMassProperties(const DMatrix3& tensor, F64 mass, bool setAsInverseValues);

    const DVector3& LinearVelocity() const { return linearVelocity; }
    const DVector3& AngularVelocity() const { return angularVelocity; }
    /// Of the point at `offset` from the body's position.
    DVector3 VelocityAt(const DVector3& offset) const { return linearVelocity + angularVelocity.Cross(offset); }
    /// These throw std::logic_error for a static body.
    void SetLinearVelocity(const DVector3& velocity);
    void SetAngularVelocity(const DVector3& velocity);

    /// What has been added since the last step.
    const DVector3& Force() const { return force; }
    const DVector3& Torque() const { return torque; }
    void AddForce(const DVector3& value) { force += value; }
    void AddTorque(const DVector3& value) { torque += value; }
    void ClearForces() { force = torque = DVector3::Zero; }

    /// These leave a static body alone.
    void ApplyImpulse(const DVector3& impulse, const DVector3& relativePosition);
    void ApplyMomentum(const DVector3& linear, const DVector3& angular);

private:
    void OnShapeUpdated();
    void RequireDynamic() const;

    uint64_t instance;
    std::shared_ptr<const Shape> shape;
    Connection shapeUpdated;

    DVector3 position;
    DMatrix3 orientation = DMatrix3::Identity;
    DMatrix3 invOrientation;
    Aabb boundingBox;

    F64 inverseMass;
    DMatrix3 inertia;
    DMatrix3 invInertia;
    DMatrix3 invInertiaWorld;
    bool useShapeMassProperties = true;

    DVector3 linearVelocity;
    DVector3 angularVelocity;
    DVector3 force;
    DVector3 torque;
    DVector3 collisionLimitNormal = DVector3::One;
    bool isStatic = false;
    bool isActive = true;
};

/// Two bodies in either order, with an order among pairs that depends only on the order in which bodies were made.
class BodyPair {
public:
    BodyPair(RigidBody& a, RigidBody& b)
        : older(a.Instance() < b.Instance() ? &a : &b), newer(a.Instance() < b.Instance() ? &b : &a) {}

    RigidBody& Body1() const { return *older; }
    RigidBody& Body2() const { return *newer; }
    bool Contains(const RigidBody& body) const { return older == &body || newer == &body; }

    bool operator==(const BodyPair&) const = default;
    bool operator<(const BodyPair& other) const {
        return std::pair(older->Instance(), newer->Instance()) <
               std::pair(other.older->Instance(), other.newer->Instance());
    }

private:
    RigidBody* older;
    RigidBody* newer;
};

} // namespace vellora::rigid
