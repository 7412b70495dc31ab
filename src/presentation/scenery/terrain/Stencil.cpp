/*
 * Paints soft shapes into a grid of bytes. Each shape gives Mark a bounding box and a function for
 * the strength at a texel, and Mark keeps the larger of old and new, so the order of painting
 * doesn't matter.
 */
#include "presentation/scenery/terrain/Stencil.h"

#include <cmath>

namespace vellora {

using namespace engine;

// The function must stay within 0 to 1 to fit a byte; 0.5 is stored as 127. A box wholly off the
// grid leaves the loops empty.
template <typename Function>
void Stencil::Mark(Vector2 min, Vector2 max, const Function& strengthAt) {
    const glm::ivec2 first = glm::max(glm::ivec2(glm::floor(min)), 0);
    const glm::ivec2 last = glm::min(glm::ivec2(glm::ceil(max)), glm::ivec2(marks.Width(), marks.Height()) - 1);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            std::uint8_t& mark = marks.At(x, y);
            mark = std::max(mark, static_cast<std::uint8_t>(255 * strengthAt(Vector2(x, y))));
        }
    }
}

void Stencil::FillTriangle(Vector2 a, Vector2 b, Vector2 c, float strength) {
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (!(std::abs(area) > 1e-5f)) {
        return;
    }
    // Each gives the distance inside one side.
    const auto side = [area](Vector2 from, Vector2 to) {
        // The sign of the area turns the normal inward for either winding.
        const Vector2 inward = glm::normalize(Vector2(from.y - to.y, to.x - from.x)) * glm::sign(area);
        return Vector3(inward, -glm::dot(inward, from));
    };
    const glm::mat3 sides(side(a, b), side(b, c), side(c, a));
    Mark(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)), [&](Vector2 texel) {
        const Vector3 inside = Vector3(texel, 1) * sides;
        // A texel right on a side gets 0.85 of the strength, and one 0.85 texels outside gets
        // none.
        return strength * Clamp01(std::min({inside.x, inside.y, inside.z}) + 0.85f);
    });
}

void Stencil::Dab(Vector2 center, Vector2 radii, float strength) {
    Mark(center - radii, center + radii,
         [&](Vector2 texel) { return strength * SmoothStep(1 - glm::length((texel - center) / radii)); });
}

} // namespace vellora
