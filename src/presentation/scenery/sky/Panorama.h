#pragma once

#include "engine/render/Image.h"

namespace vellora {

/// The degrees above the horizon of a panorama's lowest and highest rows.
inline constexpr float PanoramaBottom = -17;
inline constexpr float PanoramaTop = 28;

/// The far ranges and the clouds all the way round, premultiplied, with the open sky left clear. It begins at +Z and
/// turns right. `sun` is the unit vector towards the sun.
engine::Image PaintPanorama(std::uint32_t seed, engine::Vector3 sun, engine::Color haze);

} // namespace vellora
