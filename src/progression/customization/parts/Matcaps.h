#pragma once

#include "engine/render/Image.h"

namespace vellora {

/// The sheen "chrome", "mirror" or "pearl" as a ball seen from the front; throws for any other name. Its colours
/// multiply the surface's, and what its alpha lacks of 1 is added as white, so plain white changes nothing.
engine::Image PaintMatcap(std::string_view name);

} // namespace vellora
