#pragma once

#include "engine/physics/Collider.h"

#include <span>

namespace vellora::engine {

/// Triangles sorted into nested boxes, for ray casts in logarithmic time.
class TriangleTree {
public:
    TriangleTree(std::span<const Vector3> positions, std::span<const std::uint32_t> indices);

    Bounds GetBounds() const { return nodes.front().Box; }
    /// The nearest hit on a front face. Distances count in lengths of the ray's direction.
    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance) const;

private:
    struct Triangle {
        Vector3 A, B, C;
    };

    /// A leaf holds triangles. Any other node is followed by its first child.
    struct Node {
        Bounds Box;
        std::size_t First = 0;
        std::size_t Count = 0;
        /// The node after this one's descendants.
        std::size_t Next = 0;
    };

    static std::optional<RayHit> Intersect(const Triangle& triangle, const Ray& ray, float maxDistance);
    void Split(std::size_t first, std::size_t count);

    std::vector<Triangle> triangles;
    std::vector<Node> nodes;
};

} // namespace vellora::engine
