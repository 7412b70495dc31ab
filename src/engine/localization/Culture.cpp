/*
 * Writes numbers and dates with the separators of a culture. Numbers are first written plainly,
 * and digit groups come last, so that a group separator is never mistaken for the decimal point.
 */
#include "engine/localization/Culture.h"

#include <fmt/core.h>

#include <algorithm>

namespace vellora::engine {
namespace {

/// Separates the leading digits of a plainly written number into threes.
std::string GroupDigits(std::string number, char separator) {
    const std::size_t first = number.starts_with('-') ? 1 : 0;
    std::size_t end = std::min(number.find_first_not_of("0123456789", first), number.size());
    // Works from the right, so the positions still to come stay valid: "1234567" becomes
    // "1234,567", then "1,234,567". A sign is not counted, so "-123" stays whole.
    while (end > first + 3) {
        end -= 3;
        number.insert(end, 1, separator);
    }
    return number;
}

} // namespace

std::string Culture::FormatInteger(std::int64_t value) const {
    return GroupDigits(std::to_string(value), GroupSeparator);
}

std::string Culture::FormatFixed(double value, int decimals) const {
    std::string text = fmt::format("{:.{}f}", value, decimals);
    std::replace(text.begin(), text.end(), '.', DecimalSeparator);
    return text;
}

std::string Culture::FormatNumber(double value) const {
    // The three decimals guarantee a separator at which the stripping of zeros stops: 1200 goes
    // from "1200.000" to "1200." to "1200".
    std::string text = FormatFixed(value, 3);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == DecimalSeparator) {
        text.pop_back();
    }
    return GroupDigits(std::move(text), GroupSeparator);
}

std::string Culture::FormatShortDate(int year, int month, int day) const {
    return fmt::format("{0:02}{3}{1:02}{3}{2:04}", day, month, year, DateSeparator);
}

} // namespace vellora::engine
