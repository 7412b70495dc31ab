#pragma once

#include "presentation/scenery/props/PropKit.h"

namespace vellora {

void BuildNets(engine::SceneObject& parent, const PropKit& kit);

/// The arches over the checkpoints before the finish.
void BuildCheckpointArches(engine::SceneObject& parent, const PropKit& kit);

/// Gives the face of each board, alone on its object. It shows the texture "_BaseMap", about 3.6 times as wide as high.
std::vector<engine::Ref<engine::MeshRenderer>> BuildAdvertBoards(engine::SceneObject& parent, const PropKit& kit);

} // namespace vellora
