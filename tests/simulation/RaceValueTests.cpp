/*
 * Checks how race results are ranked by a single sort key, where lower is better, and which ways
 * of spending the ski points are valid.
 */
#include "simulation/RaceResult.h"
#include "simulation/SkiSettings.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

TEST(RaceResult, FewerMissedGatesBeatAnyTimeAndAnInvalidResultComesLast) {
    EXPECT_LT((RaceResult{Racetime::Max, 0}).GetSortKeyOrWorst(), (RaceResult{{1'000}, 1}).GetSortKeyOrWorst());
    EXPECT_LT((RaceResult{{1'000}, 1}).GetSortKeyOrWorst(), (RaceResult{{1'001}, 1}).GetSortKeyOrWorst());
    EXPECT_EQ(RaceResult::CreateInvalid().GetSortKeyOrWorst(), UINT64_MAX);
    EXPECT_EQ((RaceResult{{1'000}, -1}).GetSortKeyOr(7), 7u);
    // A negative time gives the worst key even without the check.
    EXPECT_EQ((RaceResult{{-1}, 0}).GetSortKeyUnchecked(), UINT64_MAX);
}

TEST(SkiSettings, PresetsSpendTheWholeBudgetAndNothingMayExceedIt) {
    for (int preset = 0; preset <= int(SkiSettings::Preset::ZT_EXTREMEICE); ++preset) {
        const SkiSettings settings{SkiSettings::Preset(preset)};
        EXPECT_TRUE(settings.IsValid() && settings.Sum() == SkiSettings::MaxPoints) << settings.ToString();
        EXPECT_EQ(settings.IsBeginnerSki(), preset == 0);
    }
    EXPECT_THROW(SkiSettings{SkiSettings::Preset(5)}, std::invalid_argument);
    EXPECT_FALSE(SkiSettings(40, 40, 21).IsValid());
    // The sum is only 60, so the negative value alone makes this invalid.
    EXPECT_FALSE(SkiSettings(-1, 40, 21).IsValid());
    // These add up to 2 to the power of 32, which would wrap to 0 in 32 bits and seem to fit the
    // budget.
    EXPECT_FALSE(SkiSettings(INT32_MAX, INT32_MAX, 2).IsValid());
}

} // namespace
} // namespace vellora
