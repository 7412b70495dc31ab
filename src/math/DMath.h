#pragma once

#include "math/F64.h"

/// The constants and functions that deterministic code is written in.
namespace vellora::DMath {

inline constexpr F64 ZERO = F64::Zero;
inline constexpr F64 ONE = F64::One;
inline constexpr F64 TWO = F64::Two;
inline constexpr F64 THREE = F64::Three;
inline constexpr F64 FOUR = F64::Four;
inline constexpr F64 FIVE = F64::Five;
inline constexpr F64 SIX = F64::Six;
inline constexpr F64 SEVEN = F64::Seven;
inline constexpr F64 EIGHT = F64::Eight;
inline constexpr F64 NINE = F64::Nine;
inline constexpr F64 TEN = F64::Ten;
inline constexpr F64 ELEVEN = F64::Eleven;
inline constexpr F64 TWELVE = F64::Twelve;
inline constexpr F64 HUNDRED = F64::FromInt(100);
inline constexpr F64 ONE_EIGHTY = F64::FromInt(180);
inline constexpr F64 THOUSAND = F64::FromInt(1000);
inline constexpr F64 TENTHOUSAND = F64::FromInt(10000);

// Each fraction is truncated on its own, so 10 * HUNDREDTH is not TENTH. Replays depend on which one a rule uses.
inline constexpr F64 HALF = F64::Half;
inline constexpr F64 THIRD = ONE / THREE;
inline constexpr F64 QUARTER = ONE / FOUR;
inline constexpr F64 TENTH = ONE / TEN;
inline constexpr F64 HUNDREDTH = ONE / HUNDRED;
inline constexpr F64 THOUSANDTH = ONE / THOUSAND;
inline constexpr F64 TENTHOUSANDTH = ONE / TENTHOUSAND;

inline constexpr F64 MINVALUE = F64::MinValue;
inline constexpr F64 MAXVALUE = F64::MaxValue;
inline constexpr F64 NEGINF = F64::MinValue;
inline constexpr F64 POSINF = F64::MaxValue;
inline constexpr F64 PI = F64::Pi;
inline constexpr F64 PI_PER_2 = PI * HALF;
/// About 0.00119: the length below which a vector has no direction.
inline constexpr F64 EPSILON = F64::FromInt(1192092896) / THOUSAND / THOUSAND / THOUSAND / THOUSAND;

constexpr F64 FromFloat(float value) {
    return F64::FromFloat(value);
}
constexpr F64 FromInt(int value) {
    return F64::FromInt(value);
}

constexpr F64 Floor(F64 x) {
    return F64::Floor(x);
}
constexpr F64 Ceiling(F64 x) {
    return F64::Ceil(x);
}
constexpr F64 Round(F64 x) {
    return F64::Round(x);
}
constexpr F64 Fraction(F64 x) {
    return F64::Fract(x);
}

// Unlike F64's own, these pass through a float and so round above 2^24. Replays depend on that.
/// Toward zero, after rounding to a float: 0.99999999 gives 1.
constexpr int TruncateToInt(F64 x) {
    return SaturatingCast<int>(x.Float());
}
constexpr int FloorToInt(F64 x) {
    return TruncateToInt(Floor(x));
}
constexpr int CeilingToInt(F64 x) {
    return TruncateToInt(Ceiling(x));
}
constexpr int RoundToInt(F64 x) {
    return TruncateToInt(Round(x));
}

constexpr F64 Abs(F64 x) {
    return F64::Abs(x);
}
constexpr int Sign(F64 x) {
    return F64::Sign(x);
}
/// Zero counts as positive.
constexpr bool IsSignDiff(F64 x, F64 y) {
    return (x < 0) != (y < 0);
}
constexpr F64 Min(F64 a, F64 b) {
    return F64::Min(a, b);
}
constexpr F64 Max(F64 a, F64 b) {
    return F64::Max(a, b);
}
constexpr F64 Max(F64 a, F64 b, F64 c) {
    return Max(Max(a, b), c);
}
/// The upper bound is tested first.
constexpr F64 Clamp(F64 value, F64 min, F64 max) {
    return F64::Clamp(value, min, max);
}
constexpr F64 Clamp01(F64 value) {
    return F64::Clamp01(value);
}
constexpr F64 LerpUnclamped(F64 a, F64 b, F64 factor) {
    return F64::LerpUnclamped(a, b, factor);
}
constexpr F64 Lerp(F64 a, F64 b, F64 factor) {
    return LerpUnclamped(a, b, Clamp01(factor));
}
inline F64 Fmod(F64 a, F64 b) {
    return a % b;
}

inline F64 Sqrt(F64 x) {
    return F64::Sqrt(x);
}
inline F64 Sin(F64 x) {
    return F64::Sin(x);
}
inline F64 Cos(F64 x) {
    return F64::Cos(x);
}
inline F64 Tan(F64 x) {
    return F64::Tan(x);
}
inline F64 Asin(F64 x) {
    return F64::Asin(x);
}
inline F64 Acos(F64 x) {
    return F64::Acos(x);
}
inline F64 Atan(F64 x) {
    return F64::Atan(x);
}
inline F64 Exp(F64 x) {
    return F64::Exp(x);
}
inline F64 Log(F64 x) {
    return F64::Log(x);
}
inline F64 Atan2(F64 y, F64 x) {
    return F64::Atan2(y, x);
}
inline F64 Pow(F64 x, F64 y) {
    return F64::Pow(x, y);
}
/// MaxValue for x <= 0.
inline F64 InvSqrt(F64 x) {
    return ONE / Sqrt(x);
}

/// Rounds to `digit` decimal places.
F64 RoundAfterDigit(F64 x, int digit);
/// Brings an angle into [-pi, pi] in steps of pi, not of a full turn.
void NormPiPi(F64& x);

constexpr int Min(int a, int b) {
    return a < b ? a : b;
}
constexpr int Max(int a, int b) {
    return a > b ? a : b;
}
/// The lower bound is tested first, unlike for F64.
constexpr int Clamp(int value, int min, int max) {
    return value < min ? min : Min(value, max);
}

// For code outside the simulation that wants the same answer on every device: each computes in fixed point.
float Abs(float x);
float Sqrt(float x);
float Sin(float x);
float Cos(float x);
float Floor(float x);
float Ceiling(float x);
float Max(float a, float b);
float Pow(float x, float y);
float Atan2(float y, float x);
/// 1 for NaN.
int Sign(float x);

} // namespace vellora::DMath
