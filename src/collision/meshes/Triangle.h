#pragma once

#include "collision/Aabb.h"
#include "collision/Ray.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace vellora::rigid {

/// Seen from the side that rays can hit, Cross(I1 - I0, I2 - I0) points away.
struct TriangleVertexIndices {
    int32_t I0 = 0;
    int32_t I1 = 0;
    int32_t I2 = 0;

    bool operator==(const TriangleVertexIndices&) const = default;
};

using Triangle = std::array<DVector3, 3>;

inline Triangle GetTriangle(std::span<const DVector3> positions, const TriangleVertexIndices& indices) {
    return {positions[size_t(indices.I0)], positions[size_t(indices.I1)], positions[size_t(indices.I2)]};
}

/// Whether every index of every triangle names one of `vertexCount` vertices.
bool AreIndicesInRange(std::span<const TriangleVertexIndices> triangles, size_t vertexCount);

/// The part of a triangle's ray test that does not depend on the ray.
struct TrianglePlane {
    /// Points to the back; as long as twice the area.
    DVector3 Normal;
    F64 Constant;
    /// Negative: how far an edge test may fail, so that no ray slips through the seam between two triangles.
    F64 Tolerance;

    explicit TrianglePlane(const Triangle& triangle);

    /// Where the segment crosses the plane; none when an end lies on it or both lie on one side.
    std::optional<F64> Crossing(const DVector3& origin, const DVector3& end, bool skipBackFaces) const {
        const F64 atOrigin = DVector3::Dot(Normal, origin) - Constant;
        if (atOrigin == F64::Zero || (skipBackFaces && atOrigin > F64::Zero)) {
            return std::nullopt;
        }
        const F64 atEnd = DVector3::Dot(Normal, end) - Constant;
        if (atOrigin > F64::Zero ? atEnd >= F64::Zero : atEnd <= F64::Zero) {
            return std::nullopt;
        }
        const F64 fraction = atOrigin / (atOrigin - atEnd);
        return fraction < F64::One ? std::optional(fraction) : std::nullopt;
    }

    /// Whether the segment's point at `fraction` lies within the edges of this plane's triangle.
    bool Covers(const Triangle& triangle, const DVector3& origin, const DVector3& end, F64 fraction) const;
};

/// The hit's normal is the plane's.
std::optional<RayHit> RaycastTriangle(const Triangle& triangle, const Ray& ray);

} // namespace vellora::rigid
