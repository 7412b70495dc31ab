/*
 * Keeps a time as one signed count of milliseconds and works out the sign, minutes, seconds and
 * milliseconds on demand. The parts come from the magnitude, so they are never negative and the
 * sign travels apart from them. Arithmetic runs on the unsigned bits, where overflow is defined,
 * and Wrap turns the result back.
 */
#pragma once

#include "math/F64.h"

#include <chrono>
#include <compare>
#include <cstdint>
#include <limits>
#include <string>

namespace vellora {

/// A race time in whole milliseconds; negative as a difference. Arithmetic wraps at 32 bits.
struct Racetime {
    enum class Sign { Positive, Negative };

    struct Split {
        Sign TimeSign = Sign::Positive;
        int Minutes = 0;
        int Seconds = 0;
        int Milliseconds = 0;
    };

    int32_t TotalMilliseconds = 0;

    // Defined after the class, since the type is still incomplete here and a constexpr object
    // needs a complete one.
    static const Racetime Zero;
    static const Racetime Max;

    static constexpr Racetime FromTotalMilliseconds(int32_t milliseconds) { return {milliseconds}; }
    /// Truncates by way of a single-precision float, as the times in every stored ghost did.
    static Racetime FromSeconds(F64 seconds);
    /// The time of day.
    static Racetime FromDateTime(std::chrono::system_clock::time_point dateTime);
    static constexpr Racetime FromMinutesMinutesMilliseconds(Sign sign, int minutes, int seconds, int milliseconds) {
        // 1, 23 and 456 give (60 + 23) * 1000 + 456 = 83456. Seconds above 59 and milliseconds
        // above 999 carry over.
        const Racetime time = Wrap((uint32_t(minutes) * 60 + uint32_t(seconds)) * 1000 + uint32_t(milliseconds));
        return sign == Sign::Negative ? -time : time;
    }

    constexpr void SetSplit(Sign sign, int minutes, int seconds, int milliseconds) {
        *this = FromMinutesMinutesMilliseconds(sign, minutes, seconds, milliseconds);
    }
    // A negative zero doesn't survive: SetSplit with Negative and three zeros reads back as
    // Positive.
    constexpr Split GetSplit() const { return {TimeSign(), Minutes(), Seconds(), Milliseconds()}; }

    constexpr bool IsNegative() const { return TotalMilliseconds < 0; }
    constexpr Sign TimeSign() const { return IsNegative() ? Sign::Negative : Sign::Positive; }
    /// Not limited to 59.
    constexpr int Minutes() const { return int(Magnitude() / 60000); }
    constexpr int Seconds() const { return int(Magnitude() / 1000 % 60); }
    constexpr int Milliseconds() const { return int(Magnitude() % 1000); }

    /// In units of 100 ns.
    constexpr int64_t ToTicks() const { return int64_t{TotalMilliseconds} * 10'000; }
    /// Such as "01:23:456" or "-00:05:678".
    std::string ToString() const;

    // The lowest value is its own negative, because 2147483648 wraps back to it.
    constexpr Racetime operator-() const { return Wrap(0 - Bits()); }
    constexpr Racetime operator+(Racetime other) const { return Wrap(Bits() + other.Bits()); }
    constexpr Racetime operator-(Racetime other) const { return Wrap(Bits() - other.Bits()); }
    constexpr auto operator<=>(const Racetime&) const = default;

private:
    static constexpr Racetime Wrap(uint32_t bits) { return {int32_t(bits)}; }
    constexpr uint32_t Bits() const { return uint32_t(TotalMilliseconds); }
    // The lowest value, -2147483648, gives 2147483648, which fits only because the result is
    // unsigned.
    constexpr uint32_t Magnitude() const { return IsNegative() ? 0 - Bits() : Bits(); }
};

inline constexpr Racetime Racetime::Zero{0};
inline constexpr Racetime Racetime::Max{std::numeric_limits<int32_t>::max()};

} // namespace vellora
