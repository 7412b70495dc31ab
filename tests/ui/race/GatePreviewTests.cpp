/*
 * Checks whether a gate counts as visible and, if not, on which side it lies, for a viewer looking
 * along positive y.
 */
#include "ui/race/hud/GatePreview.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

TEST(GatePreview, PointsOnlyToAGateThatIsOutOfSight) {
    using enum GateVisibility;
    // Ninety degrees means 45 to each side, so at y = 10 the view reaches from x = -10 to 10: a
    // flag at 8 is seen, one at 12 is not.
    const GatePreview::Sight downhill{{0, 0}, {0, 1}, engine::Radians(90)};
    const struct {
        const char* Name;
        engine::Vector2 Left, Right;
        GateVisibility Expected;
    } cases[] = {{"one flag in view", {8, 10}, {20, 10}, Visible},
                 {"so close that both flags are outside", {-5, 1}, {5, 1}, Visible},
                 {"to the right", {12, 10}, {20, 10}, NotVisibleRight},
                 {"to the left", {-20, 10}, {-12, 10}, NotVisibleLeft},
                 {"behind, across the line of sight", {-1, -5}, {5, -5}, NotVisibleRight},
                 {"along the line of sight", {-9, 1}, {-9, 5}, NotVisibleLeft}};
    for (const auto& gate : cases) {
        EXPECT_EQ(GatePreview::IsGateVisible(gate.Left, gate.Right, downhill), gate.Expected) << gate.Name;
    }
}

} // namespace
} // namespace vellora
