#pragma once

#include "engine/scene/SceneObject.h"
#include "presentation/scenery/terrain/GroundMaps.h"

namespace vellora {

/// The course's own trees and more beyond its shoulders, with their shadows.
void PlantFirs(engine::SceneObject& parent, const Landscape& landscape, GroundMaps& maps);

/// The same for its boulders.
void StrewRocks(engine::SceneObject& parent, const Landscape& landscape, GroundMaps& maps);

} // namespace vellora
