#pragma once

#include "engine/scene/SceneObject.h"

namespace vellora {

/// Adds every screen of the account machine, and the pop-up that asks for an update.
void BuildAccountScreens(engine::SceneObject& root);

} // namespace vellora
