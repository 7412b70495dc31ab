#pragma once

#include "collision/ResourcePool.h"
#include "collision/meshes/Triangle.h"

#include <vector>

namespace vellora::rigid {

/// An immutable triangle mesh, indexed by nested cubes. Unlike a TriangleGrid it suits tall meshes, and yields each
/// triangle once and only if its own box is touched.
class TriangleOctree {
public:
    /// Throws std::invalid_argument for a vertex index out of range.
    TriangleOctree(std::vector<DVector3> vertices, std::vector<TriangleVertexIndices> triangles);

    /// The bounds of the triangles.
    const Aabb& RootNodeBox() const { return rootNodeBox; }
    int NumTriangles() const { return int(tris.size()); }
    Triangle GetTriangle(int triangle) const { return rigid::GetTriangle(positions, tris[size_t(triangle)]); }

    /// These append the candidates and return how many they were.
    int GetTrianglesIntersectingtAABox(std::vector<int>& triangles, const Aabb& testBox) const;
    int GetTrianglesIntersectingRay(std::vector<int>& triangles, const DVector3& rayOrigin,
                                    const DVector3& rayDelta) const;

private:
    struct Node {
        Aabb Box;
        /// By octant; 0, the root's number, where there is no child.
        std::array<uint16_t, 8> NodeIndices{};
        std::vector<int> TriIndices;
    };

    std::vector<Node> BuildNodes() const;
    template <typename BoxTest>
    int Collect(std::vector<int>& triangles, BoxTest isTouched) const;

    std::vector<DVector3> positions;
    std::vector<TriangleVertexIndices> tris;
    std::vector<Aabb> triBoxes;
    Aabb rootNodeBox;
    std::vector<Node> nodes;
    mutable ArrayResourcePool<uint16_t> nodeStackPool;
};

} // namespace vellora::rigid
