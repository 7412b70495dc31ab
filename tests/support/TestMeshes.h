/*
 * Builds simple ground meshes for collision tests: Landscape samples a height function on a square
 * lattice, Floor does so with a constant height, and Grid turns the result into a collision grid.
 */
#pragma once

#include "collision/meshes/TriangleGrid.h"
#include "support/FixedPoint.h"

#include <functional>

namespace vellora::test {

struct TestMesh {
    std::vector<DVector3> Positions;
    std::vector<rigid::TriangleVertexIndices> Triangles;

    std::shared_ptr<const rigid::TriangleGrid> Grid(F64 cellSize = DMath::FIVE) const {
        return std::make_shared<rigid::TriangleGrid>(Positions, Triangles, cellSize);
    }
};

/// A square of ground around the origin that faces up, of `squares` by `squares` pairs of triangles.
inline TestMesh Landscape(double size, int squares, const std::function<double(double x, double z)>& height) {
    // Each row has squares + 1 vertices, so at + squares + 1 is the neighbour one row further
    // along Z. With one square the vertices are 0 to 3 and the triangles (0, 1, 2) and (1, 3, 2).
    TestMesh mesh;
    for (int row = 0; row <= squares; ++row) {
        for (int column = 0; column <= squares; ++column) {
            const double x = size * column / squares - size / 2;
            const double z = size * row / squares - size / 2;
            const int at = int(mesh.Positions.size());
            mesh.Positions.push_back(Fixed(x, height(x, z), z));
            // The last row and column only close the squares before them and start none.
            if (row < squares && column < squares) {
                mesh.Triangles.push_back({at, at + 1, at + squares + 1});
                mesh.Triangles.push_back({at + 1, at + squares + 2, at + squares + 1});
            }
        }
    }
    return mesh;
}

inline TestMesh Floor(double height = 0, double size = 40, int squares = 1) {
    return Landscape(size, squares, [height](double, double) { return height; });
}

} // namespace vellora::test
