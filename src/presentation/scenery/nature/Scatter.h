#pragma once

#include "engine/scene/SceneObject.h"
#include "presentation/scenery/instancing/AutoObjectDistributor.h"

namespace vellora {

/// Many copies of a few meshes, spread over the map.
struct Scatter {
    std::string Name;
    /// Each square of the map takes one of these.
    std::vector<std::shared_ptr<const engine::Mesh>> Meshes;
    /// Its shader includes Placements.glsl.
    std::shared_ptr<const engine::Material> Surface;
    /// In metres: the side of the squares that are culled and thinned as one.
    float CellSide = 128;
    /// All are drawn up to the first distance and none from the second on.
    float ThinFrom = 0;
    float ThinTo = 0;
    /// The last ones are the first to go.
    std::vector<AutoObjectDistributor::ProceduralData> Placements;
};

/// One distributor for each square that has placements.
void BuildScatter(engine::SceneObject& parent, const Scatter& scatter);

} // namespace vellora
