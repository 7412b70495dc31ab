#pragma once

#include "engine/scene/SceneObject.h"
#include "ghost/SkierBodyType.h"

namespace vellora {

/// A skeleton that plays the menu's idle, with its foot grounding, ragdoll and close-up helpers. Its origin is on the
/// snow between the feet.
///
/// Every bone is a mount of its own name ("Head", "Foot.L", "Pole.R"). "Track.L" and "Track.R" are under the middle of
/// each ski, and "Ground" is the origin. Everything hangs on the child "Rotation Point", which menus may turn.
void BuildSkierRig(engine::SceneObject& root, SkierBodyType bodyType);

} // namespace vellora
