/*
 * Checks which ghosts are offered to a player, given the best result so far. Runs are filtered by
 * track and weather and ranked from slow to fast; the harder choice is the slowest that beats the
 * best result, and the weaker is drawn from the places below it.
 */
#include "engine/platform/Random.h"
#include "ui/menus/opponents/ChallengerChoice.h"

#include <gtest/gtest.h>

#include <set>

namespace vellora {
namespace {

RaceResult Seconds(int seconds, int missedGates = 0) {
    return {Racetime::FromSeconds(F64::FromInt(seconds)), missedGates};
}

TEST(ChallengerChoice, TheHarderJustBeatsTheBestAndTheWeakerLiesTwoOrThreeBelow) {
    GhostChallengerContainer container;
    // Named by their places from the slow end; a missed gate outweighs any time.
    const std::pair<const char*, RaceResult> runs[] = {{"3", Seconds(70)},    {"5", Seconds(60)}, {"1", Seconds(90)},
                                                       {"0", Seconds(50, 1)}, {"4", Seconds(65)}, {"2", Seconds(80)}};
    for (const auto& [place, result] : runs) {
        container.GhostChallengers.push_back({{.Track = "Alp", .Weather = Weather::SUN, .Result = result}, place});
    }
    // Both one-second runs would be the fastest of all, so one of them would turn up as the harder
    // choice for a best of 55 if weather or track were ignored.
    container.GhostChallengers.push_back({{.Track = "Alp", .Weather = Weather::ICE, .Result = Seconds(1)}, "icy"});
    container.GhostChallengers.push_back({{.Track = "Tal", .Weather = Weather::SUN, .Result = Seconds(1)}, "other"});
    const GhostChallengerContainer* containers[] = {&container};
    const ChallengerList candidates = FindChallengers(containers, "Alp", Weather::SUN);

    struct Case {
        RaceResult Best;
        std::string Harder;
        std::set<std::string> Weaker;
    };
    // A best of 70 picks 4, as an equal time does not beat it, and then 2 or 1. For 95 the weaker
    // places would be -1 and -2, so 0 is taken. Nobody beats 55, so the fastest has to do; with no
    // result yet the slowest is offered alone.
    const Case cases[] = {{{}, "0", {"none"}},
                          {Seconds(95), "1", {"0"}},
                          {Seconds(85), "2", {"0"}},
                          {Seconds(70), "4", {"1", "2"}},
                          {Seconds(55), "5", {"2", "3"}}};
    engine::Random random;
    for (const Case& expected : cases) {
        std::set<std::string> weaker;
        // The set has to match exactly, so both possible places must turn up within fifty draws
        // and no third.
        for (int draw = 0; draw < 50; ++draw) {
            const ChallengerChoice choice = ChooseChallengers(candidates, expected.Best, random);
            ASSERT_EQ(choice.Harder->GhostData, expected.Harder);
            weaker.insert(choice.Weaker ? choice.Weaker->GhostData : "none");
        }
        EXPECT_EQ(weaker, expected.Weaker) << expected.Harder;
    }
    EXPECT_EQ(ChooseChallengers({}, Seconds(60), random).Harder, nullptr);
}

} // namespace
} // namespace vellora
