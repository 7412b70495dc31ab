#pragma once

#include "engine/scene/SceneObject.h"

#include <span>

namespace vellora {

/// The metres that one group of spectators takes up.
inline constexpr float CrowdGroupWidth = 2.1f;

/// A cheering group of spectators at each of the points.
void BuildCrowd(engine::SceneObject& parent, std::span<const engine::Vector3> feet);

/// Begins to paint on a helper thread the picture of the spectators that every crowd in the world shares.
void PaintCrowdAhead(engine::World& world);

} // namespace vellora
