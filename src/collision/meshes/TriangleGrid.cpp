#include "collision/meshes/TriangleGrid.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vellora::rigid {
namespace {

/// Remembers most of the triangles that one ray has been tested against, and never claims one that it has not.
class TestedTriangles {
public:
    TestedTriangles() { slots.fill(-1); }

    /// False when the triangle is known already.
    bool Add(int32_t triangle) { return std::exchange(slots[size_t(triangle) % slots.size()], triangle) != triangle; }

private:
    std::array<int32_t, 128> slots;
};

} // namespace

template <typename Visitor>
void TriangleGrid::ForEachNode(const Aabb& box, Visitor visit) const {
    const DVector3& corner = layout.RootNodeBox.Min;
    const int firstX = std::max(CellAt(box.Min.X - corner.X), 0);
    const int lastX = std::min(CellAt(box.Max.X - corner.X), layout.XCount - 1);
    const int firstZ = std::max(CellAt(box.Min.Z - corner.Z), 0);
    const int lastZ = std::min(CellAt(box.Max.Z - corner.Z), layout.ZCount - 1);
    for (int z = firstZ; z <= lastZ; ++z) {
        for (int x = firstX; x <= lastX; ++x) {
            visit(uint16_t(unsigned(z) * layout.XCount + unsigned(x)));
        }
    }
}

int TriangleGrid::CellAt(F64 offset) const {
    // By way of a float, which takes a point just short of a cell's border into the next cell.
    return DMath::TruncateToInt(offset / layout.BoxSize);
}

std::span<const int32_t> TriangleGrid::NodeTriangles(uint16_t node) const {
    if (size_t{node} + 1 >= nodeOffsets.size()) {
        return {};
    }
    return {nodeContent.data() + nodeOffsets[node], nodeContent.data() + nodeOffsets[size_t{node} + 1]};
}

TriangleGrid::TriangleGrid(std::vector<DVector3> vertices, std::vector<TriangleVertexIndices> triangles, F64 boxSize)
    : positions(std::move(vertices)), tris(std::move(triangles)) {
    if (!AreIndicesInRange(tris, positions.size())) {
        throw std::invalid_argument("A triangle names a vertex that the mesh does not have.");
    }
    if (boxSize <= DMath::ZERO) {
        throw std::invalid_argument("The cells of a triangle grid need a positive size.");
    }
    BuildLayout(boxSize);
    BuildGrid();
    BuildPlanes();
}

TriangleGrid::TriangleGrid(const Layout& layout, ByteView bytes) : layout(layout) {
    SetBytes(bytes);
    Validate();
    BuildPlanes();
}

void TriangleGrid::BuildLayout(F64 boxSize) {
    layout.BoxSize = boxSize;
    for (int triangle = 0; triangle < NumTriangles(); ++triangle) {
        layout.RootNodeBox = Aabb::CreateMerged(layout.RootNodeBox, Aabb::CreateFromPoints(GetTriangle(triangle)));
    }
    layout.XSize = layout.RootNodeBox.Size().X;
    layout.ZSize = layout.RootNodeBox.Size().Z;
    layout.XCount = uint16_t(unsigned(CellAt(layout.XSize)) + 1);
    layout.ZCount = uint16_t(unsigned(CellAt(layout.ZSize)) + 1);
}

void TriangleGrid::BuildGrid() {
    std::vector<std::vector<int32_t>> nodes(size_t{layout.XCount} * layout.ZCount);
    for (int triangle = 0; triangle < NumTriangles(); ++triangle) {
        ForEachNode(Aabb::CreateFromPoints(GetTriangle(triangle)),
                    [&](uint16_t node) { nodes[node].push_back(triangle); });
    }
    nodeOffsets.push_back(0);
    for (const auto& node : nodes) {
        nodeContent.insert(nodeContent.end(), node.begin(), node.end());
        nodeOffsets.push_back(int32_t(nodeContent.size()));
    }
}

void TriangleGrid::BuildPlanes() {
    planes.reserve(tris.size());
    for (int triangle = 0; triangle < NumTriangles(); ++triangle) {
        planes.emplace_back(GetTriangle(triangle));
    }
}

std::vector<uint16_t> TriangleGrid::GetNodesIntersectingAABox(const Aabb& testBox) const {
    std::vector<uint16_t> nodes;
    ForEachNode(testBox, [&nodes](uint16_t node) { nodes.push_back(node); });
    return nodes;
}

int TriangleGrid::GetTrianglesIntersectingtAABox(std::vector<int>& triangles, const Aabb& testBox) const {
    const size_t countBefore = triangles.size();
    ForEachNode(testBox, [&](uint16_t node) {
        const auto listed = NodeTriangles(node);
        triangles.insert(triangles.end(), listed.begin(), listed.end());
    });
    return int(triangles.size() - countBefore);
}

int TriangleGrid::GetTrianglesIntersectingRay(std::vector<int>& triangles, const DVector3& rayOrigin,
                                              const DVector3& rayDelta) const {
    return GetTrianglesIntersectingtAABox(triangles, Aabb::CreateFromSegment(rayOrigin, rayDelta));
}

std::optional<RayHit> TriangleGrid::Raycast(const Ray& ray, const Aabb& searchBox) const {
    const DVector3 end = ray.End();
    std::optional<RayHit> nearest;
    TestedTriangles tested;
    ForEachNode(searchBox, [&](uint16_t node) {
        for (const int32_t triangle : NodeTriangles(node)) {
            // Listed again by another cell, a triangle would give the same fraction, and so could not win.
            if (!tested.Add(triangle)) {
                continue;
            }
            const TrianglePlane& plane = planes[size_t(triangle)];
            const auto fraction = plane.Crossing(ray.Origin, end, ray.SkipBackFaces);
            // The edge tests are the costly half, and cannot matter for a crossing that is no nearer.
            if (fraction && (!nearest || *fraction < nearest->Fraction) &&
                plane.Covers(GetTriangle(triangle), ray.Origin, end, *fraction)) {
                nearest = RayHit{*fraction, plane.Normal};
            }
        }
    });
    return nearest;
}

} // namespace vellora::rigid
