#pragma once

#include "engine/render/Image.h"
#include "engine/render/cameras/VirtualCamera.h"

#include <optional>

namespace vellora {

struct Course;

/// Roughly what the racer sees at a distance along the centre line.
engine::CameraShot ChaseShot(const Course& course, float distance);

/// A view through the gate where the course shows most character.
engine::CameraShot PostcardShot(const Course& course);

/// Draws `world` from a viewpoint, at twice the size and in more detail than a frame, and scales that down.
/// None without a GPU.
std::optional<engine::Image> Photograph(engine::World& world, const engine::CameraShot& shot, engine::PixelSize size);

} // namespace vellora
