/*
 * Checks curves that are resampled from splines into points one step apart, and their conversions
 * between position, length and time. Open curves are tested inside and beyond their ends, closed
 * ones across the join and over several laps. The sample splines run over times 0 to 1, so a lap
 * of a loop takes one unit of time.
 */
#include "support/SampleSplines.h"
#include "track/SegmentedCurve.h"

namespace vellora {
namespace {

using namespace test;

TEST(SegmentedCurve, BothBuildersSpacePointsOneStepApart) {
    const auto spline = SplineThrough({Fixed(0, 0, 0), Fixed(20, -10, 40), Fixed(-15, -25, 70), Fixed(0, -40, 130)});
    for (const bool useOldInit : {false, true}) {
        const SegmentedCurve curve(spline, F64::One, false, useOldInit);

        for (int index = 1; index < curve.GetCurvePointCount(); ++index) {
            const CurvePoint &previous = curve.GetCurvePoint(index - 1), &point = curve.GetCurvePoint(index);
            ASSERT_NEAR((point.Position - previous.Position).Length().Double(), 1, 0.01) << useOldInit << " " << index;
            ASSERT_GT(point.Time, previous.Time);
        }
        EXPECT_NEAR(curve.GetLength().Double(), spline.Length().Double(), 5);
        // Points one unit apart span count - 1 units, and the rest up to the end adds at most one
        // more. The length therefore lies between count - 1 and count, with 0.01 left for
        // rounding.
        EXPECT_NEAR(curve.GetLength().Double(), curve.GetCurvePointCount() - 0.5, 0.51);
        // A length before the start gives the first point; it is not extended backwards as
        // positions are in the next test.
        EXPECT_EQ(curve.GetPositionFromLength(Fixed(-3)), Fixed(0, 0, 0));
        EXPECT_EQ(curve.GetPositionFromLength(curve.GetLength()), Fixed(0, -40, 130));
    }
}

TEST(SegmentedCurve, MeasuresPositionsAlongAndBeyondItself) {
    const SegmentedCurve curve(StraightSpline(250), F64::One);

    for (const double z : {-4.0, 0.3, 99.6, 150.4, 249.8, 257.0}) {
        SCOPED_TRACE(z);
        const F64 length = curve.GetLengthFromPosition(Fixed(3, 4, z), false);
        EXPECT_NEAR(length.Double(), z, 0.25);
        // The window reaches 12 to either side, cut to the curve: about 87.6 to 111.6 for z =
        // 99.6, but 0 to 8 for z = -4. Searching it must give exactly the result of the full
        // search.
        const F64 from = DMath::Max(length - 12, F64::Zero), to = DMath::Min(length + 12, curve.GetLength());
        if (z < 249) {
            EXPECT_EQ(curve.GetLocalLengthFromPosition(Fixed(3, 4, z), from, to, false), length);
        }
    }
    // The point lies 3 to the side and 4 above, so its distance is 5, or 3 when the flag leaves
    // height out.
    EXPECT_NEAR(curve.GetDistanceFromCurve(Fixed(3, 4, 80.5), false).Double(), 5, 1e-3);
    EXPECT_NEAR(curve.GetDistanceFromCurve(Fixed(3, 4, 80.5), true).Double(), 3, 1e-3);
    // Beyond the ends, time grows by one per unit of length: 257 lies 7 past the end, which has
    // time 1, and 1 + 7 = 8.
    EXPECT_NEAR(curve.GetTimeFromPosition(Fixed(0, 0, 257), false).Double(), 8, 1e-3);
    EXPECT_EQ(curve.GetTimeFromLength(Fixed(-4)), Fixed(-4));
}

TEST(SegmentedCurve, AWindowHidesTheNearerLegOfAHairpin) {
    const SegmentedCurve curve(SplineThrough({Fixed(0, 0, 0), Fixed(0, 0, 25), Fixed(0, 0, 50), Fixed(6, 0, 50),
                                              Fixed(6, 0, 25), Fixed(6, 0, 0)}),
                               F64::One);
    // The returning leg at X = 6 is 2 away and the outgoing one at X = 0 is 4 away. The full
    // search therefore answers near the end of the curve, while the window from 5 to 15 leaves
    // only the outgoing leg.
    const DVector3 position = Fixed(4, 0, 10);

    EXPECT_GT(curve.GetLengthFromPosition(position, false), Fixed(90));
    EXPECT_NEAR(curve.GetLocalLengthFromPosition(position, Fixed(5), Fixed(15), false).Double(), 10, 0.05);
    EXPECT_EQ(curve.GetLocalLengthFromPosition(position, Fixed(5), F64::MaxValue, false),
              curve.GetLengthFromPosition(position, false));
    // On an open curve a window may not start before 0, as there is nothing to wrap round to.
    EXPECT_THROW(curve.GetLocalLengthFromPosition(position, Fixed(-2), Fixed(15), false), std::out_of_range);
}

TEST(SegmentedCurve, ALoopWrapsLengthsTimesAndWindows) {
    const SegmentedCurve curve(CircularSpline(20), F64::One, true);
    const F64 lap = curve.GetLength(), quarter = lap / 4;
    const F64 quarterTime = curve.GetTimeFromLength(quarter);

    EXPECT_NEAR(lap.Double(), 40 * std::numbers::pi, 0.2);
    EXPECT_EQ(curve.GetPositionFromLength(2 * lap + quarter), curve.GetPositionFromLength(quarter));
    EXPECT_TRUE(IsNear(curve.GetPositionFromTime(quarterTime), Fixed(0, 0, 20), 0.05));
    EXPECT_TRUE(IsNear(curve.GetTangent(quarterTime + 1), Fixed(-1, 0, 0), 0.01));
    // Two laps back take two units off the time; it is not folded into the range from 0 to 1.
    EXPECT_EQ(curve.GetTimeFromLength(quarter - 2 * lap), quarterTime - 2);
    EXPECT_NEAR(curve.GetLengthFromTime(quarterTime + 2).Double(), (2 * lap + quarter).Double(), 1e-3);

    const DVector3 pastTheJoin = curve.GetPositionFromLength(F64::Two);
    // A window whose start is larger than its end runs across the join, here from 3 before it to 5
    // after it.
    EXPECT_NEAR(curve.GetLocalLengthFromPosition(pastTheJoin, lap - 3, F64::Five, false).Double(), 2, 1e-3);
    EXPECT_NEAR(curve.GetLengthFromPosition(Fixed(20, 0, -0.1), false).Double(), lap.Double() - 0.1, 0.01);
}

TEST(SegmentedCurve, ALengthThatRoundsUpAsAFloatExtrapolatesFromTheNextPoint) {
    const SegmentedCurve curve(CircularSpline(20), F64::One, true);
    // This is about 0.0000023, less than half the gap between floats near 100, so 100 - hair
    // becomes 100 as a float. Point 100 is then chosen instead of 99, and the remaining -hair
    // reaches slightly backwards from it.
    const F64 hair = F64::FromRaw(10'000);

    EXPECT_EQ(curve.GetPositionFromLength(100 - hair),
              (1 + hair) * curve.GetCurvePoint(100).Position + -hair * curve.GetCurvePoint(101).Position);
}

TEST(SegmentedCurve, DegenerateInputGivesOnePointOrAnError) {
    const auto stub = SplineThrough({Fixed(0, 0, 0), Fixed(0, 0, 0.5)});
    // The spline is shorter than one step, so one point remains. The length is still 0.5, but
    // there is no second point to give a direction.
    const SegmentedCurve curve(stub, F64::One);

    EXPECT_EQ(curve.GetCurvePointCount(), 1);
    EXPECT_EQ(curve.GetLength(), F64::Half);
    EXPECT_EQ(curve.GetTangent(F64::Half), DVector3::Zero);
    EXPECT_THROW(SegmentedCurve(stub, F64::One, true), std::invalid_argument);
    EXPECT_THROW(SegmentedCurve(stub, F64::Zero), std::invalid_argument);
}

TEST(SegmentedCurve, ReadsBackEqualAndRejectsDamage) {
    const std::vector lanes{SegmentedCurve(StraightSpline(20), F64::One),
                            SegmentedCurve(CircularSpline(5), F64::Half, true)};
    const Bytes file = SerializeCurveList(lanes);

    EXPECT_EQ(DeserializeCurveList(file), lanes);
    EXPECT_TRUE(DeserializeCurveList({}).empty());
    // A file that lacks its last byte must fail as a whole, not yield the lanes read so far.
    EXPECT_THROW(DeserializeCurveList(ByteView(file).first(file.size() - 1)), FormatError);
    EXPECT_THROW(DeserializeCurveList(Bytes{0x0A, 0}), FormatError) << "a curve without points";
}

} // namespace
} // namespace vellora
