#pragma once

#include "engine/scene/SceneObject.h"
#include "presentation/scenery/terrain/GroundMaps.h"
#include "presentation/scenery/terrain/TerrainRenderer.h"

namespace vellora {

/// The piste and its shoulders for rays, on the layer `SceneLayer::Ground`.
void BuildGroundCollider(engine::SceneObject& parent, const Course& course);

/// The snow that is seen, as the children "Piste" and "Valley", which the weather gives their materials. It has no
/// light and shade until it is given the maps'.
std::vector<engine::Ref<TerrainRenderer>> BuildGround(engine::SceneObject& parent,
                                                      std::shared_ptr<TerrainRenderer::Surface> surface);

/// Gives the ground what `GroundMaps::Publish` set, once everything has cast its shadow on the maps.
void SetGroundMaps(std::span<const engine::Ref<TerrainRenderer>> ground, const engine::PropertyBlock& published);

/// Begins to paint on helper threads the tiles of snow and rock that every ground in the world shares.
void PaintGroundAhead(engine::World& world);

} // namespace vellora
