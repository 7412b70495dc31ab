#pragma once

#include "engine/scene/SceneObject.h"

namespace vellora {

struct MenuStage;

/// The screen on which the player dresses the stage's skier.
void BuildCustomizationView(engine::SceneObject& root, const MenuStage& stage);

} // namespace vellora
