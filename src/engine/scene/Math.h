#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cstdint>
#include <numbers>

namespace vellora::engine {

// The world is left-handed: +X right, +Y up, +Z forward, in metres. GLM leaves a variable without an initialiser
// undefined, and `Quaternion{}` is zero: start from `Identity`.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline const Quaternion Identity{1.0f, 0.0f, 0.0f, 0.0f};

namespace Axis {
inline const Vector3 Right{1.0f, 0.0f, 0.0f};
inline const Vector3 Up{0.0f, 1.0f, 0.0f};
inline const Vector3 Forward{0.0f, 0.0f, 1.0f};
} // namespace Axis

/// Channels from 0 to 1 as a screen shows them (sRGB), with straight alpha.
struct Color {
    float R = 1.0f;
    float G = 1.0f;
    float B = 1.0f;
    float A = 1.0f;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255.0f; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    bool operator==(const Color&) const = default;
};

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180.0f);
}

constexpr float Degrees(float radians) {
    return radians * (180.0f / Pi);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is limited to 0..1, here and in the other blends. `glm::mix` is the unlimited form.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

template <glm::length_t Size>
glm::vec<Size, float> Lerp(glm::vec<Size, float> from, glm::vec<Size, float> to, float t) {
    return from + (to - from) * Clamp01(t);
}

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.R, to.R, t), Lerp(from.G, to.G, t), Lerp(from.B, to.B, t), Lerp(from.A, to.A, t)};
}

/// Where `value` lies between the two, limited to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// Eases 0..1 in and out.
constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}

constexpr float MoveTowards(float current, float target, float maxStep) {
    return current + std::clamp(target - current, -std::max(maxStep, 0.0f), std::max(maxStep, 0.0f));
}

/// The unit vector, or zero for a vector too short to have a direction.
Vector3 Normalized(Vector3 vector);

/// From 0 to 180 degrees; 0 when either vector has no direction.
float AngleBetween(Vector3 from, Vector3 to);

Vector3 ProjectOnPlane(Vector3 vector, Vector3 unitNormal);

/// Along the shorter arc.
Quaternion Slerp(Quaternion from, Quaternion to, float t);

Quaternion AngleAxis(float degrees, Vector3 axis);

/// Rolls about Z, then pitches about X (positive looks down), then yaws about Y (positive turns right).
Quaternion FromEuler(Vector3 degrees);

/// The inverse of `FromEuler`, with X in -90..90 and the others in -180..180.
Vector3 ToEuler(Quaternion rotation);

/// Turns +Z to `forward`, with +Y as near to `up` as it can be; the identity for a zero `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::Up);

/// The shortest rotation that turns one direction into the other.
Quaternion FromToRotation(Vector3 from, Vector3 to);

/// Scales, then rotates, then translates.
Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale = Vector3(1.0f));

} // namespace vellora::engine
