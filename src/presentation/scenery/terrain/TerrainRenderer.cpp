#include "presentation/scenery/terrain/TerrainRenderer.h"

namespace vellora {
namespace {

using namespace engine;

/// In radians: about three pixels of a picture 720 high.
constexpr float Tolerance = 0.005f;

} // namespace

TerrainRenderer::Surface::Surface(const Landscape& landscape)
    : terrain(landscape),
      buffer({sizeof(TerrainVertex),
              {{0, 3, offsetof(TerrainVertex, Position)}, {4, 3, offsetof(TerrainVertex, Place)}}}) {}

DrawItem TerrainRenderer::Surface::Draw(const View& view, Region region) {
    if (const std::pair wanted{view.WorldToClip, view.LodBias}; wanted != shownView) {
        shownView = wanted;
        terrain.Triangulate(view, Tolerance / view.LodBias, mesh);
        pisteCount = static_cast<int>(mesh.PisteIndices.size());
        mesh.PisteIndices.insert(mesh.PisteIndices.end(), mesh.ValleyIndices.begin(), mesh.ValleyIndices.end());
        buffer.SetVertices(mesh.Vertices);
        buffer.SetIndices(mesh.PisteIndices);
    }
    return {.Vertices = &buffer,
            .Options = region == Region::Piste ? DrawOptions{.Count = pisteCount} : DrawOptions{.First = pisteCount}};
}

void TerrainRenderer::Collect(const View& view, DrawList& draws) {
    if (const auto material = GetMaterial()) {
        DrawItem& item = draws.emplace_back(surface->Draw(view, region));
        item.Surface = material.get();
        item.Options.Properties = &Properties;
    }
}

} // namespace vellora
