#pragma once

#include "engine/scene/SceneObject.h"
#include "presentation/scenery/terrain/GroundMaps.h"
#include "presentation/scenery/terrain/TerrainRenderer.h"

namespace vellora {

/// The piste and its shoulders for rays, on the layer `SceneLayer::Ground`.
void BuildGroundCollider(engine::SceneObject& parent, const Course& course);

/// The snow that is seen, as the children "Piste" and "Valley", which the weather gives their materials.
void BuildGround(engine::SceneObject& parent, std::shared_ptr<TerrainRenderer::Surface> surface,
                 const GroundMaps& maps);

} // namespace vellora
