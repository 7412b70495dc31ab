/*
 * Stores a pose relative to the parent and derives the world matrix and rotation when they are
 * asked for. Setters change the local values and mark the subtree stale; getters go through
 * `Refresh`, which brings the ancestors up to date first. World setters convert to local values.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace vellora::engine {

void Transform::SetLocalPosition(Vector3 position) {
    SetLocalPose(position, localRotation);
}

void Transform::SetLocalRotation(Quaternion rotation) {
    SetLocalPose(localPosition, rotation);
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale = scale;
    Invalidate();
}

void Transform::SetLocalPose(Vector3 position, Quaternion rotation) {
    localPosition = position;
    localRotation = rotation;
    Invalidate();
}

Quaternion Transform::Rotation() const {
    Refresh();
    return worldRotation;
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = Parent();
    // The conjugate is the inverse only for unit quaternions. With the parent at yaw 90, a wanted
    // yaw of 120 is stored as 30.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPose(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

const Matrix4& Transform::LocalToWorld() const {
    Refresh();
    return localToWorld;
}

Matrix4 Transform::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

const Transform* Transform::Parent() const {
    return owner.Parent() ? &owner.Parent()->GetTransform() : nullptr;
}

void Transform::Invalidate() {
    // Stopping here relies on every descendant of a stale transform being stale too.
    if (std::exchange(stale, true)) {
        return;
    }
    for (const auto& child : owner.Children()) {
        child->GetTransform().Invalidate();
    }
}

void Transform::Refresh() const {
    if (!std::exchange(stale, false)) {
        return;
    }
    localToWorld = Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (const Transform* parent = Parent()) {
        // `LocalToWorld` refreshes the parent, so its `worldRotation` can be read directly below.
        // With the parent at (10, 0, 0) and yaw 90, a local (0, 0, 2) lands at (12, 0, 0).
        localToWorld = parent->LocalToWorld() * localToWorld;
        worldRotation = parent->worldRotation * localRotation;
    }
}

} // namespace vellora::engine
