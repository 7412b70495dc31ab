#pragma once

#include "engine/render/gpu/Material.h"

namespace vellora::engine {

/// Lit by the sun and the sky: `color` times the vertex colour times the texture, with a highlight of `gloss` (0..1).
std::shared_ptr<Material> LitMaterial(Color color = {}, float gloss = 0.0f,
                                      std::shared_ptr<const Texture> texture = {});

/// Plain and lit, moved out along its normals by about half a pixel, so that a pole or a mast thinner than a pixel far
/// off stays whole instead of breaking up into dots.
std::shared_ptr<Material> ThinLitMaterial(Color color = {});

/// The same product as `LitMaterial` without light.
std::shared_ptr<Material> UnlitMaterial(Color color = {}, RenderState state = {},
                                        std::shared_ptr<const Texture> texture = {});

} // namespace vellora::engine
