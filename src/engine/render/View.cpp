/*
 * Builds the matrix from world to clip space and cuts the six planes of sight out of it, once, at
 * construction. The tests use only those planes, so changing a public field later does not move
 * them.
 */
#include "engine/render/View.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace vellora::engine {

View::View(Vector3 position, Quaternion rotation, const Matrix4& projection, LayerMask layers)
    : Position(position), Rotation(rotation),
      WorldToClip(projection * Compose(glm::conjugate(rotation) * -position, glm::conjugate(rotation))),
      Layers(layers) {
    // GLM stores columns, so the transpose gives rows. A point is in sight when -w <= x <= w,
    // which makes w + x and w - x two planes that are positive inside; y and z follow alike.
    const Matrix4 rows = glm::transpose(WorldToClip);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    // Unit normals turn the dot products into metres, which the tests against a radius need.
    for (Vector4& plane : planes) {
        plane /= glm::length(Vector3(plane));
    }
}

Matrix4 View::Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane) {
    return glm::perspectiveLH_NO(Radians(verticalDegrees), aspect, nearPlane, farPlane);
}

Matrix4 View::Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane) {
    return glm::orthoLH_NO(-halfHeight * aspect, halfHeight * aspect, -halfHeight, halfHeight, nearPlane, farPlane);
}

bool View::Sees(const Bounds& bounds) const {
    const Vector3 center = bounds.Center();
    const Vector3 extents = bounds.Extents();
    return !bounds.IsEmpty() && std::all_of(planes.begin(), planes.end(), [&](Vector4 plane) {
        // The last term is the box's reach along the normal, so its corner furthest inside
        // decides.
        return glm::dot(Vector3(plane), center) + plane.w + glm::dot(glm::abs(Vector3(plane)), extents) >= 0.0f;
    });
}

bool View::Sees(Vector3 center, float radius) const {
    return std::all_of(planes.begin(), planes.end(),
                       [&](Vector4 plane) { return glm::dot(Vector3(plane), center) + plane.w >= -radius; });
}

bool View::Sees(Vector3 center, float radius, unsigned& untested) const {
    for (std::size_t index = 0; index < planes.size(); ++index) {
        const unsigned bit = 1U << index;
        if ((untested & bit) == 0) {
            continue;
        }
        const float distance = glm::dot(Vector3(planes[index]), center) + planes[index].w;
        if (distance < -radius) {
            return false;
        }
        // At a distance of 5 a sphere of radius 2 lies wholly inside this plane, so spheres within
        // it can skip the test; at 1 the bit stays.
        if (distance >= radius) {
            untested &= ~bit;
        }
    }
    return true;
}

} // namespace vellora::engine
