#include "engine/platform/DateTime.h"

#include <fmt/core.h>

#include <algorithm>

namespace vellora::engine {
namespace {

using namespace std::chrono;

constexpr std::size_t FractionDigits = 7;

year_month_day CalendarDate(const CivilTime& civil) {
    return year(civil.Year) / month(static_cast<unsigned>(civil.Month)) / day(static_cast<unsigned>(civil.Day));
}

std::string FormatField(const CivilTime& civil, char letter, std::size_t width) {
    const auto padded = [width](int value) { return fmt::format("{:0{}}", value, width); };
    switch (letter) {
        case 'y': return padded(width <= 2 ? civil.Year % 100 : civil.Year);
        case 'M': return padded(civil.Month);
        case 'd': return padded(civil.Day);
        case 'H': return padded(civil.Hour);
        case 'h': return padded((civil.Hour + 11) % 12 + 1);
        case 'm': return padded(civil.Minute);
        case 's': return padded(civil.Second);
        case 'f': return fmt::format("{:0{}}", civil.Fraction.count(), FractionDigits).substr(0, width);
        default: return std::string(width, letter);
    }
}

class Iso8601Reader {
public:
    explicit Iso8601Reader(std::string_view source) : text(source) {}

    std::optional<DateTime> Read() {
        if (!ReadDate() || (!text.empty() && !(ReadTime() && ReadZone())) || !text.empty()) {
            return std::nullopt;
        }
        return std::clamp(FromCivil(civil) - offset, MinDateTime, MaxDateTime);
    }

private:
    bool ReadDate() {
        return Number(4, 9999, civil.Year) && Skip('-') && Number(2, 12, civil.Month) && Skip('-') &&
               Number(2, 31, civil.Day) && civil.Year > 0 && CalendarDate(civil).ok();
    }

    bool ReadTime() {
        if (!((Skip('T') || Skip(' ')) && Number(2, 23, civil.Hour) && Skip(':') && Number(2, 59, civil.Minute))) {
            return false;
        }
        return !Skip(':') || (Number(2, 59, civil.Second) && (!Skip('.') || ReadFraction()));
    }

    bool ReadFraction() {
        const std::size_t before = text.size();
        TimeSpan unit = seconds(1);
        for (int digit = 0; Number(1, 9, digit);) {
            unit /= 10;
            civil.Fraction += digit * unit;
        }
        return text.size() < before;
    }

    bool ReadZone() {
        if (text.empty() || Skip('Z')) {
            return true;
        }
        const bool isBehind = Skip('-');
        int zoneHours = 0;
        int zoneMinutes = 0;
        if (!((isBehind || Skip('+')) && Number(2, 14, zoneHours))) {
            return false;
        }
        if ((Skip(':') || !text.empty()) && !Number(2, 59, zoneMinutes)) {
            return false;
        }
        offset = (isBehind ? -1 : 1) * (hours(zoneHours) + minutes(zoneMinutes));
        return true;
    }

    bool Skip(char expected) {
        const bool found = text.starts_with(expected);
        text.remove_prefix(found ? 1 : 0);
        return found;
    }

    bool Number(std::size_t digits, int maximum, int& value) {
        if (text.size() < digits || text.substr(0, digits).find_first_not_of("0123456789") != std::string_view::npos) {
            return false;
        }
        value = std::stoi(std::string(text.substr(0, digits)));
        text.remove_prefix(digits);
        return value <= maximum;
    }

    std::string_view text;
    CivilTime civil;
    minutes offset{};
};

} // namespace

CivilTime ToCivil(DateTime time) {
    const year_month_day date(floor<days>(time));
    const hh_mm_ss clock(TimeOfDay(time));
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count()),
            clock.subseconds()};
}

DateTime FromCivil(const CivilTime& civil) {
    return sys_days(CalendarDate(civil)) + hours(civil.Hour) + minutes(civil.Minute) + seconds(civil.Second) +
           civil.Fraction;
}

DateTime DateOf(DateTime time) {
    return floor<days>(time);
}

TimeSpan TimeOfDay(DateTime time) {
    return time - DateOf(time);
}

DayOfWeek DayOfWeekOf(DateTime time) {
    return static_cast<DayOfWeek>(weekday(floor<days>(time)).c_encoding());
}

int DayOfYear(DateTime time) {
    return static_cast<int>(floor<days>(time - FromCivil({.Year = ToCivil(time).Year})).count()) + 1;
}

std::string FormatDateTime(DateTime time, std::string_view pattern) {
    const CivilTime civil = ToCivil(time);
    std::string text;
    while (!pattern.empty()) {
        const std::size_t run = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        text += FormatField(civil, pattern.front(), run);
        pattern.remove_prefix(run);
    }
    return text;
}

std::string FormatIso8601(DateTime utc) {
    return FormatDateTime(utc, "yyyy-MM-ddTHH:mm:ss.fffffffZ");
}

std::optional<DateTime> ParseIso8601(std::string_view text) {
    return Iso8601Reader(text).Read();
}

} // namespace vellora::engine
