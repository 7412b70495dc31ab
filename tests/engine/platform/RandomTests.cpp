/*
 * Checks that a seeded generator keeps to a half-open range and spreads evenly, and that GUIDs
 * differ, carry the version 4 marks and survive their text form.
 */
#include "engine/platform/Guid.h"
#include "engine/platform/Random.h"

#include <gmock/gmock.h>

#include <map>

namespace vellora::engine {
namespace {

using namespace testing;

TEST(Random, CoversItsRangeEvenly) {
    Random random(7);
    std::map<int, int> counts;
    for (int draw = 0; draw < 3000; ++draw) {
        ++counts[random.Range(-1, 2)];
    }
    // 3000 draws over three values expect 1000 each, and the fixed seed makes the outcome
    // repeatable.
    const auto aThird = AllOf(Gt(900), Lt(1100));
    EXPECT_THAT(counts, ElementsAre(Pair(-1, aThird), Pair(0, aThird), Pair(1, aThird)));
    EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(Guid, IsRandomAndSurvivesItsText) {
    const Guid guid = Guid::New();
    EXPECT_NE(guid, Guid::New());
    EXPECT_THAT(guid.ToString(), MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_EQ(Guid::Parse(guid.ToString()), guid);
    // The right length, but digits where the hyphens belong.
    EXPECT_FALSE(Guid::Parse(std::string(36, '0')));
    EXPECT_FALSE(Guid::Parse(std::string(32, 'g')));
}

} // namespace
} // namespace vellora::engine
