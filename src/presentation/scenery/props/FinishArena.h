#pragma once

#include "presentation/scenery/props/PropKit.h"

namespace vellora {

/// The gantry over the finish line, and the hoardings, terraces and flags around the run-out. Gives the places of the
/// groups of spectators on the terraces.
std::vector<engine::Vector3> BuildFinishArena(engine::SceneObject& parent, const PropKit& kit);

/// Fenced banks beyond the shoulders, at the start, the checkpoints and the jumps. Gives their spectators' places.
std::vector<engine::Vector3> BuildViewingBanks(engine::SceneObject& parent, const PropKit& kit);

} // namespace vellora
