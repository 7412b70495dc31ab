#pragma once

#include "engine/scene/Transform.h"

#include <vector>

namespace vellora {

/// A height map and the weights of the surface layers on one grid, for painting by brush.
class TerrainData {
public:
    /// `size` is the width and length in metres. The terrain starts flat and covered by layer 0.
    TerrainData(engine::Vector2 size, int mapWidth, int mapHeight, int layerCount);

    float Height(int x, int y) const { return heights.at(Cell(x, y)); }
    float Weight(int x, int y, int layer) const { return weights.at(static_cast<std::size_t>(layer)).at(Cell(x, y)); }

    /// 0 to 1 across the terrain, whose corner is the transform's origin.
    engine::Vector2 WorldToTerrainUV(const engine::Transform& terrain, engine::Vector3 worldPosition) const;
    engine::Vector2 TerrainUVToTerrain(engine::Vector2 uv) const { return uv * engine::Vector2(width, height); }
    engine::Vector2 WorldToTerrain(const engine::Transform& terrain, engine::Vector3 worldPosition) const;

    /// The brush is a block of cells around the map coordinates; what lies outside the map is left out.
    void SetHeight(engine::Vector2 coordinates, float height01, int brushWidth, int brushHeight);
    /// Throws for a layer that the terrain does not have.
    void SetTerrain(engine::Vector2 coordinates, int terrainType, int brushWidth, int brushHeight);

private:
    std::size_t Cell(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
    std::vector<std::size_t> CellsUnder(engine::Vector2 coordinates, int brushWidth, int brushHeight) const;

    engine::Vector2 size;
    int width;
    int height;
    std::vector<float> heights;
    std::vector<std::vector<float>> weights;
};

} // namespace vellora
