#pragma once

#include "engine/render/meshes/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "presentation/skier/models/Model.h"

namespace vellora {

namespace engine {
class Texture;
} // namespace engine

/// Beside each renderer of a part, which starts with the fine mesh: the plain and the coarse one, for the same bones.
struct PlainMesh : engine::Component {
    PlainMesh(std::shared_ptr<const engine::Mesh> mesh, std::shared_ptr<const engine::Mesh> coarser)
        : Shape(std::move(mesh)), Coarse(std::move(coarser)) {}

    std::shared_ptr<const engine::Mesh> Shape;
    std::shared_ptr<const engine::Mesh> Coarse;
};

/// The objects that show a model on a rig: skinned renderers with stand-ins for their bones, or renderers that are
/// labelled for the mounts of the same names. Each mesh stays in its anchor's frame, so it can also be shown alone.
/// `pattern` is the texture of the model's pattern, or null without one.
engine::Template MakePartTemplate(const Model& model, const Skeleton& skeleton,
                                  std::shared_ptr<const engine::Texture> pattern);

/// A model's pattern as a figure shows it.
std::shared_ptr<const engine::Texture> PatternTexture(engine::Image pattern);

} // namespace vellora
