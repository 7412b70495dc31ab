/*
 * Declares the facade's object for the rigid-body engine. It has either one body for its whole
 * life or none, and its overrides pass their values on to that body.
 */
#pragma once

#include "collision/PhysicsObject.h"

namespace vellora {

namespace rigid {
// Declared here only, so that users of this header don't pull in the engine's.
class RigidBody;
class World;
} // namespace rigid

/// A body of the rigid-body engine behind the facade.
class RigidPhysicsObject final : public PhysicsObject {
public:
    // The world may be empty or already gone; only damping needs it.
    RigidPhysicsObject(std::shared_ptr<PhysicsShape> shape, bool isStatic, std::weak_ptr<rigid::World> physicWorld,
                       bool isOnlyTrigger);

    /// Null when the shape is empty or of another binding.
    const std::shared_ptr<rigid::RigidBody>& RigidBody() const { return body; }

    void SetGhost(bool on) override;
    void SetMaterial(const PhysicsMaterial& value) override;
    bool IsActive() const override;
    void Activate() override;
    void Deactivate() override;
    DVector3 GetPosition() const override;
    DQuaternion GetRotation() const override;
    void SetPosition(const DVector3& position) override;
    void SetRotation(const DQuaternion& rotation) override;
    DVector3 GetVelocity() const override;
    DVector3 GetAngularVelocity() const override;
    DVector3 GetPointVelocity(const DVector3& worldPoint) const override;
    void SetVelocity(const DVector3& velocity) override;
    void SetAngularVelocity(const DVector3& velocity) override;
    void ApplyForce(const DVector3& force) override;
    // The point is in world space, whereas ApplyImpulse passes its position on as given.
    void ApplyForce(const DVector3& point, const DVector3& force) override;
    void ApplyImpulse(const DVector3& impulse, const DVector3& relativePosition) override;
    F64 GetMass() const override;
    void SetMass(F64 mass) override;
    void SetMassProps(F64 mass, const DVector3& tensor) override;
    void SetRestitution(F64 restitution) override;
    // Also changes the factors of the whole world.
    void SetDamping(F64 linearDamping, F64 angularDamping) override;
    void SetAllowAngularVelocityLimit(bool allow) override;
    void SetCollisionAngularVelocityFactor(F64 factor) override;
    void SetCollisionLimitNormal(const DVector3& limit) override;

private:
    // Shared because the manager hands the same body to the world. Set in the constructor and not
    // replaced.
    std::shared_ptr<rigid::RigidBody> body;
    // Weak, so that leftover objects don't keep a closed world alive.
    std::weak_ptr<rigid::World> physicWorld;
};

} // namespace vellora
