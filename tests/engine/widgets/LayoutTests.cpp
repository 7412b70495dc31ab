/*
 * Checks the rectangles that anchors, rows, columns and grids give to widgets, how text is
 * measured, wrapped and cut, and how shapes and glyphs are painted. The layout tests change a
 * widget, let a frame run and compare its rectangle as text, with y counted upwards from the
 * bottom of the screen. The last tests work below the widgets, on the paint list and on a glyph
 * atlas of their own.
 */
#include "WidgetStage.h"
#include "engine/platform/VirtualPlatform.h"
#include "engine/render/gpu/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/draw/GlyphAtlas.h"
#include "engine/widgets/draw/Painter.h"
#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/Utf8.h"

#include <fmt/core.h>

#include <algorithm>

namespace vellora::engine {
namespace {

class WidgetLayout : public WidgetStage {
protected:
    /// "left,bottom width×height" in pixels.
    std::string Place(Widget& widget) {
        // Layout changes take effect with a frame, so one runs before the rectangle is read.
        Player.Step();
        const Rect rect = widget.ScreenRect();
        return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", rect.Min.x, rect.Min.y, rect.Size().x, rect.Size().y);
    }

    Label& MakeLabel(const Widget& parent, std::string text) {
        return Make<Label>(parent, "Label", TestText).SetText(std::move(text));
    }
};

TEST_F(WidgetLayout, AnchorsFollowTheScreenShape) {
    auto& corner = Make(canvas, "Corner").SetSize(200, 100).SetAnchor(Anchor::TopRight, {-20, -40});
    auto& half = Make(canvas, "Half").SetAnchors({0.5f, 0.0f}, {1.0f, 1.0f}, 10.0f);
    // Right edge 1920 - 20 = 1900 less 200 is 1700; top edge 1080 - 40 = 1040 less 100 is 940.
    EXPECT_EQ(Place(corner), "1700,940 200x100");
    EXPECT_EQ(Place(half), "970,10 940x1060");

    dynamic_cast<VirtualPlatform&>(App.GetWorld().Use<Platform>()).Size = {960, 720};
    // The canvas now scales by 960 / 1920 = 0.5, the smaller of the two ratios, which halves sizes
    // and offsets alike.
    EXPECT_EQ(Place(corner), "850,650 100x50");
    EXPECT_EQ(Place(corner.SetScreenPosition({300, 200})), "200,150 100x50");
}

TEST_F(WidgetLayout, RowsShareSpareRoomAndFitTheirContent) {
    auto& row = Make(canvas, "Row").SetAnchor(Anchor::BottomLeft);
    row.SetLayout({.Direction = Flow::Row, .Spacing = 10, .Padding = 20.0f});
    auto& fixed = Make(row, "Fixed").SetSize(100, 60);
    auto& one = Make(row, "One").SetGrow(1).SetMinSize(90, 0);
    auto& two = Make(row, "Two").SetGrow(2).SetHeight(20);
    // One needs at least 90, so Two gets 180 by its double share: 20 + 100 + 10 + 90 + 10 + 180 +
    // 20 = 430.
    EXPECT_EQ(Place(row), "0,0 430x100");

    row.SetWidth(760);
    EXPECT_EQ(Place(one), "130,20 200x60");
    EXPECT_EQ(Place(two), "340,40 400x20");
    fixed.SetShown(false);
    // Without Fixed and its gap, 760 - 40 - 10 = 710 is split by three, and the row's content is
    // just as high as Two.
    EXPECT_EQ(Place(one), "20,20 237x20");
}

TEST_F(WidgetLayout, AShortColumnTakesRoomOnlyFromThoseThatShrink) {
    auto& column = Make(canvas, "Column").SetAnchor(Anchor::BottomLeft).SetSize(100, 300);
    column.SetLayout({.Direction = Flow::Column, .Spacing = 10});
    Make(column, "Head").SetSize(100, 50);
    auto& list = Make(column, "List").SetShrinks(true);
    Make(list, "Rows").SetHeight(120);
    auto& foot = Make(column, "Foot").SetHeight(40);
    EXPECT_EQ(Place(list), "0,120 100x120");

    column.SetHeight(200);
    // Content of 50 + 120 + 40 and two gaps of 10 needs 230, so the list gives up the missing 30.
    EXPECT_EQ(Place(list), "0,50 100x90");
    EXPECT_EQ(Place(foot), "0,0 100x40");
}

TEST_F(WidgetLayout, AGridFitsAsManyColumnsAsItCan) {
    auto& grid = Make(canvas, "Grid").SetAnchor(Anchor::BottomLeft).SetWidth(350);
    grid.SetLayout({.Direction = Flow::Grid, .Spacing = 10, .MinCellWidth = 100});
    Widget* last = nullptr;
    for (int cell = 0; cell < 5; ++cell) {
        last = &Make(grid, "Cell").SetAspectRatio(2.0f);
    }
    // Three cells of 100 with gaps take 320 of 350, and a fourth would not fit. Each gets (350 -
    // 20) / 3 = 110, is 55 high, and two rows make 120.
    EXPECT_EQ(Place(grid), "0,0 350x120");
    EXPECT_EQ(Place(*last), "120,0 110x55");
}

TEST_F(WidgetLayout, TextWrapsOrShrinksAndIsThenCut) {
    auto& column = Make(canvas, "Column").SetAnchor(Anchor::BottomLeft).SetLayout({.Direction = Flow::Column});
    auto& label = MakeLabel(column, "wide words wrap");
    const float natural = label.PreferredWidth();
    const auto heightAt = [&](float share) {
        column.SetWidth(natural * share).LayOutNow();
        return column.Size().y;
    };

    EXPECT_LT(heightAt(0.8f), 41.0f);
    EXPECT_FALSE(label.IsTruncated());
    heightAt(0.5f);
    EXPECT_TRUE(label.IsTruncated());

    label.SetWraps(true);
    EXPECT_EQ(heightAt(1.0f), 40.0f);
    EXPECT_EQ(heightAt(0.8f), 80.0f);
    // The 13 letters get a line each; the two spaces get none.
    EXPECT_EQ(heightAt(0.0f), 13 * 40.0f) << "one letter to a line";
}

TEST_F(WidgetLayout, MarkupIsReadOnlyOnRequestAndPairsAreKerned) {
    auto& label = MakeLabel(canvas, "<mspace=0.5em>1.8</mspace>");
    EXPECT_GT(label.PreferredWidth(), 400.0f);
    // Three characters of half an em, at size 40, are 3 * 20 = 60.
    EXPECT_FLOAT_EQ(label.SetMarkup(true).PreferredWidth(), 60.0f);

    const auto width = [&](const char* text) { return label.SetText(text).PreferredWidth(); };
    EXPECT_GT(width("<3 <b>"), width("<3 "));
    EXPECT_LT(width("AV"), width("A") + width("V") - 1.0f);
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aß€😀")), "aß€😀");
    // An overlong form, a surrogate, a stray continuation byte and a cut-off sequence each give
    // one replacement, not one for each byte.
    EXPECT_EQ(DecodeUtf8("\xC0\x80|\xED\xA0\x80|\x80|\xE2\x82"), U"\uFFFD|\uFFFD|\uFFFD|\uFFFD");
}

TEST_F(WidgetLayout, TextAndSmallShapesShareOneBatch) {
    canvas.SetLayout({.Direction = Flow::Grid, .Columns = 10});
    for (int index = 0; index < 50; ++index) {
        MakeLabel(Make<Button>(canvas, "Button", BoxStyle{.Fill = {}, .Radius = 8}), std::to_string(index));
    }
    Player.Step();

    PaintList list;
    GlyphAtlas atlas;
    atlas.BeginFrame();
    Painter painter(list, atlas);
    App.GetWorld().Use<WidgetSystem>().Paint(painter);
    EXPECT_EQ(list.Batches.size(), 1u);
}

TEST_F(WidgetLayout, AFullAtlasRecoversInTheNextFrame) {
    Font& font = *App.GetWorld().Use<WidgetSystem>().Fonts().Find(TestText.FontFile);
    const std::uint32_t glyph = font.GlyphOf('W').Index;
    GlyphAtlas atlas;
    atlas.BeginFrame();
    float size = 600.0f;
    // Each size needs an entry of its own, so the atlas fills up; a width of 0 means that no room
    // is left.
    while (atlas.Find(font, glyph, size, 0.0f).Width > 0) {
        ++size;
    }
    atlas.BeginFrame();
    EXPECT_GT(atlas.Find(font, glyph, size, 0.0f).Width, 0);

    // Its texture holds the solid corner and the glyph where the entry says, and nothing of the glyphs before.
    const GlyphAtlas::Entry entry = atlas.Find(font, glyph, 100.0f, 0.0f);
    const GlyphBitmap bitmap = font.Rasterize(glyph, 100.0f, 0.0f);
    const std::span<const std::byte> texels = atlas.GetTexture()->Texels();
    ASSERT_EQ(texels.size(), std::size_t{GlyphAtlas::Side} * GlyphAtlas::Side);
    const auto at = [&](int x, int y) { return std::to_integer<int>(texels[y * GlyphAtlas::Side + x]); };
    EXPECT_EQ(at(0, 0), 255);
    EXPECT_EQ(at(GlyphAtlas::SolidSide - 1, GlyphAtlas::SolidSide - 1), 255);
    int mismatches = 0;
    for (int y = 0; y < bitmap.Height; ++y) {
        for (int x = 0; x < bitmap.Width; ++x) {
            mismatches += at(entry.X + x, entry.Y + y) != bitmap.Coverage[y * bitmap.Width + x];
        }
    }
    EXPECT_EQ(mismatches, 0);
    const auto covered = [](auto first, auto last) {
        return std::count_if(first, last, [](auto value) { return value != decltype(value){0}; });
    };
    const std::vector<std::uint8_t> large = font.Rasterize(glyph, size, 0.0f).Coverage;
    // Counting the texels that are not zero finds leftovers anywhere: the sum must be the solid
    // corner plus the two glyphs drawn since the atlas was reset.
    EXPECT_EQ(covered(texels.begin(), texels.end()), GlyphAtlas::SolidSide * GlyphAtlas::SolidSide +
                                                         covered(large.begin(), large.end()) +
                                                         covered(bitmap.Coverage.begin(), bitmap.Coverage.end()));
}

} // namespace
} // namespace vellora::engine
