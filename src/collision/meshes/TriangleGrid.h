#pragma once

#include "base/Bytes.h"
#include "collision/meshes/Triangle.h"
#include "math/DMath.h"

#include <vector>

namespace vellora::rigid {

/// An immutable triangle mesh, indexed by square cells over the X/Z plane.
///
/// A query's candidates are the triangles of all cells under it, row by row, a triangle once for every cell that lists
/// it. Of equally near hits the first wins, so that order is part of every stored ghost.
class TriangleGrid {
public:
    /// Where the cells lie. Cell numbers have 16 bits: a larger grid shares lists between cells, and only gets slower.
    struct Layout {
        Aabb RootNodeBox = Aabb::SmallBox;
        uint16_t XCount = 0;
        uint16_t ZCount = 0;
        F64 XSize;
        F64 ZSize;
        /// The edge of a cell, in metres.
        F64 BoxSize = DMath::FIVE;

        bool operator==(const Layout&) const = default;
    };

    /// Throws std::invalid_argument for a vertex index out of range or a cell size that is not positive.
    TriangleGrid(std::vector<DVector3> vertices, std::vector<TriangleVertexIndices> triangles,
                 F64 boxSize = DMath::FIVE);
    /// Restores a stored grid from what GetBytes gave. Throws FormatError unless every count and index is in range.
    TriangleGrid(const Layout& layout, ByteView bytes);

    Bytes GetBytes() const;

    const Layout& GetLayout() const { return layout; }
    const Aabb& RootNodeBox() const { return layout.RootNodeBox; }
    std::span<const DVector3> Positions() const { return positions; }
    std::span<const TriangleVertexIndices> Tris() const { return tris; }
    int NumTriangles() const { return int(tris.size()); }
    const DVector3& GetVertex(int vertex) const { return positions[size_t(vertex)]; }
    Triangle GetTriangle(int triangle) const { return rigid::GetTriangle(positions, tris[size_t(triangle)]); }

    std::vector<uint16_t> GetNodesIntersectingAABox(const Aabb& testBox) const;
    /// These append the candidates and return how many they were.
    int GetTrianglesIntersectingtAABox(std::vector<int>& triangles, const Aabb& testBox) const;
    int GetTrianglesIntersectingRay(std::vector<int>& triangles, const DVector3& rayOrigin,
                                    const DVector3& rayDelta) const;

    /// The nearest hit among the candidates under `searchBox`, as RaycastTriangle would find it. Allocates nothing.
    std::optional<RayHit> Raycast(const Ray& ray, const Aabb& searchBox) const;

private:
    template <typename Visitor>
    void ForEachNode(const Aabb& box, Visitor visit) const;
    std::span<const int32_t> NodeTriangles(uint16_t node) const;
    int CellAt(F64 offset) const;

    void BuildLayout(F64 boxSize);
    void BuildGrid();
    void BuildPlanes();
    void SetBytes(ByteView bytes);
    void Validate() const;

    Layout layout;
    std::vector<DVector3> positions;
    std::vector<TriangleVertexIndices> tris;
    /// Cell c lists the triangles nodeContent[nodeOffsets[c]] up to nodeContent[nodeOffsets[c + 1]].
    std::vector<int32_t> nodeContent;
    std::vector<int32_t> nodeOffsets;
    /// One for each triangle; derived, never stored.
    std::vector<TrianglePlane> planes;
};

} // namespace vellora::rigid
