#pragma once

#include "engine/scene/Math.h"

namespace vellora::engine {

class SceneObject;

/// Where an object is. Without "Local" in its name, a value is in world space.
class Transform {
public:
    explicit Transform(SceneObject& object) : owner(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalPose(Vector3 position, Quaternion rotation);

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const;
    /// The product of the scales up to the root, which leaves out the skew of a turned child of a stretched parent.
    Vector3 LossyScale() const { return Parent() ? Parent()->LossyScale() * localScale : localScale; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetPose(Vector3 position, Quaternion rotation);
    void LookAt(Vector3 point, Vector3 up = Axis::Up) { SetRotation(LookRotation(point - Position(), up)); }

    Vector3 Right() const { return Rotation() * Axis::Right; }
    Vector3 Up() const { return Rotation() * Axis::Up; }
    Vector3 Forward() const { return Rotation() * Axis::Forward; }

    const Matrix4& LocalToWorld() const;
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4(local, 1.0f); }
    Vector3 InverseTransformPoint(Vector3 point) const { return WorldToLocal() * Vector4(point, 1.0f); }

private:
    friend class SceneObject;

    const Transform* Parent() const;
    void Invalidate();
    void Refresh() const;

    SceneObject& owner;
    Vector3 localPosition{0.0f};
    Quaternion localRotation = Identity;
    Vector3 localScale{1.0f};

    mutable Matrix4 localToWorld{1.0f};
    mutable Quaternion worldRotation = Identity;
    /// When set, it is also set in every descendant.
    mutable bool stale = true;
};

} // namespace vellora::engine
