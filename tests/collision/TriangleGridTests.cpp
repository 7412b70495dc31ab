/*
 * Pins down three collision helpers by exact expected results: the triangle grid, the ray against
 * a single triangle, and the box tests. The grid is queried by area and by ray, then rebuilt from
 * its own bytes, once intact and then with single values damaged or the end cut off. The expected
 * numbers depend on the one small grid that both grid tests share, so a change to its triangles
 * shifts cells, counts and byte offsets alike.
 */
#include "Sandbox.h"
#include "base/LittleEndian.h"

#include <gmock/gmock.h>

namespace vellora::rigid {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

/// 12 m by 7 m, so three cells by two: triangle 0 lies in cell 0, and triangle 1 across cells 1, 2, 4 and 5.
TriangleGrid SmallGrid() {
    // Cells count by bounds, not by exact shape: the slanted edge of triangle 1 is at x = 10.3
    // where z reaches 5, so the triangle itself misses cell 4.
    return {{Fixed(0, 0, 0), Fixed(1, 0, 0), Fixed(0, 0, 1), Fixed(6, 0, 0), Fixed(12, 0, 0), Fixed(12, 0, 7)},
            {{0, 1, 2}, {3, 4, 5}}};
}

// Both corners lie at height 100 while the triangles lie at 0, so a query that looked at height
// would find nothing.
Aabb Area(double x0, double z0, double x1, double z1) {
    return {Fixed(x0, 100, z0), Fixed(x1, 100, z1)};
}

TEST(TriangleGrid, OffersWholeCellsRowByRow) {
    const TriangleGrid grid = SmallGrid();
    EXPECT_THAT(grid.GetNodesIntersectingAABox(Area(-99, -99, 99, 99)), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_THAT(grid.GetNodesIntersectingAABox(Area(-9, 0, -6, 1)), IsEmpty());
    EXPECT_THAT(grid.GetNodesIntersectingAABox(Area(-4, 0, -1, 1)), ElementsAre(0)) << "truncated, not floored";
    // As a float this is 5, the start of the second cell.
    EXPECT_THAT(grid.GetNodesIntersectingAABox(Area(4.99999999, 1, 4.99999999, 1)), ElementsAre(1)) << "by a float";

    std::vector<int> triangles;
    // The ray runs from x = 11 to x = 3, through cells 2, 1 and 0. The result still follows cell
    // order, and triangle 1 comes twice because two of those cells list it.
    EXPECT_EQ(grid.GetTrianglesIntersectingRay(triangles, Fixed(11, 0, 1), Fixed(-8, 0, 0)), 3);
    EXPECT_THAT(triangles, ElementsAre(0, 1, 1));
}

TEST(TriangleGrid, RefusesDamagedBytes) {
    const TriangleGrid grid = SmallGrid();
    const Bytes sound = grid.GetBytes();
    EXPECT_EQ(TriangleGrid(grid.GetLayout(), sound).GetBytes(), sound);

    // Each block is a four-byte count and its entries: 6 vertices of 24 bytes, 5 triangle numbers
    // in cell order, 7 offsets for 6 cells, 6 vertex indices.
    constexpr size_t Content = 4 + 6 * 24;
    constexpr size_t Offsets = Content + 4 + 5 * 4;
    constexpr size_t Indices = Offsets + 4 + 7 * 4;
    ASSERT_EQ(sound.size(), Indices + 4 + 6 * 4);
    // Besides impossible counts, these are numbers out of range, such as triangle 2 of two, and an
    // offset of 0 that follows a 1.
    const std::pair<size_t, int32_t> damages[] = {
        {0, -1},           {0, INT32_MAX},    {Content, 1 << 30}, {Content + 4, 2},
        {Content + 4, -1}, {Offsets + 4, -1}, {Offsets + 28, 6},  {Offsets + 12, 0},
        {Indices, 9},      {Indices + 4, 6},  {Indices + 24, -1},
    };
    for (const auto& [offset, value] : damages) {
        Bytes bytes = sound;
        std::copy_n(ToLittleEndian(value).begin(), 4, bytes.data() + offset);
        EXPECT_THROW(TriangleGrid(grid.GetLayout(), bytes), FormatError) << offset << " " << value;
    }
    for (size_t size = 0; size < sound.size(); ++size) {
        EXPECT_THROW(TriangleGrid(grid.GetLayout(), ByteView(sound).first(size)), FormatError) << size;
    }

    TriangleGrid::Layout layout = grid.GetLayout();
    // Now 27 cells share 7 offsets, and the extra cells add nothing to the 5 entries.
    layout.ZCount = 9;
    std::vector<int> triangles;
    EXPECT_EQ(TriangleGrid(layout, sound).GetTrianglesIntersectingtAABox(triangles, Area(0, 0, 99, 99)), 5);
    // The product, 4294836225, does not fit a signed 32-bit integer.
    layout.XCount = layout.ZCount = 65535;
    EXPECT_THROW(TriangleGrid(layout, sound), FormatError);
}

TEST(RaycastTriangle, NeedsEndsOnBothSidesAndForgivesTheEdges) {
    const Triangle triangle{Fixed(0, 0, 0), Fixed(1, 0, 0), Fixed(0, 0, 1)};
    const struct {
        const char* Name;
        Ray Cast;
        bool Hits;
    } cases[] = {
        {"from the front", {Fixed(0.2, 1, 0.2), Fixed(0, -4, 0), true}, true},
        {"from the back", {Fixed(0.2, -1, 0.2), Fixed(0, 4, 0), false}, true},
        {"skipping the back", {Fixed(0.2, -1, 0.2), Fixed(0, 4, 0), true}, false},
        {"ending on it", {Fixed(0.2, 1, 0.2), Fixed(0, -1, 0)}, false},
        {"starting on it", {Fixed(0.2, 0, 0.2), Fixed(0, -1, 0)}, false},
        {"without length", {Fixed(0.2, 1, 0.2), {}}, false},
        {"a hair outside", {Fixed(-0.00019, 1, 0.2), Fixed(0, -4, 0)}, true},
        {"two hairs outside", {Fixed(-0.00021, 1, 0.2), Fixed(0, -4, 0)}, false},
    };
    for (const auto& [name, ray, hits] : cases) {
        // Both hits lie a quarter along: 1 of 4 m. The normal comes from the winding, so it is the
        // same from either side.
        EXPECT_EQ(RaycastTriangle(triangle, ray),
                  hits ? std::optional(RayHit{DMath::QUARTER, DVector3::Down}) : std::nullopt)
            << name;
    }
}

TEST(Aabb, TouchingCountsAndOnlyASegmentEnds) {
    const Aabb box{Fixed(0, 0, 0), Fixed(2, 2, 2)};
    EXPECT_EQ(box.Contains(box.Moved(Fixed(2, 0, 0))), Aabb::ContainmentType::Intersects);
    EXPECT_EQ(box.Contains(box.Moved(Fixed(0, 0, 2.001))), Aabb::ContainmentType::Disjoint);
    EXPECT_EQ(box.Contains(box), Aabb::ContainmentType::Contains);

    EXPECT_TRUE(box.RayIntersect(Fixed(5, 1, 1), Fixed(-1, 0, 0)));
    EXPECT_FALSE(box.SegmentIntersect(Fixed(5, 1, 1), Fixed(-1, 0, 0)));
    EXPECT_TRUE(box.SegmentIntersect(Fixed(5, 1, 1), Fixed(-3, 0, 0)));
    EXPECT_FALSE(box.RayIntersect(Fixed(5, 1, 1), Fixed(1, 0, 0)));
    // The ray would enter the box, at height 1.998 where x = 2, but so slight a slope is ignored
    // and the start lies above the top.
    EXPECT_FALSE(box.RayIntersect(Fixed(5, 2.001, 1), Fixed(-1, -0.001, 0))) << "counts as parallel";
}

} // namespace
} // namespace vellora::rigid
