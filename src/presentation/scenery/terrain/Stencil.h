#pragma once

#include "presentation/scenery/paint/Field.h"

namespace vellora {

/// Marks on a grid of texels, from 0 to 1. Where marks overlap, the stronger counts.
class Stencil {
public:
    explicit Stencil(engine::PixelSize size) : marks(size.Width, size.Height) {}

    /// The corners are in texels, whose middles lie at whole coordinates. Edges are soft, so that a sliver thinner
    /// than a texel still leaves an even, faint line.
    void FillTriangle(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, float strength);
    /// A soft round dab.
    void Dab(engine::Vector2 center, engine::Vector2 radii, float strength);

    float At(int x, int y) const { return static_cast<float>(marks.At(x, y)) / 255; }

private:
    template <typename Function>
    void Mark(engine::Vector2 min, engine::Vector2 max, const Function& strengthAt);

    Field<std::uint8_t> marks;
};

} // namespace vellora
