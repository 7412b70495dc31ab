/*
 * Puts one engine body behind the facade's object. The constructor builds the body from the shape;
 * when it can't, setters have no engine effect and getters return zero, false or a default
 * rotation. Rotations are converted between quaternion and matrix on the way, and a force at a
 * point is split into force and torque.
 */
#include "collision/binding/RigidPhysicsObject.h"

#include "collision/binding/RigidPhysicsShapes.h"
#include "collision/world/World.h"

namespace vellora {

RigidPhysicsObject::RigidPhysicsObject(std::shared_ptr<PhysicsShape> shape, bool isStatic,
                                       std::weak_ptr<rigid::World> physicWorld, bool isOnlyTrigger)
    : PhysicsObject(std::move(shape), isStatic, isOnlyTrigger), physicWorld(std::move(physicWorld)) {
    // Asks Shape() because the parameter has already been moved into the base class.
    auto* rigidShape = dynamic_cast<RigidPhysicsShape*>(Shape().get());
    if (rigidShape && !rigidShape->Shape) {
        // Compounds and meshes are only collected pieces until now. Later objects made from the
        // same shape find it built and share it.
        rigidShape->CreateFinalShape();
    }
    // Still null for an empty compound or mesh, which then gets no body.
    if (rigidShape && rigidShape->Shape) {
        body = std::make_shared<rigid::RigidBody>(rigidShape->Shape);
        body->SetIsStatic(IsStatic());
        body->Damping = rigid::RigidBody::DampingType::None;
    }
}

void RigidPhysicsObject::SetGhost(bool on) {
    PhysicsObject::SetGhost(on);
    if (body) {
        // The manager's trigger check reads this flag and passes over ghosts.
        body->IsGhost = on;
    }
}

void RigidPhysicsObject::SetMaterial(const PhysicsMaterial& value) {
    PhysicsObject::SetMaterial(value);
    if (body) {
        // The facade has a single friction coefficient, so it serves for both kinds.
        body->Material.StaticFriction = body->Material.KineticFriction = value.FrictionCoeff;
    }
}

bool RigidPhysicsObject::IsActive() const {
    return body && body->IsActive();
}

void RigidPhysicsObject::Activate() {
    if (body) {
        body->SetIsActive(true);
    }
}

void RigidPhysicsObject::Deactivate() {
    if (body) {
        body->SetIsActive(false);
    }
}

DVector3 RigidPhysicsObject::GetPosition() const {
    return body ? body->Position() : DVector3::Zero;
}

DQuaternion RigidPhysicsObject::GetRotation() const {
    return body ? DQuaternion::CreateFromMatrix(body->Orientation()) : DQuaternion();
}

void RigidPhysicsObject::SetPosition(const DVector3& position) {
    if (body) {
        body->SetPosition(position);
    }
}

void RigidPhysicsObject::SetRotation(const DQuaternion& rotation) {
    if (body) {
        body->SetOrientation(DMatrix3::CreateFromQuaternion(rotation));
    }
}

DVector3 RigidPhysicsObject::GetVelocity() const {
    return body ? body->LinearVelocity() : DVector3::Zero;
}

DVector3 RigidPhysicsObject::GetAngularVelocity() const {
    return body ? body->AngularVelocity() : DVector3::Zero;
}

DVector3 RigidPhysicsObject::GetPointVelocity(const DVector3& worldPoint) const {
    // The body expects an offset from its own position, not a point in the world.
    return body ? body->VelocityAt(worldPoint - body->Position()) : DVector3::Zero;
}

void RigidPhysicsObject::SetVelocity(const DVector3& velocity) {
    if (body) {
        body->SetLinearVelocity(velocity);
    }
}

void RigidPhysicsObject::SetAngularVelocity(const DVector3& velocity) {
    if (body) {
        body->SetAngularVelocity(velocity);
    }
}

void RigidPhysicsObject::ApplyForce(const DVector3& force) {
    if (body) {
        body->AddForce(force);
    }
}

void RigidPhysicsObject::ApplyForce(const DVector3& point, const DVector3& force) {
    if (body) {
        body->AddForce(force);
        // The torque is the lever arm crossed with the force. For a body at the origin, a force of
        // (0, 2, 0) at (1, 0, 0) gives (0, 0, 2); at the body's own position it gives none.
        body->AddTorque(DVector3::Cross(point - body->Position(), force));
    }
}

void RigidPhysicsObject::ApplyImpulse(const DVector3& impulse, const DVector3& relativePosition) {
    if (body) {
        body->ApplyImpulse(impulse, relativePosition);
    }
}

F64 RigidPhysicsObject::GetMass() const {
    return body ? body->Mass() : DMath::ZERO;
}

void RigidPhysicsObject::SetMass(F64 mass) {
    if (body) {
        // Throws for a compound or a mesh, whose inertia can't be estimated; SetMassProps takes a
        // ready tensor instead.
        SetMassProps(mass, Shape()->CalcLocalInertia(mass));
    }
}

void RigidPhysicsObject::SetMassProps(F64 mass, const DVector3& tensor) {
    if (body) {
        body->SetMassProperties(DMatrix3(tensor.X, tensor.Y, tensor.Z), mass, false);
    }
}

void RigidPhysicsObject::SetRestitution(F64 restitution) {
    if (body) {
        body->Material.Restitution = restitution;
    }
}

void RigidPhysicsObject::SetDamping(F64 linearDamping, F64 angularDamping) {
    if (!body) {
        return;
    }
    if (const auto world = physicWorld.lock()) {
        // The factors belong to the world, so each call replaces them for all its bodies. The
        // angular one goes first here, the reverse of this method's own order.
        world->SetDampingFactors(angularDamping, linearDamping);
    }
    using enum rigid::RigidBody::DampingType;
    // Angular wins when both are positive: linear 0.5 with angular 0.1 gives Angular, linear 0.5
    // with angular 0 gives Linear, and two zeros give None.
    body->Damping = angularDamping > 0 ? Angular : linearDamping > 0 ? Linear : None;
}

void RigidPhysicsObject::SetAllowAngularVelocityLimit(bool allow) {
    if (body) {
        body->AllowAngularVelocityLimit = allow;
    }
}

void RigidPhysicsObject::SetCollisionAngularVelocityFactor(F64 factor) {
    if (body) {
        body->CollisionAngularVelocityFactor = factor;
    }
}

void RigidPhysicsObject::SetCollisionLimitNormal(const DVector3& limit) {
    if (body) {
        body->SetCollisionLimitNormal(limit);
    }
}

} // namespace vellora
