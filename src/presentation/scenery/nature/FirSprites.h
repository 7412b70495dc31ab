#pragma once

#include "engine/render/Image.h"

namespace vellora {

inline constexpr int FirKinds = 4;
inline constexpr int FirClumpKinds = 2;

/// Snow-laden firs side by side, each filling a triangle twice as high as wide, for Firs.glsl to light; then clumps of
/// three firs, which stand for them far off, where each card costs more than the few pixels it fills. A clump fills
/// the lower half of its column, as wide as it is high. The channels are snow, how far the surface faces right, how
/// open it is to the sky, and coverage.
engine::Image PaintFirSprites();

} // namespace vellora
