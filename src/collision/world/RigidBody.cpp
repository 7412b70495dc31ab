/*
 * Keeps a body's derived state in step with its pose, shape and mass. Changes of pose, shape or
 * mass properties end in Update, which recomputes the inverse orientation and the bounding box.
 * Mass follows the shape until a caller sets it, and impulses turn into velocity through the
 * inverse mass and the world inverse inertia.
 */
#include "collision/world/RigidBody.h"

#include <atomic>
#include <stdexcept>

namespace vellora::rigid {
namespace {

// Atomic, so that bodies made on different threads still get different numbers.
std::atomic<uint64_t> instanceCount;

} // namespace

RigidBody::RigidBody(std::shared_ptr<const Shape> bodyShape, const rigid::Material& material)
    : Material(material), instance(++instanceCount), shape(std::move(bodyShape)) {
    // Tests the member, as the parameter has already been moved from.
    if (!shape) {
        throw std::invalid_argument("A body needs a shape.");
    }
    shapeUpdated = shape->ShapeUpdated.Subscribe(*this, &RigidBody::OnShapeUpdated);
    SetMassProperties();
}

void RigidBody::OnShapeUpdated() {
    // A mass set by the caller survives the change of shape, and only the derived values are
    // refreshed.
    if (useShapeMassProperties) {
        SetMassProperties();
    } else {
        Update();
    }
}

void RigidBody::SetPose(const DVector3& newPosition, const DMatrix3& newOrientation) {
    position = newPosition;
    orientation = newOrientation;
    Update();
}

void RigidBody::Update() {
    // The transpose is the inverse only as long as the orientation is a pure rotation.
    invOrientation = DMatrix3::Transpose(orientation);
    boundingBox = shape->GetBoundingBox(orientation).Moved(position);
    if (!isStatic) {
        invInertiaWorld = invOrientation * invInertia * orientation;
    }
}

void RigidBody::SetIsStatic(bool value) {
    isStatic = value;
    if (isStatic) {
        // Written directly, because the setters throw once the body is static.
        linearVelocity = angularVelocity = DVector3::Zero;
    }
}

// Only a real change touches the time at rest, so waking a body that is awake doesn't restart it.
void RigidBody::SetIsActive(bool value) {
    if (value && !isActive) {
        InactiveTime = DMath::ZERO;
    } else if (!value && isActive) {
        InactiveTime = DMath::MAXVALUE;
        linearVelocity = angularVelocity = DVector3::Zero;
    }
    isActive = value;
}

void RigidBody::SetCollisionLimitNormal(const DVector3& limit) {
    if (isStatic) {
        collisionLimitNormal = limit;
    }
}

void RigidBody::SetMass(F64 mass) {
    if (mass <= 0) {
        throw std::invalid_argument("A body's mass has to be larger than zero.");
    }
    // The product is the ratio of new to old mass: going from 2 to 6 gives 6 * 0.5 = 3, and the
    // inertia triples.
    SetMassProperties(inertia * (mass * inverseMass), mass, false);
}

void RigidBody::SetMassProperties() {
    SetMassProperties(shape->Inertia(), shape->Mass(), false);
    // Has to follow the call, which clears the flag.
    useShapeMassProperties = true;
}

// With setAsInverseValues both arguments are inverses: 0.25 stands for a mass of 4, and 0 for an
// infinite one.
void RigidBody::SetMassProperties(const DMatrix3& tensor, F64 mass, bool setAsInverseValues) {
    inertia = setAsInverseValues ? InvertTensor(tensor) : tensor;
    invInertia = setAsInverseValues ? tensor : InvertTensor(tensor);
    inverseMass = setAsInverseValues ? mass : DMath::ONE / mass;
    useShapeMassProperties = false;
    Update();
}

void RigidBody::RequireDynamic() const {
    if (isStatic) {
        throw std::logic_error("Can't set a velocity to a static body.");
    }
}

void RigidBody::SetLinearVelocity(const DVector3& velocity) {
    RequireDynamic();
    linearVelocity = velocity;
}

void RigidBody::SetAngularVelocity(const DVector3& velocity) {
    RequireDynamic();
    angularVelocity = velocity;
}

void RigidBody::ApplyImpulse(const DVector3& impulse, const DVector3& relativePosition) {
    // An impulse (0, 2, 0) at (1, 0, 0) adds the angular momentum (0, 0, 2).
    ApplyMomentum(impulse, relativePosition.Cross(impulse));
}

void RigidBody::ApplyMomentum(const DVector3& linear, const DVector3& angular) {
    if (!isStatic) {
        linearVelocity += linear * inverseMass;
        angularVelocity += invInertiaWorld * angular;
    }
}

} // namespace vellora::rigid
