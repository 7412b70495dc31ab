#pragma once

#include "collision/meshes/Triangle.h"
#include "collision/shapes/Multishape.h"

#include <vector>

namespace vellora::rigid {

class TriangleGrid;
class TriangleOctree;

/// A multishape whose pieces are triangles, each thickened by a margin so that it is a solid.
class TriangleMultishape : public Multishape {
public:
    F64 SphericalExpansion() const { return sphericalExpansion; }
    void SetSphericalExpansion(F64 margin);
    /// Turns the reported normals round; which side rays can hit stays as it is.
    bool FlipNormals() const { return flipNormal; }
    void SetFlipNormals(bool flip);

    const Triangle& CurrentTriangle() const { return vecs; }
    /// The current triangle's, pointing to its back and not of unit length.
    const DVector3& CollisionNormal() const { return normal; }

    int Prepare(const Aabb& box) final;
    int Prepare(const DVector3& rayOrigin, const DVector3& rayDelta) final;
    void SetCurrentShape(int index) final;
    DVector3 SupportMapping(const DVector3& direction) const final;
    Aabb GetBoundingBox(const DMatrix3& orientation) const final;
    void AddToDebugDrawList(std::vector<DVector3>& lineList, std::vector<DVector3>& pointList) const final;

protected:
    /// The segment that candidates are sought along: a little longer than the ray.
    DVector3 Extended(const DVector3& rayDelta) const {
        return rayDelta + DVector3::Normalize(rayDelta) * sphericalExpansion;
    }

private:
    virtual Aabb Bounds() const = 0;
    virtual int NumTriangles() const = 0;
    virtual Triangle GetTriangle(int triangle) const = 0;
    virtual void FindTriangles(std::vector<int>& triangles, const Aabb& box) const = 0;
    virtual void FindTrianglesAlong(std::vector<int>& triangles, const DVector3& origin, const DVector3& delta) const {
        FindTriangles(triangles, Aabb::CreateFromSegment(origin, delta));
    }

    F64 sphericalExpansion = DMath::FIVE * DMath::HUNDREDTH;
    bool flipNormal = false;
    std::vector<int> potentialTriangles;
    Triangle vecs;
    DVector3 normal = DVector3::Up;
};

/// A mesh in an octree.
class TriangleMeshShape final : public TriangleMultishape {
public:
    explicit TriangleMeshShape(std::shared_ptr<const TriangleOctree> octree);

    std::unique_ptr<Multishape> CreateWorkingClone() const override;

private:
    Aabb Bounds() const override;
    int NumTriangles() const override;
    Triangle GetTriangle(int triangle) const override;
    void FindTriangles(std::vector<int>& triangles, const Aabb& box) const override;
    void FindTrianglesAlong(std::vector<int>& triangles, const DVector3& origin, const DVector3& delta) const override;

    std::shared_ptr<const TriangleOctree> octree;
};

/// A mesh in a grid: what the ground and the obstacles of every track are made of.
class TriangleMeshShapeGrid final : public TriangleMultishape {
public:
    explicit TriangleMeshShapeGrid(std::shared_ptr<const TriangleGrid> grid);

    const TriangleGrid& Grid() const { return *grid; }

    /// What testing each prepared triangle would find, without a working clone. The normal is the CollisionNormal.
    std::optional<RayHit> Raycast(const Ray& ray) const;

    std::unique_ptr<Multishape> CreateWorkingClone() const override;
    const TriangleMeshShapeGrid* AsGridMesh() const override { return this; }
    bool IsTriangle() const override { return true; }
    DVector3 GetNormal() const override { return CollisionNormal(); }

private:
    Aabb Bounds() const override;
    int NumTriangles() const override;
    Triangle GetTriangle(int triangle) const override;
    void FindTriangles(std::vector<int>& triangles, const Aabb& box) const override;

    std::shared_ptr<const TriangleGrid> grid;
};

} // namespace vellora::rigid
