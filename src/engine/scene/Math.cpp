/*
 * Implements the vector and rotation helpers for scene code, without keeping any state.
 * `Normalized` gives zero for a vector too short to have a direction, and the angle and rotation
 * functions build on that zero to give a defined result. Rotations are normalised before they are
 * returned, so rounding does not add up over long chains.
 */
#include "engine/scene/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace vellora::engine {
namespace {

constexpr float ShortestLength = 1e-5f;

// `unit` must have length 1. The cross product with Up shrinks to nothing near the vertical, so
// Forward takes over once |y| reaches 0.9.
Vector3 AnyPerpendicular(Vector3 unit) {
    return glm::normalize(glm::cross(std::abs(unit.y) < 0.9f ? Axis::Up : Axis::Forward, unit));
}

} // namespace

Vector3 Normalized(Vector3 vector) {
    const float length = glm::length(vector);
    return length > ShortestLength ? vector / length : Vector3(0.0f);
}

float AngleBetween(Vector3 from, Vector3 to) {
    const Vector3 first = Normalized(from);
    const Vector3 second = Normalized(to);
    // Adding 0 turns the -0 of a zero vector's product into +0, which would otherwise read as 180 degrees.
    return Degrees(std::atan2(glm::length(glm::cross(first, second)), glm::dot(first, second) + 0.0f));
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 unitNormal) {
    return vector - unitNormal * glm::dot(vector, unitNormal);
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    return glm::normalize(glm::angleAxis(Radians(degrees), Normalized(axis)));
}

Quaternion FromEuler(Vector3 degrees) {
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float sinPitch = std::clamp(-axes[2].y, -1.0f, 1.0f);
    const bool vertical = std::abs(sinPitch) > 0.999999f;
    // At a pitch of 90 degrees, yaw and roll turn about the same line, so roll becomes 0 and yaw
    // takes up both: (90, 30, 10) put through `FromEuler` comes back as (90, 20, 0).
    const float yaw = vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    const float roll = vertical ? 0.0f : std::atan2(axes[0].y, axes[1].y);
    return {Degrees(std::asin(sinPitch)), Degrees(yaw), Degrees(roll)};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0.0f)) {
        return Identity;
    }
    // Zero when `up` is zero or parallel to `forward`; any sideways axis will then do.
    Vector3 x = Normalized(glm::cross(up, z));
    if (x == Vector3(0.0f)) {
        x = AnyPerpendicular(z);
    }
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    // 1 + cosine and the cross product form the wanted quaternion up to scale: at 90 degrees, both
    // have length 1 and normalise to 0.707. Towards 180 degrees both vanish, hence the half turn
    // about a perpendicular.
    const float w = 1.0f + glm::dot(from, to);
    if (w < 1e-6f) {
        return {0.0f, AnyPerpendicular(from)};
    }
    return glm::normalize(Quaternion(w, glm::cross(from, to)));
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns applies the scale before the rotation.
    return {Vector4(axes[0] * scale.x, 0.0f), Vector4(axes[1] * scale.y, 0.0f), Vector4(axes[2] * scale.z, 0.0f),
            Vector4(position, 1.0f)};
}

} // namespace vellora::engine
