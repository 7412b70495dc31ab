#pragma once

#include <cstdint>
#include <string>

namespace vellora::engine {

enum class Weekday { Sunday, Monday };

/// How numbers and dates are written. The default is British English.
struct Culture {
    char DecimalSeparator = '.';
    char GroupSeparator = ',';
    char DateSeparator = '/';
    Weekday FirstDayOfWeek = Weekday::Monday;

    /// With digit groups: "1,234,567".
    std::string FormatInteger(std::int64_t value) const;

    /// With exactly `decimals` decimals and no digit groups.
    std::string FormatFixed(double value, int decimals) const;

    /// With digit groups and up to three decimals, as many as the value needs: "1,200", "2.5".
    std::string FormatNumber(double value) const;

    /// Day, month and year: "05/03/2024".
    std::string FormatShortDate(int year, int month, int day) const;
};

} // namespace vellora::engine
