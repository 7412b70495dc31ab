#pragma once

#include "math/Fixed64.h"
#include "math/SaturatingCast.h"

#include <compare>
#include <string>

namespace vellora {

/// Mixed arithmetic takes an int and nothing else, so that `x * 0.5f` is an error instead of `x * 0`.
template <typename T>
concept PlainInt = std::same_as<T, int>;

namespace detail {

/// The raw value of a number already scaled by 2^32. Defined ahead of F64, whose constant expressions Clang evaluates
/// only with a definition that it has seen.
template <std::floating_point Real>
constexpr int64_t RawOfScaled(Real scaled) {
    return scaled == std::numeric_limits<Real>::infinity() ? INT64_MIN : SaturatingCast<int64_t>(scaled);
}

} // namespace detail

/// A Q16.16 number, which an F64 can be made from and compared with.
struct F32 {
    int32_t Raw = 0;
};

/// The number type of everything that a ghost must replay: signed Q32.32, with the same bits on every device.
///
/// Sums and products wrap. A product rounds toward minus infinity, so `-(a * b)` is not `-a * b` and `(a * b) * c` is
/// not `a * (b * c)`. A quotient truncates toward zero and is MaxValue on overflow or for a zero divisor.
struct F64 {
    /// The value times 2^32.
    int64_t Raw = 0;

    static const F64 Neg1, Zero, Half, One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Eleven, Twelve;
    static const F64 Pi, Pi2, PiHalf, E, MinValue, MaxValue;

    /// Declared so that `F64{5}` can't be mistaken for five.
    constexpr F64() = default;

    static constexpr F64 FromRaw(int64_t raw) {
        F64 value;
        value.Raw = raw;
        return value;
    }
    static constexpr F64 FromInt(int value) { return FromRaw(int64_t{value} << Fixed64::Shift); }
    static constexpr F64 FromF32(F32 value) { return FromRaw(int64_t{value.Raw} << 16); }
    /// Truncates toward zero and saturates; NaN gives Zero. A value that scales to +infinity gives MinValue.
    static constexpr F64 FromFloat(float value) { return FromRaw(detail::RawOfScaled(value * 0x1p32f)); }
    static constexpr F64 FromDouble(double value) { return FromRaw(detail::RawOfScaled(value * 0x1p32)); }
    /// a / b; Zero when b is 0.
    static constexpr F64 Ratio(int a, int b) { return FromInt(a) / b; }

    constexpr float Float() const { return static_cast<float>(Raw) * 0x1p-32f; }
    constexpr double Double() const { return static_cast<double>(Raw) * 0x1p-32; }
    /// For diagnostics: the shortest text that reads back as Double().
    std::string ToString() const;

    static constexpr int FloorToInt(F64 a) { return static_cast<int>(a.Raw >> Fixed64::Shift); }
    static constexpr int CeilToInt(F64 a) { return FloorToInt(Ceil(a)); }
    static constexpr int RoundToInt(F64 a) { return FloorToInt(Round(a)); }

    static constexpr F64 Floor(F64 a) { return FromRaw(a.Raw & ~Fixed64::FractionMask); }
    static constexpr F64 Ceil(F64 a) { return Floor(a + FromRaw(Fixed64::FractionMask)); }
    /// Halves round toward plus infinity.
    static constexpr F64 Round(F64 a) { return Floor(a + FromRaw(Fixed64::One / 2)); }
    /// a - Floor(a), so never negative.
    static constexpr F64 Fract(F64 a) { return FromRaw(a.Raw & Fixed64::FractionMask); }
    /// Rounds toward minus infinity, unlike `a / 2`.
    static constexpr F64 Div2(F64 a) { return FromRaw(a.Raw >> 1); }

    static constexpr F64 Abs(F64 a) { return a.Raw < 0 ? -a : a; }
    static constexpr F64 Nabs(F64 a) { return -Abs(a); }
    static constexpr int Sign(F64 a) { return (a.Raw > 0) - (a.Raw < 0); }
    static constexpr F64 Min(F64 a, F64 b) { return a.Raw < b.Raw ? a : b; }
    static constexpr F64 Max(F64 a, F64 b) { return a.Raw > b.Raw ? a : b; }
    /// The upper bound is tested first.
    static constexpr F64 Clamp(F64 a, F64 min, F64 max) { return a.Raw > max.Raw ? max : Max(a, min); }
    static constexpr F64 Clamp01(F64 a) { return Clamp(a, FromInt(0), FromInt(1)); }
    static constexpr F64 LerpUnclamped(F64 a, F64 b, F64 t) { return a * (1 - t) + b * t; }

    // Good to about seven digits; angles are in radians. An argument outside the domain gives Zero.
    static F64 Sqrt(F64 a) { return FromRaw(Fixed64::Sqrt(a.Raw)); }
    static F64 Sin(F64 a) { return FromRaw(Fixed64::Sin(a.Raw)); }
    static F64 Cos(F64 a) { return Sin(a + PiHalf); }
    static F64 Tan(F64 a) { return FromRaw(Fixed64::Tan(a.Raw)); }
    static F64 Asin(F64 a) { return FromRaw(Fixed64::Asin(a.Raw)); }
    static F64 Acos(F64 a) { return FromRaw(Fixed64::Acos(a.Raw)); }
    static F64 Atan(F64 a) { return Atan2(a, One); }
    static F64 Atan2(F64 y, F64 x) { return FromRaw(Fixed64::Atan2(y.Raw, x.Raw)); }
    static F64 Exp(F64 a) { return FromRaw(Fixed64::Exp(a.Raw)); }
    static F64 Log(F64 a) { return FromRaw(Fixed64::Log(a.Raw)); }
    static F64 Pow(F64 a, F64 b) { return FromRaw(Fixed64::Pow(a.Raw, b.Raw)); }

    constexpr F64 operator-() const { return FromRaw(Fixed64::WrappingSub(0, Raw)); }
    friend constexpr F64 operator+(F64 a, F64 b) { return FromRaw(Fixed64::WrappingAdd(a.Raw, b.Raw)); }
    friend constexpr F64 operator-(F64 a, F64 b) { return FromRaw(Fixed64::WrappingSub(a.Raw, b.Raw)); }
    friend constexpr F64 operator*(F64 a, F64 b) { return FromRaw(Fixed64::Mul(a.Raw, b.Raw)); }
    friend constexpr F64 operator/(F64 a, F64 b) { return FromRaw(Fixed64::DivPrecise(a.Raw, b.Raw)); }
    friend F64 operator%(F64 a, F64 b) { return FromRaw(Fixed64::Mod(a.Raw, b.Raw)); }

    friend constexpr F64 operator+(F64 a, PlainInt auto b) { return a + FromInt(b); }
    friend constexpr F64 operator+(PlainInt auto a, F64 b) { return FromInt(a) + b; }
    friend constexpr F64 operator-(F64 a, PlainInt auto b) { return a - FromInt(b); }
    friend constexpr F64 operator-(PlainInt auto a, F64 b) { return FromInt(a) - b; }
    friend constexpr F64 operator*(F64 a, PlainInt auto b) { return FromRaw(Fixed64::WrappingMul(a.Raw, b)); }
    friend constexpr F64 operator*(PlainInt auto a, F64 b) { return b * a; }
    /// Zero, not MaxValue, for a zero divisor.
    friend constexpr F64 operator/(F64 a, PlainInt auto b) { return FromRaw(Fixed64::WrappingDiv(a.Raw, b)); }
    friend constexpr F64 operator/(PlainInt auto a, F64 b) { return FromInt(a) / b; }
    friend F64 operator%(F64 a, PlainInt auto b) { return a % FromInt(b); }
    friend F64 operator%(PlainInt auto a, F64 b) { return FromInt(a) % b; }

    constexpr F64& operator+=(auto other) { return *this = *this + other; }
    constexpr F64& operator-=(auto other) { return *this = *this - other; }
    constexpr F64& operator*=(auto other) { return *this = *this * other; }
    constexpr F64& operator/=(auto other) { return *this = *this / other; }

    friend constexpr bool operator==(F64 a, F64 b) { return a.Raw == b.Raw; }
    friend constexpr bool operator==(F64 a, PlainInt auto b) { return a == FromInt(b); }
    friend constexpr std::strong_ordering operator<=>(F64 a, F64 b) { return a.Raw <=> b.Raw; }
    friend constexpr std::strong_ordering operator<=>(F64 a, PlainInt auto b) { return a.Raw <=> FromInt(b).Raw; }
    friend constexpr std::strong_ordering operator<=>(F64 a, F32 b) { return a.Raw <=> FromF32(b).Raw; }
};

inline constexpr F64 F64::Neg1 = FromInt(-1);
inline constexpr F64 F64::Zero = FromInt(0);
inline constexpr F64 F64::Half = FromRaw(Fixed64::One / 2);
inline constexpr F64 F64::One = FromInt(1);
inline constexpr F64 F64::Two = FromInt(2);
inline constexpr F64 F64::Three = FromInt(3);
inline constexpr F64 F64::Four = FromInt(4);
inline constexpr F64 F64::Five = FromInt(5);
inline constexpr F64 F64::Six = FromInt(6);
inline constexpr F64 F64::Seven = FromInt(7);
inline constexpr F64 F64::Eight = FromInt(8);
inline constexpr F64 F64::Nine = FromInt(9);
inline constexpr F64 F64::Ten = FromInt(10);
inline constexpr F64 F64::Eleven = FromInt(11);
inline constexpr F64 F64::Twelve = FromInt(12);
inline constexpr F64 F64::Pi = FromRaw(Fixed64::Pi);
inline constexpr F64 F64::Pi2 = FromRaw(26986075409);
inline constexpr F64 F64::PiHalf = FromRaw(Fixed64::PiHalf);
inline constexpr F64 F64::E = FromRaw(11674931555);
inline constexpr F64 F64::MinValue = FromRaw(INT64_MIN);
inline constexpr F64 F64::MaxValue = FromRaw(INT64_MAX);

namespace DoubleConverter {

/// Every decimal digit of `value.Double()`, with no exponent and no trailing zeros.
std::string ToExactString(F64 value);

} // namespace DoubleConverter
} // namespace vellora
