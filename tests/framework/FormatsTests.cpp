/*
 * Checks the text that the time, number and unit formatters give, as one table of calls and wanted
 * strings. The calls run while the table is built, and the loop then compares finished strings.
 */
#include "framework/util/Formats.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

using namespace std::chrono_literals;

TEST(Formats, ShowValuesAsTheScreensExpect) {
    // The decimal sign comes first, then the grouping sign, as "98,3 km/h" and "12.500" show.
    const engine::Culture german{',', '.'};
    // Some rows pin how digits are lost: 5099 ms is cut to 05.09 and 12.9 m to 12, but 2.5 and 3.5
    // degrees round to the even 2 and 4.
    const std::pair<std::string, const char*> cases[] = {
        {Util::RaceTimeString({65432}), "01:05.432"},
        {Util::RaceTimeString({5432}), "05.432"},
        {Util::RaceTimeString({5432}, true), "00:05.432"},
        {Util::CheckpointDiffTimeString({-1250}), "-01.250"},
        {Util::CheckpointDiffTimeString({61000}), "+01:01.000"},
        {Util::CheckpointDiffTimeString({0}), "00.000"},
        {Util::RaceTimeIngameMonospacedString({5099}), "<mspace=0.6em>05</mspace>.<mspace=0.6em>09</mspace>"},
        {Util::FormatCurrency(12500, german), "12.500"},
        {Misc::TimeString(26h + 5min), "1d 02h 05m"},
        {Misc::TimeString(-90min), "-01h 30m"},
        {Misc::TimeString(45min), "45 minutes"},
        {Misc::ShortDurationString(45min), "0h 45m"},
        {Misc::HighResolutionTimeString(5250ms), "5.250s"},
        {Misc::HighResolutionTimeString(-65s), "-01m 05s"},
        {Misc::HoursString(-49h - 59min), "-49"},
        {Misc::TimeOfDayString(33h + 5min), "9:05h"},
        {Misc::DistanceString(12.9f), "12 m"},
        {Misc::TemperatureString(2.5f), "2°C"},
        {Misc::TemperatureString(3.5f), "4°C"},
        {Misc::VelocityString(98.26f, german), "98,3 km/h"},
        {Misc::AngleString(7, german), " 7°"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

} // namespace
} // namespace vellora
