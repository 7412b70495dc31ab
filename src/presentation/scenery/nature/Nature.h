#pragma once

#include "engine/scene/SceneObject.h"
#include "presentation/scenery/terrain/GroundMaps.h"

namespace vellora {

/// The course's own trees and more beyond its shoulders, with their shadows. None stands at one of `clearings`.
void PlantFirs(engine::SceneObject& parent, const Landscape& landscape, GroundMaps& maps,
               std::span<const CoursePose> clearings);

/// The same for its boulders.
void StrewRocks(engine::SceneObject& parent, const Landscape& landscape, GroundMaps& maps,
                std::span<const CoursePose> clearings);

/// Begins to paint on a helper thread the picture of the trees that every forest in the world shares.
void PaintFirsAhead(engine::World& world);

} // namespace vellora
