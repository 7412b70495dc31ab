#pragma once

#include "engine/render/Image.h"

namespace vellora {

inline constexpr int FirKinds = 4;

/// Snow-laden firs side by side, each filling a triangle twice as high as wide, for Firs.glsl to light. The channels
/// are snow, how far the surface faces right, how open it is to the sky, and coverage.
engine::Image PaintFirSprites();

inline constexpr int FirClumpKinds = 2;

/// The same for clumps of three firs, which stand for them far off, where each card costs more than the pixels it
/// fills. They are painted at half the size, and each is as wide as it is high.
engine::Image PaintFirClumps();

} // namespace vellora
