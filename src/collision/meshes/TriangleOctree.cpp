/*
 * Sorts the triangles of a mesh into nested cubes once, on construction, and answers box and ray
 * queries from them. BuildNodes lets each triangle sink from the root into the smallest cube that
 * still holds its whole box, so it is stored in exactly one node. Collect walks down again from
 * the root and leaves out the subtrees whose cube the query does not touch. Nodes refer to each
 * other by their number in one vector.
 */
#include "collision/meshes/TriangleOctree.h"

#include "math/DMath.h"

#include <limits>
#include <numeric>
#include <stdexcept>

namespace vellora::rigid {
namespace {

/// The bits of an octant's number: set for the upper half along that axis.
enum EChild { XP = 1, YP = 2, ZP = 4 };

/// A triangle that is a single point would otherwise sink for ever.
constexpr int MaxDepth = 16;
// Keeps node numbers within the uint16_t of NodeIndices. Once this many nodes exist, no triangle
// sinks any further and later ones stay in the root, where queries still find them.
constexpr size_t MaxNodes = std::numeric_limits<uint16_t>::max();

std::vector<Aabb> TriangleBoxes(std::span<const DVector3> positions, std::span<const TriangleVertexIndices> tris) {
    // Must precede the loop, which reads the corners through these indices.
    if (!AreIndicesInRange(tris, positions.size())) {
        throw std::invalid_argument("A triangle names a vertex that the mesh does not have.");
    }
    std::vector<Aabb> boxes;
    for (const TriangleVertexIndices& triangle : tris) {
        boxes.push_back(Aabb::CreateFromPoints(GetTriangle(positions, triangle)));
    }
    return boxes;
}

/// Slightly oversized, so that rounding leaves no gap between neighbours.
Aabb OctantBox(const Aabb& parent, size_t octant) {
    const DVector3 half = parent.Size() * DMath::HALF;
    // For a parent from 0 to 8 on each axis, octant 5 (XP and ZP) starts at (4,0,4) and ends at
    // (8,4,8), before it grows by 0.00004 on each side.
    const DVector3 min = parent.Min + DVector3{octant & XP ? half.X : DMath::ZERO, octant & YP ? half.Y : DMath::ZERO,
                                               octant & ZP ? half.Z : DMath::ZERO};
    return Aabb{min, min + half}.Grown(half * (DMath::HUNDREDTH * DMath::THOUSANDTH));
}

// The octants overlap slightly, so a tiny box on a border may fit two of them; the lowest number
// wins. A box that straddles the middle fits none and stays with the parent.
std::optional<size_t> OctantContaining(const Aabb& parent, const Aabb& box) {
    for (size_t octant = 0; octant < 8; ++octant) {
        if (OctantBox(parent, octant).Contains(box) == Aabb::ContainmentType::Contains) {
            return octant;
        }
    }
    return std::nullopt;
}

} // namespace

// The initialisers rely on the order in which the members are declared: the boxes need the
// moved-in arrays, the root box needs the boxes, and BuildNodes needs both.
TriangleOctree::TriangleOctree(std::vector<DVector3> vertices, std::vector<TriangleVertexIndices> triangles)
    : positions(std::move(vertices)), tris(std::move(triangles)), triBoxes(TriangleBoxes(positions, tris)),
      rootNodeBox(std::accumulate(triBoxes.begin(), triBoxes.end(), Aabb::SmallBox, Aabb::CreateMerged)),
      nodes(BuildNodes()), nodeStackPool(nodes.size()) {}

std::vector<TriangleOctree::Node> TriangleOctree::BuildNodes() const {
    const DVector3 size = rootNodeBox.Size();
    // A root of 10 by 2 by 6 becomes a cube of side 10, anchored at the lowest corner.
    const DVector3 cube = DVector3::One * DMath::Max(size.X, size.Y, size.Z);
    std::vector<Node> built{{.Box = {rootNodeBox.Min, rootNodeBox.Min + cube}}};
    for (int triangle = 0; triangle < NumTriangles(); ++triangle) {
        size_t node = 0;
        for (int depth = 0; depth < MaxDepth && built.size() < MaxNodes; ++depth) {
            const auto octant = OctantContaining(built[node].Box, triBoxes[size_t(triangle)]);
            if (!octant) {
                break;
            }
            if (built[node].NodeIndices[*octant] == 0) {
                // The size before the push is the number that the new node will get. Nodes are
                // addressed by number throughout, since a push may move them all.
                built[node].NodeIndices[*octant] = uint16_t(built.size());
                built.push_back({.Box = OctantBox(built[node].Box, *octant)});
            }
            node = built[node].NodeIndices[*octant];
        }
        built[node].TriIndices.push_back(triangle);
    }
    return built;
}

template <typename BoxTest>
int TriangleOctree::Collect(std::vector<int>& triangles, BoxTest isTouched) const {
    const size_t countBefore = triangles.size();
    auto queue = nodeStackPool.GetNew();
    queue[0] = 0;
    for (size_t head = 0, tail = 1; head < tail; ++head) {
        const Node& node = nodes[queue[head]];
        if (!isTouched(node.Box)) {
            // A triangle sinks only through cubes that contain its box, so nothing below an
            // untouched cube can be touched.
            continue;
        }
        for (const int triangle : node.TriIndices) {
            // The cube says little about its triangles: a tiny one across the root's centre is
            // stored in the root.
            if (isTouched(triBoxes[size_t(triangle)])) {
                triangles.push_back(triangle);
            }
        }
        for (const uint16_t child : node.NodeIndices) {
            if (child != 0) {
                // Each node has one parent and is queued at most once, so a queue as long as the
                // node list suffices.
                queue[tail++] = child;
            }
        }
    }
    nodeStackPool.GiveBack(std::move(queue));
    return int(triangles.size() - countBefore);
}

int TriangleOctree::GetTrianglesIntersectingtAABox(std::vector<int>& triangles, const Aabb& testBox) const {
    // Only boxes are compared, so a candidate's surface may still miss the test box.
    return Collect(triangles, [&testBox](const Aabb& box) { return box.Intersects(testBox); });
}

int TriangleOctree::GetTrianglesIntersectingRay(std::vector<int>& triangles, const DVector3& rayOrigin,
                                                const DVector3& rayDelta) const {
    return Collect(triangles, [&](const Aabb& box) { return box.SegmentIntersect(rayOrigin, rayDelta); });
}

} // namespace vellora::rigid
