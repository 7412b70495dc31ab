#include "collision/meshes/Triangle.h"

#include "math/DMath.h"

#include <algorithm>

namespace vellora::rigid {

bool AreIndicesInRange(std::span<const TriangleVertexIndices> triangles, size_t vertexCount) {
    const auto isInRange = [vertexCount](int32_t index) { return index >= 0 && size_t(index) < vertexCount; };
    return std::all_of(triangles.begin(), triangles.end(), [&isInRange](const TriangleVertexIndices& triangle) {
        return isInRange(triangle.I0) && isInRange(triangle.I1) && isInRange(triangle.I2);
    });
}

TrianglePlane::TrianglePlane(const Triangle& triangle)
    : Normal(DVector3::Cross(triangle[1] - triangle[0], triangle[2] - triangle[0])),
      Constant(DVector3::Dot(triangle[0], Normal)), Tolerance(Normal.Length() * DMath::TWO * -DMath::TENTHOUSANDTH) {}

bool TrianglePlane::Covers(const Triangle& triangle, const DVector3& origin, const DVector3& end, F64 fraction) const {
    const DVector3 point = origin * (DMath::ONE - fraction) + end * fraction;
    const auto isInside = [this, &point](const DVector3& from, const DVector3& to) {
        return DVector3::Dot(DVector3::Cross(from - point, to - point), Normal) >= Tolerance;
    };
    return isInside(triangle[0], triangle[1]) && isInside(triangle[1], triangle[2]) &&
           isInside(triangle[2], triangle[0]);
}

std::optional<RayHit> RaycastTriangle(const Triangle& triangle, const Ray& ray) {
    const TrianglePlane plane(triangle);
    const auto fraction = plane.Crossing(ray.Origin, ray.End(), ray.SkipBackFaces);
    if (!fraction || !plane.Covers(triangle, ray.Origin, ray.End(), *fraction)) {
        return std::nullopt;
    }
    return RayHit{*fraction, plane.Normal};
}

} // namespace vellora::rigid
