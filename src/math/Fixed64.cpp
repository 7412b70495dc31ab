/*
 * Computes roots, trigonometry, exponentials and logarithms on raw Q32.32 integers. Most kernels
 * reduce the argument to a small range, evaluate a polynomial in s2.30 and scale the result back.
 * Asin and Acos go through Sqrt and Atan2, and Pow through Log, Exp and Exp2, so a changed bit in
 * one of these reaches its callers. Shifts, truncations and their order are part of the result.
 */
#include "math/Fixed64.h"

#include "math/FixedUtil.h"
#include "math/detail/Polynomials.h"

#include <cstddef>

namespace vellora::Fixed64 {
namespace {

using namespace FixedUtil;

constexpr int32_t One30 = 1 << 30;
constexpr int32_t TwoOverPi30 = 683565276;
constexpr int64_t Sqrt2 = 6074000996;
constexpr int64_t Ln2 = 2977044471;
constexpr int64_t InverseLn2 = 6196328018;
constexpr int64_t MinusThreeQuartersPi = -10119778278;

int64_t InvalidArgument(std::string_view function, std::string_view argument, std::initializer_list<int64_t> values) {
    ReportInvalidArgument(function, argument, values);
    return 0;
}

/// x * 2^bits; `bits` may be negative.
int64_t Scale(int64_t x, int bits) {
    return bits >= 0 ? x << bits : x >> -bits;
}

int64_t FromS30(int32_t x) {
    return int64_t{x} * 4;
}

int32_t Qmul30(int32_t a, int32_t b) {
    return static_cast<int32_t>(int64_t{a} * b >> 30);
}

// Coefficients run from the highest power down. The sum is formed in 64 bits because int32_t
// overflow would be undefined; the cast wraps instead.
template <size_t Count>
int32_t Horner(const int32_t (&coefficients)[Count], int32_t t) {
    int32_t y = coefficients[0];
#pragma GCC unroll 8
    for (size_t index = 1; index < Count; ++index) {
        y = static_cast<int32_t>(int64_t{Qmul30(y, t)} + coefficients[index]);
    }
    return y;
}

// The bits from 27 up pick a segment of width 1/8, so 0.5 uses row 4. The polynomial then takes t
// itself, not its offset within the segment.
template <size_t Count>
int32_t Piecewise(const int32_t table[][Count], int32_t t) {
    return Horner(table[t >> 27], t);
}

/// A positive number as (1 + Fraction) * 2^Exponent, with the fraction in s2.30.
struct Normalized {
    int Exponent;
    int32_t Fraction;
};

// Needs x > 0: zero would shift by 64 bits, which is undefined. Three has 30 leading zeros, giving
// exponent 1 and fraction 0.5. Bits below the 30 of the fraction are dropped.
Normalized Normalize(int64_t x) {
    const int leadingZeros = std::countl_zero(static_cast<uint64_t>(x));
    const uint64_t mantissa = static_cast<uint64_t>(x) << leadingZeros >> 33;
    return {31 - leadingZeros, static_cast<int32_t>(mantissa) - One30};
}

/// An angle in quarter turns as s2.30, so that a full turn is one wrap of the 32 bits.
uint32_t ToQuarterTurns(int64_t radians) {
    return static_cast<uint32_t>(Mul(radians, TwoOverPi30));
}

/// The sine in s2.30.
int64_t SinOfQuarterTurns(uint32_t angle) {
    // The top two bits number the quarter, and they differ in the middle two. There sin(2 - z) =
    // sin(z) in quarter turns folds the angle: 1.5 becomes 0.5 and 2.5 becomes -0.5. The fourth
    // quarter is already negative when read as signed.
    const bool isInSecondOrThirdQuarter = ((angle ^ (angle << 1)) >> 31) != 0;
    const auto z = static_cast<int32_t>(isInSecondOrThirdQuarter ? (1u << 31) - angle : angle);
    return int64_t{z} * Horner(SinPoly4, Qmul30(z, z)) >> 30;
}

/// a / b in s2.30, for 0 <= a <= b and b > 0.
int32_t Atan2Div(int64_t a, int64_t b) {
    const auto [exponent, fraction] = Normalize(b);
    // For 1 / 3, b is 1.5 * 2^1, so a becomes 0.5 and is multiplied by 1 / 1.5. With a <= b the
    // scaled a stays below 2, which s2.30 can hold.
    return Qmul30(static_cast<int32_t>(Scale(a, -exponent) >> 2), Piecewise(RcpPoly4Lut8Table, fraction));
}

int64_t AtanOfRatio(int64_t a, int64_t b) {
    return FromS30(Piecewise(AtanPoly5Lut8Table, Atan2Div(a, b)));
}

bool IsSineOrCosine(int64_t x) {
    return x >= -One && x <= One;
}

/// sqrt(1 - x^2)
int64_t OtherLeg(int64_t x) {
    return Sqrt(Mul(One + x, One - x));
}

} // namespace

int64_t Mod(int64_t a, int64_t b) {
    if (b == 0) {
        return InvalidArgument("Fixed64.Mod", "b", {b});
    }
    // INT64_MIN % -1 overflows, and the remainder by -1 is 0 anyway.
    return b == -1 ? 0 : a % b;
}

int64_t Sqrt(int64_t x) {
    if (x <= 0) {
        return x == 0 ? 0 : InvalidArgument("Fixed64.Sqrt", "x", {x});
    }
    const auto [exponent, fraction] = Normalize(x);
    // Halving an odd exponent rounds down and leaves a factor of sqrt(2): 8 is 2^3, so its root is
    // sqrt(2) * 2^1.
    const int64_t adjustment = (exponent & 1) != 0 ? Sqrt2 : One;
    const int64_t root = (adjustment * Piecewise(SqrtPoly3Lut8Table, fraction) >> Shift) * 4;
    return Scale(root, exponent >> 1);
}

int64_t Sin(int64_t x) {
    return SinOfQuarterTurns(ToQuarterTurns(x)) * 4;
}

int64_t Tan(int64_t x) {
    const uint32_t angle = ToQuarterTurns(x);
    const int64_t sine = SinOfQuarterTurns(angle);
    const int64_t cosine = SinOfQuarterTurns(angle + One30);
    if (cosine == 0) {
        return InvalidArgument("Fixed64.Div", "b", {cosine});
    }
    const int sign = cosine < 0 ? -1 : 1;
    // Normalize needs a positive value, so the sign is set aside. Shifting the s2.30 cosine up by
    // 32 keeps the exponent from going negative, and the final right shift by it also removes the
    // reciprocal's 2^30 scale.
    const auto [exponent, fraction] = Normalize(cosine * sign << Shift);
    return sine * Piecewise(RcpPoly4Lut8Table, fraction) * sign * 4 >> exponent;
}

int64_t Asin(int64_t x) {
    return IsSineOrCosine(x) ? Atan2(x, OtherLeg(x)) : InvalidArgument("Fixed64.Asin", "x", {x});
}

int64_t Acos(int64_t x) {
    return IsSineOrCosine(x) ? Atan2(OtherLeg(x), x) : InvalidArgument("Fixed64.Acos", "x", {x});
}

int64_t Atan2(int64_t y, int64_t x) {
    if (x == 0) {
        if (y == 0) {
            return InvalidArgument("Fixed64.Atan2", "y, x", {y, x});
        }
        return y > 0 ? PiHalf : -PiHalf;
    }
    // One's complement magnitudes can't overflow, even for INT64_MIN, but are one less than the
    // true magnitude for negative input.
    const int64_t width = x ^ (x >> 63);
    const int64_t height = y ^ (y >> 63);
    const int64_t signMask = (x ^ y) >> 63;
    if (width < height) {
        // Swapping the legs keeps the ratio below 1: for y = 2, x = 1 this is pi/2 - atan(0.5).
        return (y > 0 ? PiHalf : -PiHalf) - (AtanOfRatio(width, height) ^ signMask);
    }
    if (width == 0) { // The one's complement of raw -1 leaves nothing to divide by.
        return y == 0 ? Pi : MinusThreeQuartersPi;
    }
    const int64_t angle = AtanOfRatio(height, width) ^ signMask;
    if (x > 0) {
        return angle;
    }
    return y >= 0 ? angle + Pi : angle - Pi;
}

int64_t Exp2(int64_t x) {
    // From here on the shift below would reach the sign bit.
    if (x >= 31 * One) {
        return INT64_MAX;
    }
    if (x <= -32 * One) {
        return 0;
    }
    // The integer part is a floor, so the fraction is never negative: -1.5 becomes 2^0.5 * 2^-2.
    const auto fraction = static_cast<int32_t>((x & FractionMask) >> 2);
    return Scale(FromS30(Horner(Exp2Poly5, fraction)), static_cast<int>(x >> Shift));
}

int64_t Exp(int64_t x) {
    return Exp2(Mul(x, InverseLn2));
}

int64_t Log(int64_t x) {
    if (x <= 0) {
        return InvalidArgument("Fixed64.Log", "x", {x});
    }
    const auto [exponent, fraction] = Normalize(x);
    // ln(6) is 2 * ln(2) + ln(1.5), as 6 = 1.5 * 2^2.
    return exponent * Ln2 + FromS30(Piecewise(LogPoly5Lut8Table, fraction));
}

int64_t Pow(int64_t x, int64_t exponent) {
    if (exponent == 0) {
        return One;
    }
    if (x <= 0) {
        return x == 0 ? 0 : InvalidArgument("Fixed64.Pow", "x", {x});
    }
    return Exp(Mul(Log(x), exponent));
}

} // namespace vellora::Fixed64
