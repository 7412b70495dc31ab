/*
 * Keeps heights and layer weights in flat, row by row arrays of equal length, so that one cell
 * index serves them all. Painting turns map coordinates into a list of such indices and then
 * writes to each.
 */
#include "framework/scene/TerrainData.h"

namespace vellora {

// The cell before which row `mapHeight` would start is the cell count, 12 for a map of 4 by 3.
// This needs `width` to be set already, so it must stay declared ahead of `heights`.
TerrainData::TerrainData(engine::Vector2 size, int mapWidth, int mapHeight, int layerCount)
    : size(size), width(mapWidth), height(mapHeight), heights(Cell(0, mapHeight)),
      weights(static_cast<std::size_t>(layerCount), heights) {
    weights.at(0).assign(heights.size(), 1);
}

engine::Vector2 TerrainData::WorldToTerrainUV(const engine::Transform& terrain, engine::Vector3 worldPosition) const {
    const engine::Vector3 local = terrain.InverseTransformPoint(worldPosition);
    return engine::Vector2(local.x, local.z) / size;
}

engine::Vector2 TerrainData::WorldToTerrain(const engine::Transform& terrain, engine::Vector3 worldPosition) const {
    return TerrainUVToTerrain(WorldToTerrainUV(terrain, worldPosition));
}

void TerrainData::SetHeight(engine::Vector2 coordinates, float height01, int brushWidth, int brushHeight) {
    for (const std::size_t cell : CellsUnder(coordinates, brushWidth, brushHeight)) {
        heights[cell] = engine::Clamp01(height01);
    }
}

void TerrainData::SetTerrain(engine::Vector2 coordinates, int terrainType, int brushWidth, int brushHeight) {
    // Looked up before any cell is written, so an unknown layer throws with the map unchanged.
    const std::vector<float>& painted = weights.at(static_cast<std::size_t>(terrainType));
    for (const std::size_t cell : CellsUnder(coordinates, brushWidth, brushHeight)) {
        for (std::vector<float>& layer : weights) {
            // One layer gets 1 and the others 0, which keeps each cell's sum at 1.
            layer[cell] = &layer == &painted ? 1 : 0;
        }
    }
}

std::vector<std::size_t> TerrainData::CellsUnder(engine::Vector2 coordinates, int brushWidth, int brushHeight) const {
    const glm::ivec2 map(width, height);
    const glm::ivec2 brush = glm::clamp(glm::ivec2(brushWidth, brushHeight), glm::ivec2(0), map);
    const glm::ivec2 corner = glm::ivec2(glm::floor(coordinates)) - brush / 2;
    const glm::ivec2 first = glm::max(corner, glm::ivec2(0));
    // Measured from the unclipped corner, so a brush over the edge shrinks instead of shifting:
    // corner -1 and width 3 give cells 0 and 1.
    const glm::ivec2 end = glm::min(corner + brush, map);
    std::vector<std::size_t> cells;
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            cells.push_back(Cell(x, y));
        }
    }
    return cells;
}

} // namespace vellora
