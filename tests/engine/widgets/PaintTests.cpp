#include "driver/Stage.h"
#include "engine/widgets/Box.h"
#include "engine/widgets/Canvas.h"

#include <gtest/gtest.h>

namespace vellora::engine {
namespace {

constexpr Color Blue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr Color Red{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color Green{0.0f, 1.0f, 0.0f, 1.0f};

/// Boxes drawn on black, where a canvas unit is a pixel. Each part of a box has a channel of its own: the fill is
/// blue, the border red and the halo green.
class Painting : public testing::Test {
protected:
    Painting() { Place({.Fill = Color::Hex(0x000000)}).Stretch(); }

    /// With its lower left corner on that pixel's.
    Box& Place(const BoxStyle& style, Vector2 corner = Vector2(0.0f), Vector2 size = Vector2(200, 100)) {
        auto& box = canvas.Object().CreateChild("Box").Add<Box>(style);
        box.SetSize(size.x, size.y).SetAnchor(Anchor::BottomLeft, corner);
        return box;
    }

    /// How much of each channel the pixel shows, from 0 to 1.
    Color At(int x, int y) {
        if (picture.Width() == 0) {
            picture = stage.Player.Screenshot();
        }
        const Pixel pixel = picture.At(x, y);
        return {pixel.R / 255.0f, pixel.G / 255.0f, pixel.B / 255.0f, 1.0f};
    }

    test::Stage stage{{1920, 1080}, true};
    Canvas& canvas = stage.Root.CreateChild("Canvas").Add<Canvas>();
    Image picture;
};

TEST_F(Painting, FillsABoxAndItsBorderToTheEdgeAndRoundsItsCorners) {
    Place({.Fill = Blue, .Radius = 20, .BorderWidth = 4, .Border = Red}, {100, 100});
    // Along the middle row from the left: nothing, four pixels of border, then the fill.
    EXPECT_EQ(At(99, 150).R, 0.0f);
    for (int x = 100; x < 104; ++x) {
        EXPECT_EQ(At(x, 150).R, 1.0f) << x;
    }
    EXPECT_EQ(At(104, 150).B, 1.0f);
    EXPECT_EQ(At(104, 150).R, 0.0f);
    EXPECT_EQ(At(200, 199).R, 1.0f) << "the top edge";
    EXPECT_EQ(At(200, 200).R, 0.0f);

    EXPECT_EQ(At(100, 100).R, 0.0f) << "the corner is cut off";
    EXPECT_EQ(At(106, 106).R, 1.0f);
    // That pixel's centre lies a fifth of a pixel outside the arc.
    EXPECT_GT(At(105, 106).R, 0.4f);
    EXPECT_LT(At(105, 106).R, 0.9f);
    EXPECT_EQ(At(120, 120).B, 1.0f) << "the corner's fill lies inside the border";
}

TEST_F(Painting, FadesAHaloOutOverItsWidthAllRound) {
    Place({.Fill = Blue, .Radius = 20, .HaloWidth = 20, .Halo = Green}, {100, 100});
    EXPECT_EQ(At(100, 150).G, 0.0f) << "the fill covers it";
    const float strengths[] = {At(99, 150).G, At(95, 150).G, At(90, 150).G, At(85, 150).G};
    EXPECT_GT(strengths[0], 0.85f);
    for (int step = 1; step < 4; ++step) {
        EXPECT_LT(strengths[step], strengths[step - 1]) << step;
    }
    EXPECT_GT(strengths[3], 0.0f);
    EXPECT_EQ(At(79, 150).G, 0.0f) << "beyond the halo";
    // As far out from the corner's arc as from the side, so the halo is round there.
    const auto fromCorner = [this](float distance) {
        const int offset = static_cast<int>(std::floor(120.0f - (20.0f + distance) / std::sqrt(2.0f)));
        return At(offset, offset).G;
    };
    EXPECT_NEAR(fromCorner(5.0f), strengths[1], 0.08f);
    EXPECT_NEAR(fromCorner(10.0f), strengths[2], 0.08f);
    EXPECT_EQ(fromCorner(21.0f), 0.0f);
}

TEST_F(Painting, LeansASlantedBoxToTheRightAsItRises) {
    Place({.Fill = Blue, .Slant = 0.25f}, {100, 100});
    // Half a row from the top the sides lie a quarter of 49.5 pixels to the right, and at the bottom to the left.
    EXPECT_EQ(At(111, 199).B, 0.0f);
    EXPECT_EQ(At(113, 199).B, 1.0f);
    EXPECT_EQ(At(311, 199).B, 1.0f);
    EXPECT_EQ(At(313, 199).B, 0.0f);
    EXPECT_EQ(At(88, 100).B, 1.0f);
    EXPECT_EQ(At(86, 100).B, 0.0f);
    EXPECT_EQ(At(150, 200).B, 0.0f);
}

TEST_F(Painting, DrawsAnArcAlongItsSweepOnly) {
    Place({.Fill = Blue}, {100, 100}, {100, 100}).SetArc({.Start = 0, .Sweep = 90, .Thickness = 10});
    // The circle's centre is (150, 150) and the band runs from 40 to 50 pixels out, clockwise from the top.
    EXPECT_EQ(At(150 + 31, 150 + 31).B, 1.0f) << "halfway along";
    EXPECT_EQ(At(151, 195).B, 1.0f) << "at the start";
    EXPECT_EQ(At(195, 151).B, 1.0f) << "at the end";
    EXPECT_EQ(At(148, 195).B, 0.0f) << "before the start";
    EXPECT_EQ(At(195, 148).B, 0.0f) << "after the end";
    EXPECT_EQ(At(104, 150).B, 0.0f) << "across the circle";
    EXPECT_EQ(At(150 + 27, 150 + 27).B, 0.0f) << "inside the band";
    EXPECT_EQ(At(150 + 36, 150 + 36).B, 0.0f) << "outside the band";
}

} // namespace
} // namespace vellora::engine
