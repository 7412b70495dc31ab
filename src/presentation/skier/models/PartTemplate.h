#pragma once

#include "engine/scene/SceneObject.h"
#include "presentation/skier/models/Model.h"

namespace vellora {

/// The objects that show a model on a rig: skinned renderers with stand-ins for their bones, or renderers that are
/// labelled for the mounts of the same names. Each mesh stays in its anchor's frame, so it can also be shown alone.
engine::Template MakePartTemplate(const Model& model, const Skeleton& skeleton);

} // namespace vellora
