#pragma once

#include "engine/scene/Math.h"

#include <limits>
#include <optional>

namespace vellora::engine {

/// `Direction` has unit length wherever a distance along the ray is meant in metres.
struct Ray {
    Vector3 Origin{0.0f};
    Vector3 Direction = Axis::Forward;

    Vector3 At(float distance) const { return Origin + Direction * distance; }
};

/// A box along the axes. It starts empty, without even the origin.
struct Bounds {
    Vector3 Min{std::numeric_limits<float>::max()};
    Vector3 Max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vector3 center, Vector3 extents) { return {center - extents, center + extents}; }
    /// For what must never be culled.
    static Bounds Everywhere() { return Around(Vector3(0.0f), Vector3(1e9f)); }

    bool IsEmpty() const { return Min.x > Max.x; }
    Vector3 Center() const { return (Min + Max) * 0.5f; }
    Vector3 Size() const { return Max - Min; }
    /// Half the size.
    Vector3 Extents() const { return Size() * 0.5f; }

    void Include(Vector3 point) { *this = {glm::min(Min, point), glm::max(Max, point)}; }
    void Include(const Bounds& other) { *this = {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }
    Bounds Grown(float margin) const { return {Min - margin, Max + margin}; }
    /// The box around this one after the transform.
    Bounds Transformed(const Matrix4& matrix) const;

    /// 0 inside.
    float DistanceTo(Vector3 point) const { return glm::distance(point, glm::clamp(point, Min, Max)); }
    /// Whether the ray touches the box before `maxDistance`.
    bool IsHitBy(const Ray& ray, float maxDistance) const;
};

} // namespace vellora::engine
