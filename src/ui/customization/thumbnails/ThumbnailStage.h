#pragma once

#include "engine/scene/SceneObject.h"

namespace vellora {

/// Makes the object the studio in which items are photographed, and provides its `IThumbnailGenerator` to the world.
/// Call it from the template of a permanent object.
void BuildThumbnailStage(engine::SceneObject& root);

} // namespace vellora
