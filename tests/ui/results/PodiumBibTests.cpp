/*
 * Checks that DistinctBibs gives different known racers different numbers, moving on to the next
 * free one where two would clash.
 */
#include "ui/results/leaderboard/LeaderboardSkiers.h"

#include <gtest/gtest.h>

namespace vellora::test {
namespace {

// With these ids: racer-44 wears 1, racer-77, racer-98 and racer-502 wear 50, racer-109 98, racer-288 and racer-369 99.
TEST(PodiumBibs, RacersSideBySideNeverShareANumberAndThePlayerKeepsHis) {
    using Ids = std::vector<std::string>;
    // The player's number counts as taken even for racers listed earlier, so racer-77 moves from
    // 50 to 51 although it comes first. The count passes from 99 to 1, because 0 is the blank bib.
    const std::tuple<const char*, Ids, std::string, std::vector<int>> cases[] = {
        {"each his own", {"racer-77", "racer-44", "racer-109"}, "", {50, 1, 98}},
        {"the later takes the next free one", {"racer-77", "racer-98", "racer-502"}, "", {50, 51, 52}},
        {"the player keeps his below another", {"racer-77", "racer-98"}, "racer-98", {51, 50}},
        {"after 99 comes 1", {"racer-288", "racer-369", "racer-44"}, "", {99, 1, 2}},
        {"one racer twice", {"racer-77", "racer-77"}, "", {50, 50}},
        {"unknown racers wear blank bibs", {"", "racer-44", ""}, "", {0, 1, 0}},
    };
    for (const auto& [what, ids, own, bibs] : cases) {
        EXPECT_EQ(DistinctBibs(ids, own), bibs) << what;
    }
}

} // namespace
} // namespace vellora::test
