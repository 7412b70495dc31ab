// The recorded cases in tests/data pin the kernels' bits. These cover what they leave out.
#include "math/DMath.h"
#include "math/DNumber.h"
#include "math/FixedUtil.h"
#include "math/Quantized.h"
#include "support/FixedPoint.h"
#include "support/HookCapture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <random>

namespace vellora {
namespace {

using test::Fixed;

// The raw value has 32 fraction bits, so Raw(1) is the smallest step, 2^-32, and F64::One is 2^32.
constexpr F64 Raw(int64_t raw) {
    return F64::FromRaw(raw);
}

// Overflow in a constant expression doesn't compile, so these also show that the wrapping is defined.
static_assert(F64::MaxValue + Raw(1) == F64::MinValue && -F64::MinValue == F64::MinValue);
// The raw results wrap modulo 2^64: twice 2^63 - 1 is 2^64 - 2, which reads as -2.
static_assert(F64::MinValue / -1 == F64::MinValue && F64::MaxValue * 2 == Raw(-2));
// Division by zero depends on the numerator here: 1 gives 0, while -1 gives MaxValue.
static_assert(F64::One / 0 == 0 && F64::Ratio(1, 0) == 0 && -1 / F64::Zero == F64::MaxValue);
// The raw 5120000 is about 0.00119. A hundredth has no exact binary form, so ten of them miss a
// tenth by their summed rounding.
static_assert(DMath::EPSILON == Raw(5120000) && 10 * DMath::HUNDREDTH != DMath::TENTH);

#ifdef __SIZEOF_INT128__
TEST(F64, ThePortableKernelsAgreeWithWideArithmetic) {
    // The fixed seed draws the same numbers in each run, so a failure can be repeated.
    std::mt19937_64 random(1);
    // Long runs of equal bits provoke the long division's rare corrections.
    const auto next = [&] {
        // Half of the draws are a block of ones, cut at a random place and perhaps lowered by one.
        // Shifting left and then right by 60, for example, leaves 0xF, or 0xE after the
        // subtraction; 0 less one wraps to all ones.
        const uint64_t bits = random() % 2 == 0 ? random() : ~uint64_t{0} << random() % 64;
        return (bits >> random() % 64) - random() % 2;
    };
    for (int round = 0; round < 200'000; ++round) {
        const uint64_t a = next(), b = next();
        // The complement makes a small number a small negative one: ~5 is -6. The periods 2 and 3
        // bring all four pairings within six rounds.
        const auto signedA = static_cast<int64_t>(round % 2 == 0 ? a : ~a),
                   signedB = static_cast<int64_t>(round % 3 == 0 ? ~b : b);
        ASSERT_EQ(Fixed64::Portable::MulShifted(signedA, signedB), Fixed64::Mul(signedA, signedB))
            << signedA << " * " << signedB;
        // The quotient fits into 64 bits exactly when the upper half of a is below b. The
        // condition also keeps b from being 0.
        if (a >> 32 < b) {
            ASSERT_EQ(Fixed64::Portable::DivShifted(a, b), static_cast<uint64_t>((__uint128_t{a} << 32) / b))
                << a << " / " << b;
        }
    }
}
#endif

TEST(F64, RoundsTowardTheDocumentedSide) {
    // Halves go up, not away from zero: -2.5 becomes -2 and 2.5 becomes 3.
    EXPECT_EQ(F64::Round(Fixed(-2.5)), Fixed(-2));
    EXPECT_EQ(F64::RoundToInt(Fixed(2.5)), 3);
    EXPECT_EQ(F64::CeilToInt(Raw(1)), 1);
    EXPECT_EQ(F64::FloorToInt(Raw(-1)), -1);
    EXPECT_EQ(F64::Fract(Fixed(-0.25)), Fixed(0.75));
    // Div2 rounds down, so the smallest negative step stays as it is, while the division operator
    // cuts toward zero.
    EXPECT_EQ(F64::Div2(Raw(-1)), Raw(-1));
    EXPECT_EQ(Raw(-1) / 2, F64::Zero);
    // Above 2^24 = 16777216 a float no longer holds every integer, so the expected 16777217 cannot
    // come out.
    EXPECT_EQ(DMath::FloorToInt(Fixed(16777217.5)), 16777216) << "by way of a float";
    EXPECT_NEAR(DMath::RoundAfterDigit(Fixed(1.2367), 2).Double(), 1.24, 1e-6);
}

TEST(F64, ADoubleOutOfRangeSaturates) {
    EXPECT_EQ(F64::FromDouble(1e30), F64::MaxValue);
    EXPECT_EQ(F64::FromDouble(-1e30), F64::MinValue);
    // Times 2^32 this exceeds the largest double, about 1.8e308. Infinity then gives MinValue
    // although the input was positive, unlike 1e30, whose scaled value is still finite.
    EXPECT_EQ(F64::FromDouble(1e300), F64::MinValue) << "scales to infinity";
    EXPECT_EQ(F64::FromDouble(std::nan("")), F64::Zero);
}

TEST(F64, CrossedBoundsClampDifferentlyFromInts) {
    // With a lower bound of 3 and an upper one of 1, the value 2 breaks both. In fixed point the
    // upper bound wins, for ints the lower.
    EXPECT_EQ(DMath::Clamp(F64::Two, F64::Three, F64::One), F64::One);
    EXPECT_EQ(DMath::Clamp(2, 3, 1), 3);
}

TEST(F64, TheKernelsHaveAResultAtTheEdgesOfTheirTables) {
    EXPECT_EQ(F64::Atan2(F64::Zero, Raw(-1)), F64::Pi);
    // This is -3/4 of pi, about -2.35619, times 2^32.
    EXPECT_EQ(F64::Atan2(Raw(-1), Raw(-1)), Raw(-10119778278));
    // 2^31 is just past the range, so the largest raw value stands in for it; one step below, the
    // kernel computes again.
    EXPECT_EQ(Fixed64::Exp2(Fixed(31).Raw), INT64_MAX);
    EXPECT_NEAR(Raw(Fixed64::Exp2(Fixed(31).Raw - 1)).Double(), 0x1p31, 10);
    // 2^-31.5 times 2^32 is about 1.41, which is cut to a raw 1.
    EXPECT_EQ(Fixed64::Exp2(Fixed(-31.5).Raw), 1);
}

TEST(F64, ADomainErrorThrowsOnlyOnRequest) {
    FixedUtil::ThrowOnInvalidArgument();
    EXPECT_THAT([] { F64::Atan2(F64::Zero, F64::Zero); }, testing::ThrowsMessage<std::invalid_argument>(testing::StrEq(
                                                              "Invalid argument Fixed64.Atan2(): y, x")));
    EXPECT_NO_THROW(F64::Sqrt(F64::Zero));

    // The handler belongs to no object and would outlast the test. Without one, an invalid
    // argument gives zero.
    FixedUtil::SetInvalidArgumentHandler(nullptr);
    EXPECT_EQ(F64::Sqrt(F64::Neg1), F64::Zero);
}

TEST(F64, NormPiPiStepsByHalfTurns) {
    // A step is pi, not a full turn: 4 becomes 4 - pi, about 0.86, where a full turn would give
    // -2.28. Both ends of the range are left alone, so 3 pi stops at pi and -2 pi at -pi.
    const std::pair<F64, F64> cases[] = {{F64::Four, 4 - F64::Pi},
                                         {Fixed(-7), 2 * F64::Pi - 7},
                                         {3 * F64::Pi, F64::Pi},
                                         {-2 * F64::Pi, -F64::Pi},
                                         {-F64::Pi, -F64::Pi}};
    for (auto [angle, expected] : cases) {
        DMath::NormPiPi(angle);
        EXPECT_EQ(angle, expected);
    }
}

TEST(F64, HasAnExactTextAndByteForm) {
    EXPECT_EQ(DoubleConverter::ToExactString(F64::One + Raw(1)), "1.00000000023283064365386962890625");
    EXPECT_EQ(Fixed(100, -0.5, 0).ToString(), "X=100 Y=-0.5 Z=0");

    // The leading 9 is there to be skipped by the offset of 1. The rest is -1.5 times 2^32,
    // 0xFFFFFFFE80000000, with the lowest byte first; from offset 2 seven bytes are left, one too
    // few.
    const Bytes blob{9, 0, 0, 0, 0x80, 0xFE, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(F64(DNumber::FromBytes(blob, 1)), Fixed(-1.5));
    EXPECT_THAT(DNumber::ToBytes(Fixed(-1.5)), testing::ElementsAreArray(blob.begin() + 1, blob.end()));
    EXPECT_THROW(DNumber::FromBytes(blob, 2), std::invalid_argument);
}

TEST(Quantized, TruncatesTowardZeroAndReadsBackExactly) {
    const test::HookCapture hooks;
    // One is 64 steps: 0.999 gives 63.9 and is cut to 63, 0.0156 gives 0.998 and is cut to 0, and
    // -0.0157 gives -1.005 and is cut to -1.
    const std::pair<float, int> cases[] = {{1, 64},        {-1, -64},    {0.999f, 63},
                                           {-0.999f, -63}, {0.0156f, 0}, {-0.0157f, -1}};
    for (const auto& [value, raw] : cases) {
        EXPECT_EQ(SNorm8::FromFloat(value).Raw, raw) << value;
        EXPECT_EQ(SNorm8::FromFloat(value).ToF64(), Fixed(raw / 64.0)) << value;
    }
    // The unsigned form has 128 steps to one, so 0.999 gives 127.9 and is cut to 127.
    EXPECT_EQ(UNorm8::FromFloat(0.999f).Raw, 127);
    EXPECT_EQ(UNorm8::FromFloat(1).ToF64(), F64::One);
    EXPECT_TRUE(hooks.Failures.empty());
}

TEST(Quantized, AValueOutOfRangeFailsAnAssertionAndWraps) {
    const test::HookCapture hooks;
    // 2 times 64 is 128, one more than a signed byte holds, and wraps to -128.
    EXPECT_EQ(SNorm8::FromFloat(2).Raw, -128);
    EXPECT_EQ(SNorm8::FromFloat(INFINITY).Raw, 0);
    EXPECT_EQ(SNorm8::FromFloat(NAN).Raw, 0);
    EXPECT_EQ(UNorm8::FromFloat(INFINITY).Raw, 255);
    // Each of the four conversions above reports once and still returns a value.
    EXPECT_EQ(hooks.Failures.size(), 4u);
}

} // namespace
} // namespace vellora
