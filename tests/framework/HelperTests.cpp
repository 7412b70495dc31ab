/*
 * Tests small helpers that have little in common: list removal and splitting, wrapping, object
 * lookup, terrain painting, timelines, week numbers and copying of component settings. Many inputs
 * sit on an edge, such as an index just past the end, a time beyond one day or a brush that leaves
 * the map.
 */
#include "engine/scene/World.h"
#include "framework/BuildInformation.h"
#include "framework/scene/ComponentExtensions.h"
#include "framework/scene/ObjectUtil.h"
#include "framework/scene/PlayableExtensions.h"
#include "framework/scene/TerrainData.h"
#include "framework/util/DateTimeExtensions.h"
#include "framework/util/Global.h"
#include "framework/util/Lists.h"
#include "framework/util/Misc.h"
#include "framework/util/StringExtensions.h"

#include <gmock/gmock.h>

namespace vellora {
namespace {

using namespace testing;
using namespace std::chrono_literals;

TEST(Lists, RemoveUnorderedAlsoChecksWhatMovesIntoTheGap) {
    std::vector list{1, 2, 3, 1, 1};
    // The last element fills each gap, so the same index must be tested again: {1, 2, 3, 1, 1}
    // shrinks to {1, 2, 3, 1}, {1, 2, 3} and then {3, 2}.
    EXPECT_TRUE(Misc::RemoveUnordered(list, 1));
    EXPECT_THAT(list, ElementsAre(3, 2));
    EXPECT_FALSE(Misc::RemoveAtUnordered(list, 2));

    const std::vector tail{9};
    std::vector<int> seen;
    for (const int element : AggregateReadOnlyList(list, tail)) {
        seen.push_back(element);
    }
    EXPECT_THAT(seen, ElementsAre(3, 2, 9));
}

TEST(Lists, DeconstructGivesDefaultsForWhatIsMissing) {
    const auto [head, tail] = SequenceExtensions::Deconstruct(std::vector<int>());
    EXPECT_EQ(head, 0);
    EXPECT_THAT(tail, IsEmpty());
    const auto [first, second, rest] = SequenceExtensions::Deconstruct<2>(std::vector{4, 5, 6, 7});
    EXPECT_EQ(std::pair(first, second), std::pair(4, 5));
    EXPECT_THAT(rest, ElementsAre(6, 7));
    const auto [only, missing, nothing] = SequenceExtensions::Deconstruct<2>(std::vector<std::string>{"a"});
    EXPECT_EQ(only, "a");
    EXPECT_EQ(missing, "");
    EXPECT_THAT(nothing, IsEmpty());
}

TEST(Helpers, HandleTheirEdges) {
    EXPECT_EQ(Misc::Wrap(-1, 5), 4);
    // 30 h wraps to 6 h, a quarter of a day; the 900 ms must be dropped, or the exact comparison
    // would fail.
    EXPECT_EQ(Misc::TimeOfDay01(30h + 900ms), 0.25f);
    // 1.25 wraps to 0.25 of a curve 8 long, giving 2, where clamping would give 8.
    EXPECT_FLOAT_EQ(Misc::Evaluate01(engine::Curve::Linear({{0, 0}, {8, 8}}), 1.25f), 2);
    EXPECT_EQ(StringExtensions::NumWords("two  words"), 3);
    // Letters are counted, not bytes: the longest word takes 8 bytes in UTF-8.
    EXPECT_EQ(StringExtensions::LengthOfLongestWord("so größer"), 6);
    // Layer numbers wrap at 32, so 40 tests bit 8.
    EXPECT_TRUE(Util::Contains(engine::MaskOf(8), 40));
    EXPECT_TRUE(Util::Contains(engine::MaskOf(31), engine::LayerNames(), "unknown"));
    EXPECT_EQ(Infrastructure::Global::ColorFromHsv(150, 1, 1), (engine::Color{0, 1, 0.5f}));
    EXPECT_EQ(Infrastructure::Global::GetDirectory("a/b\\c"), "a/b");
    EXPECT_THAT(Infrastructure::Global::FormatMessage(LogCat::PHYSICS, "x"),
                MatchesRegex("[0-9]{3,}\\.[0-9]{3}\\|PHYSICS\\|x\n"));
    EXPECT_THAT(BuildInformation::VersionString(), MatchesRegex("[0-9]+(\\.[0-9]+){3}"));
}

TEST(Helpers, FindAnObjectByNameAndIndex) {
    engine::World world;
    auto& first = world.Permanent().CreateChild("end0");
    auto& third = world.Permanent().CreateChild("End2");
    // Name and number are joined and matched without regard to case; the number is 0 when left
    // out.
    EXPECT_EQ(Infrastructure::Global::GetGameObject(world, "End"), &first);
    EXPECT_EQ(Infrastructure::Global::GetGameObject(world, "End", 2), &third);
    EXPECT_EQ(Infrastructure::Global::GetGameObject(world, "End", 1), nullptr);
    EXPECT_TRUE(Infrastructure::Global::IsBatchMode(world));
}

TEST(TerrainData, ABrushOverTheEdgePaintsOnlyTheMap) {
    TerrainData terrain({100, 100}, 4, 4, 2);
    // The 3 by 3 brush sticks out of the 4 by 4 map. Cell (1, 2) goes wholly to layer 1, so its
    // share of layer 0 falls to 0, and cell (3, 1) is out of reach.
    terrain.SetTerrain({0.9f, 3.2f}, 1, 3, 3);
    terrain.SetHeight({3, 0}, 7, 1, 1);
    EXPECT_EQ(terrain.Weight(1, 2, 1), 1);
    EXPECT_EQ(terrain.Weight(1, 2, 0), 0);
    EXPECT_EQ(terrain.Weight(3, 1, 1), 0);
    EXPECT_EQ(terrain.Height(3, 0), 1);
}

TEST(Timelines, ATimeOfDayIsAShareOfTheTrack) {
    engine::World world;
    double applied = 0;
    auto track = engine::TimelineTrack::For<AutoLOD>("Day", 60, [&](AutoLOD&, double time) { applied = time; });
    track.Binding = world.Permanent().Add<AutoLOD>();
    // 30 h is 1.25 days and is not wrapped, so a track 60 long is set to 75.
    PlayableExtensions::SetTimeOfDay(&world.Permanent().Add<engine::TimelinePlayer>(std::vector{track}), "day", 30h);
    EXPECT_EQ(applied, 75);
}

TEST(DateTimeExtensions, WeeksCountFromNewYearAndTurnOnTheirFirstDay) {
    using enum DateTimeExtensions::WeekStartsOn;
    // Week 1 starts on 1 January and may be short: 2023 began on a Sunday, so with weeks from
    // Monday 24 h are left and 2 January is already week 2. The same rule takes 2012, a leap year
    // begun on a Sunday, to week 54. At the first moment of a week a full 168 h remain, not 0.
    const struct {
        engine::CivilTime Time;
        DateTimeExtensions::WeekStartsOn Start;
        int Week;
        engine::TimeSpan Left;
    } cases[] = {{{2024, 1, 1, 10}, Monday, 1, 158h}, {{2024, 1, 7, 23}, Monday, 1, 1h},
                 {{2024, 1, 6, 20}, Sunday, 1, 4h},   {{2024, 1, 7}, Sunday, 2, 168h},
                 {{2023, 1, 1}, Monday, 1, 24h},      {{2023, 1, 2}, Monday, 2, 168h},
                 {{2012, 12, 31}, Monday, 54, 168h},  {{1601, 1, 1}, Monday, 1, 168h}};
    for (const auto& [time, start, week, left] : cases) {
        SCOPED_TRACE(engine::FormatIso8601(engine::FromCivil(time)));
        EXPECT_EQ(DateTimeExtensions::WeekOfYear(engine::FromCivil(time), start), week);
        EXPECT_EQ(DateTimeExtensions::SpanUntilNextWeek(engine::FromCivil(time), start), left);
    }
}

struct Lantern : engine::Component {
    std::string Colour;
    float Range = 0;

    static constexpr std::tuple Fields{&Lantern::Colour, &Lantern::Range};
};

// Shares the fields of its base, so a refusal to copy into it can come only from its type.
struct Beacon : Lantern {};

TEST(ComponentExtensions, CopiesSettingsOnlyBetweenComponentsOfOneType) {
    engine::World world;
    auto& original = world.Permanent().CreateChild("Original").Add<Lantern>();
    original.Colour = "Amber";
    original.Range = 12;
    auto& copy = world.Permanent().CreateChild("Copy").Add<Lantern>();
    Lantern& beacon = world.Permanent().CreateChild("Beacon").Add<Beacon>();

    EXPECT_EQ(ComponentExtensions::GetCopyOf(copy, original), &copy);
    EXPECT_EQ(std::tie(copy.Colour, copy.Range), std::tie(original.Colour, original.Range));
    EXPECT_EQ(ComponentExtensions::GetCopyOf(beacon, original), nullptr);
    EXPECT_EQ(beacon.Range, 0);
}

} // namespace
} // namespace vellora
