#pragma once

#include "engine/scene/SceneObject.h"

namespace vellora {

/// Gives a racing figure, which has its assembler, the effects that belong to no item: the cloud of a crash, and for
/// the player the streaks of high speed, for the ghost the switch for its trail.
void AddFigureEffects(engine::SceneObject& figure, bool isGhost);

/// The template of the line that shows the way during a rewind.
void BuildRewindTrail(engine::SceneObject& root);

/// The template of the arena's confetti and fountains, and of the graph that sets them off. The object stands where
/// the skier stops, with +Z back up the course.
void BuildCelebration(engine::SceneObject& root);

} // namespace vellora
