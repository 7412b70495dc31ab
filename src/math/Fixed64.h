#pragma once

#include <bit>
#include <cstdint>

/// The kernels behind F64, on raw Q32.32 values. They use integers only and have a defined result for every input.
/// Stored ghosts depend on each bit of those results, errors of approximation included.
namespace vellora::Fixed64 {

inline constexpr int Shift = 32;
inline constexpr int64_t One = int64_t{1} << Shift;
inline constexpr int64_t FractionMask = One - 1;
inline constexpr int64_t Pi = 13493037705;
inline constexpr int64_t PiHalf = 6746518852;

// Signed overflow is undefined, so whatever may wrap goes through unsigned arithmetic.
constexpr int64_t WrappingAdd(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

constexpr int64_t WrappingSub(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}

constexpr int64_t WrappingMul(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

/// Truncates toward zero; 0 for a zero divisor.
constexpr int64_t WrappingDiv(int64_t a, int64_t b) {
    if (b == -1) {
        return WrappingSub(0, a);
    }
    return b == 0 ? 0 : a / b;
}

constexpr uint64_t Magnitude(int64_t a) {
    return static_cast<uint64_t>(a < 0 ? WrappingSub(0, a) : a);
}

/// The two operations that need more than 64 bits, for CPUs without a 128-bit integer.
namespace Portable {

/// floor(a * b / 2^32) modulo 2^64.
constexpr int64_t MulShifted(int64_t a, int64_t b) {
    const auto aFraction = static_cast<uint64_t>(a & FractionMask);
    const auto bFraction = static_cast<uint64_t>(b & FractionMask);
    const auto aInteger = static_cast<uint64_t>(a >> Shift);
    const auto bInteger = static_cast<uint64_t>(b >> Shift);
    return static_cast<int64_t>(aInteger * static_cast<uint64_t>(b) + bInteger * aFraction +
                                (aFraction * bFraction >> Shift));
}

/// One 32-bit digit of a long division by a divisor whose top bit is set; leaves the new remainder.
constexpr uint64_t NextQuotientDigit(uint64_t& remainder, uint64_t nextDigit, uint64_t divisor) {
    constexpr uint64_t Base = uint64_t{1} << 32;
    const uint64_t divisorHigh = divisor / Base;
    const uint64_t divisorLow = divisor % Base;
    uint64_t digit = remainder / divisorHigh;
    uint64_t rest = remainder - digit * divisorHigh;
    while (rest < Base && (digit >= Base || digit * divisorLow > rest * Base + nextDigit)) {
        --digit;
        rest += divisorHigh;
    }
    remainder = remainder * Base + nextDigit - digit * divisor;
    return digit;
}

/// floor(a * 2^32 / b), for a / 2^32 < b.
constexpr uint64_t DivShifted(uint64_t a, uint64_t b) {
    const int scale = std::countl_zero(b);
    const uint64_t divisor = b << scale;
    const uint64_t low = a << Shift << scale;
    uint64_t remainder = scale <= Shift ? a >> (Shift - scale) : a << (scale - Shift);
    const uint64_t highDigit = NextQuotientDigit(remainder, low >> 32, divisor);
    return highDigit << 32 | NextQuotientDigit(remainder, low & FractionMask, divisor);
}

} // namespace Portable

/// Rounds toward minus infinity and wraps.
constexpr int64_t Mul(int64_t a, int64_t b) {
#ifdef __SIZEOF_INT128__
    return static_cast<int64_t>(static_cast<__int128_t>(a) * b >> Shift);
#else
    return Portable::MulShifted(a, b);
#endif
}

/// Truncates toward zero. A zero divisor or a quotient of magnitude 2^32 or more gives the largest value, whatever the
/// signs; a quotient from 2^31 up to there wraps.
constexpr int64_t DivPrecise(int64_t a, int64_t b) {
    const uint64_t dividend = Magnitude(a);
    const uint64_t divisor = Magnitude(b);
    if (dividend >> Shift >= divisor) {
        return INT64_MAX;
    }
#ifdef __SIZEOF_INT128__
    const auto quotient = static_cast<int64_t>((static_cast<__uint128_t>(dividend) << Shift) / divisor);
#else
    const auto quotient = static_cast<int64_t>(Portable::DivShifted(dividend, divisor));
#endif
    return (a ^ b) < 0 ? WrappingSub(0, quotient) : quotient;
}

// An argument outside a function's domain is reported (see FixedUtil.h) and gives 0.

/// The remainder, with the sign of `a`.
int64_t Mod(int64_t a, int64_t b);
int64_t Sqrt(int64_t x);
int64_t Sin(int64_t x);
int64_t Tan(int64_t x);
int64_t Asin(int64_t x);
int64_t Acos(int64_t x);
/// Not quite odd in `y`: negative arguments are mirrored by one's complement.
int64_t Atan2(int64_t y, int64_t x);
/// Saturates from x = 31 on and is 0 from -32 down.
int64_t Exp2(int64_t x);
int64_t Exp(int64_t x);
int64_t Log(int64_t x);
/// 1 for a zero exponent, else 0 for x <= 0.
int64_t Pow(int64_t x, int64_t exponent);

} // namespace vellora::Fixed64
