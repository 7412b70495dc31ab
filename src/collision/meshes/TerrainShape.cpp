#include "collision/meshes/TerrainShape.h"

#include <algorithm>
#include <stdexcept>

namespace vellora::rigid {

TerrainShape::TerrainShape(std::vector<F64> samples, int columns, F64 scaleX, F64 scaleZ)
    : heights(std::make_shared<const std::vector<F64>>(std::move(samples))), columns(columns),
      rows(int(heights->size()) / std::max(columns, 1)), scaleX(scaleX), scaleZ(scaleZ) {
    if (columns < 2 || rows < 2 || size_t(rows) * size_t(columns) != heights->size() || scaleX <= 0 || scaleZ <= 0) {
        throw std::invalid_argument("A terrain needs at least two whole rows and columns, and positive scales.");
    }
    const auto [lowest, highest] = std::minmax_element(heights->begin(), heights->end());
    bounds = {{DMath::ZERO, *lowest, DMath::ZERO}, {scaleX * (columns - 1), *highest, scaleZ * (rows - 1)}};
    UpdateShape();
}

Triangle TerrainShape::GetTriangle(int triangle) const {
    const int x = triangle / 2 % (columns - 1);
    const int z = triangle / 2 / (columns - 1);
    if (triangle % 2 == 0) {
        return {Sample(x, z), Sample(x + 1, z), Sample(x, z + 1)};
    }
    return {Sample(x + 1, z), Sample(x + 1, z + 1), Sample(x, z + 1)};
}

void TerrainShape::FindTriangles(std::vector<int>& triangles, const Aabb& box) const {
    if (!bounds.Intersects(box)) {
        return;
    }
    const DVector3 min = DVector3::Max(box.Min, bounds.Min);
    const DVector3 max = DVector3::Min(box.Max, bounds.Max);
    const auto column = [this](F64 x) { return std::min(F64::FloorToInt(x / scaleX), columns - 2); };
    const auto row = [this](F64 z) { return std::min(F64::FloorToInt(z / scaleZ), rows - 2); };
    for (int z = row(min.Z); z <= row(max.Z); ++z) {
        for (int x = column(min.X); x <= column(max.X); ++x) {
            const int square = z * (columns - 1) + x;
            triangles.insert(triangles.end(), {2 * square, 2 * square + 1});
        }
    }
}

} // namespace vellora::rigid
