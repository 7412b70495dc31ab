#pragma once

#include "engine/scene/SceneObject.h"

namespace vellora {

class SkierFinishAnimation;

enum class FigureTrail { Off, On };

/// Makes the object a skier who stands on it, faces +Z, wears the player's outfit and idles: it gets a `SkierAssembler`
/// with the default parts, a `CustomizationSetter`, a `CustomizationAnimatorOverrideReferencer` and a shadow. Call it
/// from a template, in a world for which `RegisterSkierAssets` was called.
void BuildSkierFigure(engine::SceneObject& root, FigureTrail trail = FigureTrail::Off);

/// Gives a figure the poses of the finish arena in place of its idling.
SkierFinishAnimation& AddFinishPoses(engine::SceneObject& figure);

} // namespace vellora
