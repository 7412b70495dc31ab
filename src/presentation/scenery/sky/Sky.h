#pragma once

#include "engine/render/meshes/MeshRenderer.h"

namespace vellora {

/// Draws a mesh of directions, which its shader places around the camera, infinitely far away.
class SkyRenderer : public engine::MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    engine::Bounds GetBounds() const override { return engine::Bounds::Everywhere(); }
};

/// The dome, to which the weather gives its material. `panorama` comes from `PaintPanorama`.
SkyRenderer& BuildSky(engine::SceneObject& parent, engine::Image panorama);

} // namespace vellora
