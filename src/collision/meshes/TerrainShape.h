#pragma once

#include "collision/meshes/TriangleMeshShape.h"

namespace vellora::rigid {

/// A height field that faces up and reaches from the origin along +X and +Z, with two triangles to a square.
class TerrainShape final : public TriangleMultishape {
public:
    /// `samples` holds rows of `columns` heights; the scales are the metres between samples. Throws
    /// std::invalid_argument unless they make at least two whole rows and columns with positive scales.
    TerrainShape(std::vector<F64> samples, int columns, F64 scaleX, F64 scaleZ);

    std::unique_ptr<Multishape> CreateWorkingClone() const override { return std::make_unique<TerrainShape>(*this); }

private:
    Aabb Bounds() const override { return bounds; }
    int NumTriangles() const override { return 2 * (columns - 1) * (rows - 1); }
    Triangle GetTriangle(int triangle) const override;
    void FindTriangles(std::vector<int>& triangles, const Aabb& box) const override;

    DVector3 Sample(int x, int z) const {
        return {scaleX * x, (*heights)[size_t(z) * size_t(columns) + size_t(x)], scaleZ * z};
    }

    std::shared_ptr<const std::vector<F64>> heights;
    int columns;
    int rows;
    F64 scaleX;
    F64 scaleZ;
    Aabb bounds;
};

} // namespace vellora::rigid
