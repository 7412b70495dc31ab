#pragma once

#include "engine/render/cameras/VirtualCamera.h"

namespace vellora {

struct Course;

/// A new object on the snow of the finish arena, `metresBeyond` the spot where a skier stops. Its +Z points back up the
/// course.
engine::SceneObject& ArenaSpot(engine::SceneObject& parent, std::string name, const Course& course,
                               float metresBeyond = 0.0f);

/// A camera that outranks those of the finish and the menu, with `eye` and `target` in the spot's space. It widens on
/// narrow screens as the canvas does, so that what it shows keeps its place beside the cards.
engine::VirtualCamera& ArenaCamera(engine::SceneObject& spot, engine::Vector3 eye, engine::Vector3 target);

} // namespace vellora
