/*
 * Checks two rules for race results: who wins, and how far the medal bar is filled and which time
 * has to be beaten next. Both tests run tables of results through the code without a stage.
 */
#include "ui/results/finish/ResultWidgets.h"
#include "ui/results/finish/Trophies.h"

#include <gtest/gtest.h>

namespace vellora::test {
namespace {

TEST(RaceOutcome, GatesComeBeforeTimeAndATieIsAVictory) {
    using enum RaceResultType;
    const std::tuple<RaceResult, RaceResult, RaceResultType> cases[] = {
        {{{62'000}, 0}, {{58'000}, 1}, Victory},
        {{{58'000}, 1}, {{62'000}, 0}, Defeat},
        {{{60'000}, 2}, {{60'000}, 2}, Victory},
        {{{60'001}, 0}, {{60'000}, 0}, Defeat},
        {{{60'000}, 0}, RaceResult::CreateInvalid(), NoOpponent}};
    for (const auto& [player, ghost, outcome] : cases) {
        EXPECT_EQ(OutcomeOf(player, ghost), outcome) << player.Time.ToString() << " to " << ghost.Time.ToString();
    }
}

TEST(MedalBar, FollowsTheBestTimeFromNoMedalToGold) {
    Trophies bar;
    bar.bronzeTime = {70'000};
    bar.silverTime = {64'000};
    bar.goldTime = {60'000};
    bar.worstTimeOffset = {10'000};
    // The bar starts at bronze plus the offset, 80'000, and is full at gold: 65'000 gives 15'000 /
    // 20'000 = 0.75, and 55'000 is held at 1. Reaching silver exactly counts, so gold is next.
    const std::tuple<Racetime, float, std::optional<Racetime>> cases[] = {{bar.bestTime, 0.0f, bar.bronzeTime},
                                                                          {{65'000}, 0.75f, bar.silverTime},
                                                                          {{64'000}, 0.8f, bar.goldTime},
                                                                          {{55'000}, 1.0f, std::nullopt}};
    for (const auto& [best, progress, next] : cases) {
        bar.bestTime = best;
        EXPECT_FLOAT_EQ(bar.MapTimeToProgress(best), progress);
        EXPECT_EQ(bar.GetNextTimeToBeat(), next);
    }
    // Gold at the bar's start leaves a span of zero, for which the progress must be 0 rather than
    // the result of a division.
    bar.goldTime = bar.worstSeconds();
    EXPECT_EQ(bar.MapTimeToProgress({1}), 0.0f);
}

} // namespace
} // namespace vellora::test
