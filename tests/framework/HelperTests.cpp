#include "engine/scene/World.h"
#include "framework/BuildInformation.h"
#include "framework/scene/ObjectUtil.h"
#include "framework/scene/PlayableExtensions.h"
#include "framework/scene/TerrainData.h"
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

TEST(Helpers, HandleTheirEdges) {
    EXPECT_EQ(Misc::Wrap(-1, 5), 4);
    EXPECT_EQ(Misc::TimeOfDay01(30h + 900ms), 0.25f);
    EXPECT_FLOAT_EQ(Misc::Evaluate01(engine::Curve::Linear({{0, 0}, {8, 8}}), 1.25f), 2);
    EXPECT_EQ(StringExtensions::NumWords("two  words"), 3);
    EXPECT_EQ(StringExtensions::LengthOfLongestWord("so größer"), 6);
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
    EXPECT_EQ(Infrastructure::Global::GetGameObject(world, "End"), &first);
    EXPECT_EQ(Infrastructure::Global::GetGameObject(world, "End", 2), &third);
    EXPECT_EQ(Infrastructure::Global::GetGameObject(world, "End", 1), nullptr);
}

TEST(TerrainData, ABrushOverTheEdgePaintsOnlyTheMap) {
    TerrainData terrain({100, 100}, 4, 4, 2);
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
    PlayableExtensions::SetTimeOfDay(&world.Permanent().Add<engine::TimelinePlayer>(std::vector{track}), "day", 30h);
    EXPECT_EQ(applied, 75);
}

} // namespace
} // namespace vellora
