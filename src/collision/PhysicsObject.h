#pragma once

#include "collision/PhysicsInterpolation.h"
#include "collision/PhysicsShape.h"

#include <optional>
#include <string>
#include <vector>

namespace vellora {

class PhysicsObject;

struct PhysicsMaterial {
    /// What the game makes of a hit: 0 is ground and 1 an obstacle.
    int32_t ColMaterial = 0;
    F64 FrictionCoeff;

    bool operator==(const PhysicsMaterial&) const = default;
};

struct RayHitInfo {
    /// 0 at the start of the ray, 1 at its end.
    F64 Interval;
    /// None for an object without one.
    std::optional<PhysicsMaterial> Material;
    /// Of unit length, or zero on a triangle smaller than six square centimetres.
    DVector3 Normal;
    const PhysicsObject* Object = nullptr;
    DVector3 Point;

    bool operator==(const RayHitInfo&) const = default;
};

/// An overlap of a trigger with an object.
struct TriggerInfo {
    /// The depth, in metres.
    F64 Interval;
    std::optional<PhysicsMaterial> Material;
    /// Points from the object to the trigger.
    DVector3 Normal;
    const PhysicsObject* Object = nullptr;
    DVector3 Point;

    std::string ToString() const;
};

/// A thing in the collision world. The motion of one without a body reads as zero, and can't be set.
class PhysicsObject {
public:
    static constexpr int64_t AllGroups = 0xFFFFFFFF;

    /// The owner's own; no query reads it.
    int64_t CollisionFlags = AllGroups;
    /// A ray test sees the object only if its mask shares a bit with this.
    int64_t CollisionGroup = AllGroups;
    /// Place the object through it, then call PrePhysicUpdate.
    PhysicsInterpolation Transform;
    /// What the last PhysicsManager::CheckTrigger found.
    std::vector<TriggerInfo> TriggerInfos;
    bool TriggerIsColliding = false;

    PhysicsObject(const PhysicsObject&) = delete;
    PhysicsObject& operator=(const PhysicsObject&) = delete;
    virtual ~PhysicsObject() = default;

    const std::shared_ptr<PhysicsShape>& Shape() const { return shape; }
    /// A trigger is no part of the world; it is always static and a ghost.
    bool IsOnlyTrigger() const { return isOnlyTrigger; }
    bool IsStatic() const { return isStatic; }
    /// No query finds a ghost.
    bool IsGhost() const { return isGhost; }
    virtual void SetGhost(bool on) { isGhost = on || isOnlyTrigger; }
    const std::optional<PhysicsMaterial>& Material() const { return material; }
    virtual void SetMaterial(const PhysicsMaterial& value) { material = value; }

    virtual bool IsActive() const = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

    virtual DVector3 GetPosition() const = 0;
    virtual DQuaternion GetRotation() const = 0;
    PhysicsInterpolation::Pose GetPosAndRot() const { return {GetPosition(), GetRotation()}; }
    virtual void SetPosition(const DVector3& position) = 0;
    virtual void SetRotation(const DQuaternion& rotation) = 0;
    void SetPosAndRot(const DVector3& position, const DQuaternion& rotation);

    virtual DVector3 GetVelocity() const = 0;
    virtual DVector3 GetAngularVelocity() const = 0;
    virtual DVector3 GetPointVelocity(const DVector3& worldPoint) const = 0;
    /// These throw std::logic_error for a static object.
    virtual void SetVelocity(const DVector3& velocity) = 0;
    virtual void SetAngularVelocity(const DVector3& velocity) = 0;

    /// A force acts for the next step.
    virtual void ApplyForce(const DVector3& force) = 0;
    virtual void ApplyForce(const DVector3& point, const DVector3& force) = 0;
    virtual void ApplyImpulse(const DVector3& impulse, const DVector3& relativePosition) = 0;

    virtual F64 GetMass() const = 0;
    /// The inertia becomes the shape's CalcLocalInertia.
    virtual void SetMass(F64 mass) = 0;
    virtual void SetMassProps(F64 mass, const DVector3& tensor) = 0;
    virtual void SetRestitution(F64 restitution) = 0;
    /// Damps the object's spin if that factor is positive, else its motion. The factors hold for the whole world.
    virtual void SetDamping(F64 linearDamping, F64 angularDamping) = 0;
    virtual void SetAllowAngularVelocityLimit(bool allow) = 0;
    virtual void SetCollisionAngularVelocityFactor(F64 factor) = 0;
    virtual void SetCollisionLimitNormal(const DVector3& limit) = 0;

    /// Moves the object to where its Transform has jumped.
    void PrePhysicUpdate();
    /// Hands a moving object's pose to its Transform.
    void PostPhysicUpdate();

protected:
    PhysicsObject(std::shared_ptr<PhysicsShape> shape, bool isStatic, bool isOnlyTrigger);

private:
    std::shared_ptr<PhysicsShape> shape;
    std::optional<PhysicsMaterial> material;
    bool isOnlyTrigger;
    bool isStatic;
    bool isGhost;
};

} // namespace vellora
