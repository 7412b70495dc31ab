/*
 * Presents a triangle mesh as a shape that is one triangle at a time. Prepare collects the numbers
 * of the triangles near a box or ray, SetCurrentShape picks one of them by its place in that list,
 * and SupportMapping and CollisionNormal then answer for that triangle alone. Because the choice
 * is kept in the object, simultaneous users each need a working clone. The two final classes only
 * forward to an octree or a grid, which clones share.
 */
#include "collision/meshes/TriangleMeshShape.h"

#include "collision/meshes/TriangleGrid.h"
#include "collision/meshes/TriangleOctree.h"

namespace vellora::rigid {

void TriangleMultishape::SetSphericalExpansion(F64 margin) {
    sphericalExpansion = margin;
    UpdateShape();
}

void TriangleMultishape::SetFlipNormals(bool flip) {
    flipNormal = flip;
    UpdateShape();
}

int TriangleMultishape::Prepare(const Aabb& box) {
    potentialTriangles.clear();
    // The mesh stores bare triangles, so the margin is added to the box instead. With the default
    // margin of 0.05, a triangle 0.04 away from the box is still found.
    FindTriangles(potentialTriangles, box.Grown(sphericalExpansion));
    return int(potentialTriangles.size());
}

int TriangleMultishape::Prepare(const DVector3& rayOrigin, const DVector3& rayDelta) {
    potentialTriangles.clear();
    FindTrianglesAlong(potentialTriangles, rayOrigin, Extended(rayDelta));
    return int(potentialTriangles.size());
}

void TriangleMultishape::SetCurrentShape(int index) {
    // The index counts within the last Prepare's result, not within the mesh. One out of range
    // throws std::out_of_range, as does a negative one, which the cast makes huge.
    vecs = GetTriangle(potentialTriangles.at(size_t(index)));
    geomCen = (vecs[0] + vecs[1] + vecs[2]) * DMath::THIRD;
    // Twice the triangle's area in length. Corners (0,0,0), (1,0,0) and (0,0,1) give (0,-1,0), or
    // (0,1,0) when flipped.
    const DVector3 cross = DVector3::Cross(vecs[1] - vecs[0], vecs[2] - vecs[0]);
    normal = flipNormal ? -cross : cross;
}

DVector3 TriangleMultishape::SupportMapping(const DVector3& direction) const {
    // The triangle's farthest corner pushed out by the margin, as if a ball of that radius were
    // swept over it. Only the margin's part needs a unit direction.
    return FarthestPoint(vecs, direction) + DVector3::Normalize(direction) * sphericalExpansion;
}

Aabb TriangleMultishape::GetBoundingBox(const DMatrix3& orientation) const {
    // Covers the whole mesh, whichever triangle is current.
    return Bounds().Grown(sphericalExpansion).Rotated(orientation);
}

void TriangleMultishape::AddToDebugDrawList(std::vector<DVector3>& lineList, std::vector<DVector3>&) const {
    lineList.reserve(lineList.size() + 6 * size_t(NumTriangles()));
    for (int triangle = 0; triangle < NumTriangles(); ++triangle) {
        const auto [a, b, c] = GetTriangle(triangle);
        lineList.insert(lineList.end(), {a, b, b, c, c, a});
    }
}

TriangleMeshShape::TriangleMeshShape(std::shared_ptr<const TriangleOctree> octree) : octree(std::move(octree)) {
    // Cannot move to the base constructor, where Bounds and the other mesh functions are still
    // pure virtual.
    UpdateShape();
}

std::unique_ptr<Multishape> TriangleMeshShape::CreateWorkingClone() const {
    return std::make_unique<TriangleMeshShape>(*this);
}

Aabb TriangleMeshShape::Bounds() const {
    return octree->RootNodeBox();
}

int TriangleMeshShape::NumTriangles() const {
    return octree->NumTriangles();
}

Triangle TriangleMeshShape::GetTriangle(int triangle) const {
    return octree->GetTriangle(triangle);
}

void TriangleMeshShape::FindTriangles(std::vector<int>& triangles, const Aabb& box) const {
    octree->GetTrianglesIntersectingtAABox(triangles, box);
}

void TriangleMeshShape::FindTrianglesAlong(std::vector<int>& triangles, const DVector3& origin,
                                           const DVector3& delta) const {
    // Tests boxes against the segment itself; the inherited version, which the grid uses, takes
    // everything in the box around the segment.
    octree->GetTrianglesIntersectingRay(triangles, origin, delta);
}

TriangleMeshShapeGrid::TriangleMeshShapeGrid(std::shared_ptr<const TriangleGrid> grid) : grid(std::move(grid)) {
    UpdateShape();
}

std::optional<RayHit> TriangleMeshShapeGrid::Raycast(const Ray& ray) const {
    auto hit = grid->Raycast(ray, Aabb::CreateFromSegment(ray.Origin, Extended(ray.Direction)));
    // The grid is not told of the flag, so the normal is turned here to agree with
    // SetCurrentShape.
    if (hit && FlipNormals()) {
        hit->Normal = -hit->Normal;
    }
    return hit;
}

std::unique_ptr<Multishape> TriangleMeshShapeGrid::CreateWorkingClone() const {
    return std::make_unique<TriangleMeshShapeGrid>(*this);
}

Aabb TriangleMeshShapeGrid::Bounds() const {
    return grid->RootNodeBox();
}

int TriangleMeshShapeGrid::NumTriangles() const {
    return grid->NumTriangles();
}

Triangle TriangleMeshShapeGrid::GetTriangle(int triangle) const {
    return grid->GetTriangle(triangle);
}

void TriangleMeshShapeGrid::FindTriangles(std::vector<int>& triangles, const Aabb& box) const {
    grid->GetTrianglesIntersectingtAABox(triangles, box);
}

} // namespace vellora::rigid
