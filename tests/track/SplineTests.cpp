/*
 * Checks the splines from building to querying: the order of calls they enforce, the curve they
 * draw through their points, their rotations and easing, and the searches for the nearest place on
 * them. Points are added after Reset, and StartInterpolation must succeed before positions are
 * read.
 */
#include "support/SampleSplines.h"
#include "track/splines/DSplineMath.h"
#include "track/splines/SplineQueries.h"

#include <gmock/gmock.h>

namespace vellora {
namespace {

using namespace test;

auto FailsWith(const char* message) {
    return testing::ThrowsMessage<std::logic_error>(testing::StrEq(message));
}

DVector3 CurrentPosition(const DSimSplineInterpolator& spline, double time) {
    // Starts away from the origin, so that a call that writes nothing can be told from one that
    // answers with the origin.
    DVector3 position = Fixed(-1, -1, -1);
    DQuaternion rotation;
    spline.GetCurrentTransform(Fixed(time), position, rotation);
    return position;
}

TEST(Spline, IsBuiltInOrder) {
    DSimSplineInterpolator spline;
    const auto add = [&] { spline.AddPoint(DVector3::One, DQuaternion::Identity, F64::Zero); };
    const auto start = [&] { spline.StartInterpolation(false, EWrapMode::ONCE); };
    // A spline that was never Reset already refuses points as if it had been started.
    EXPECT_THAT(add, FailsWith("Cannot add points after start"));
    EXPECT_EQ(CurrentPosition(spline, 0), Fixed(-1, -1, -1)) << "a stopped spline writes nothing";

    spline.Reset();
    add();
    EXPECT_THAT(start, FailsWith("Invalid number of points"));
    // The failed start has still ended the building phase, so a Reset is needed before trying
    // again.
    EXPECT_THAT([&] { spline.SetAutoCloseMode(F64::One); }, FailsWith("Cannot change mode after start"));

    spline.Reset();
    // Three points are enough in the default mode, as the next test shows, but not in explicit
    // mode.
    spline.SetExplicitMode();
    add();
    add();
    add();
    EXPECT_THAT(start, FailsWith("Invalid number of points"));
}

TEST(Spline, IsCatmullRomThroughItsPoints) {
    const auto spline = SplineThrough({Fixed(0, 0, 0), Fixed(16, 0, 0), Fixed(16, 0, 32)});

    EXPECT_EQ(spline.GetHermiteAtTime(Fixed(-0.5)), Fixed(0, 0, 0));
    // Halfway through a segment the curve is (9 * (b + c) - a - d) / 16 for neighbours a to d,
    // with the end points doubled. Here X is (9 * 16 - 16) / 16 = 8 and Z is -32 / 16 = -2.
    EXPECT_EQ(spline.GetHermiteAtTime(Fixed(0.25)), Fixed(8, 0, -2));
    EXPECT_EQ(spline.GetHermiteAtTime(Fixed(0.5)), Fixed(16, 0, 0));
    EXPECT_EQ(spline.GetHermiteAtTime(Fixed(1.5)), Fixed(16, 0, 32));
    EXPECT_EQ(CurrentPosition(spline, 0.75), Fixed(17, 0, 16));
    EXPECT_EQ(CurrentPosition(spline, 1.25), Fixed(16, 0, 32));
    // This is the sum of the straight pieces, 16 + 32, not the length of the bent curve.
    EXPECT_EQ(spline.Length(), Fixed(48));
}

TEST(Spline, AClosedOneJoinsSmoothlyAndWraps) {
    const auto spline = CircularSpline(50);

    EXPECT_EQ(spline.GetHermiteAtTime(F64::One), Fixed(50, 0, 0));
    // One step after the join must mirror one step before it, which a kink or a jump there would
    // break.
    EXPECT_TRUE(IsNear(CurrentPosition(spline, 0.001) - Fixed(50, 0, 0),
                       Fixed(50, 0, 0) - CurrentPosition(spline, 0.999), 0.01));
    EXPECT_EQ(CurrentPosition(spline, 2.25), CurrentPosition(spline, 0.25));
}

TEST(Spline, RotationsTurnEvenlyWhicheverSignTheNodesHave) {
    DSimSplineInterpolator spline;
    spline.Reset();
    for (int node = 0; node <= 4; ++node) {
        const auto rotation = DQuaternion::CreateFromYawPitchRoll(Fixed(0.6 * node), F64::Zero, F64::Zero);
        // A quaternion and its negation are the same rotation. Blending neighbours of opposite
        // sign without aligning them would turn the long way round, so each second node is negated
        // here.
        spline.AddPoint(Fixed(0, 0, node), rotation * Fixed(node % 2 == 0 ? 1 : -1), F64::Ratio(node, 4));
    }
    spline.StartInterpolation(true, EWrapMode::ONCE);

    for (const double time : {0.25, 0.3, 0.5, 0.7}) {
        DVector3 position;
        DQuaternion rotation;
        spline.GetCurrentTransform(Fixed(time), position, rotation);
        // Four steps of 0.6 make 2.4 at time 1, so an even turn has reached 2.4 * time.
        EXPECT_TRUE(IsNear(rotation.Forward(), Fixed(std::sin(2.4 * time), 0, std::cos(2.4 * time)), 1e-4)) << time;
    }
}

TEST(Spline, EasesInAlongASine) {
    const auto ease = [](double t) { return DSplineMath::Ease(Fixed(t), Fixed(0.5), F64::One).Double(); };
    // Speed rises along a sine until 0.5 and is 1 afterwards. The first half covers 0.5 * 2 / pi =
    // 1 / pi and the second 0.5; dividing by their sum makes the eased value end at 1.
    const double total = 1 / std::numbers::pi + 0.5;

    EXPECT_NEAR(ease(0.25), (1 - std::sqrt(0.5)) / std::numbers::pi / total, 1e-6);
    EXPECT_NEAR(ease(0.75), (total - 0.25) / total, 1e-6);
    // Times past the end come back unchanged, as do times with no ease-in below.
    EXPECT_EQ(ease(1.5), 1.5);
    EXPECT_EQ(DSplineMath::Ease(Fixed(0.3), F64::Zero, F64::One), Fixed(0.3));
}

TEST(SplineQueries, FindAPointBesideTheSpline) {
    using namespace SplineQueries;
    const auto spline = StraightSpline(400);

    // Before and after node 14, which lies at 130 m.
    for (const double z : {127.0, 133.0}) {
        SCOPED_TRACE(z);
        const DVector3 point = Fixed(3, 4, z), foot = Fixed(0, 0, z);
        // The first point is doubled, so node 1 lies at 0 m and node 14 at 130 m. Segment 13
        // therefore runs from 120 to 130 m and segment 14 from there on.
        const int segment = z < 130 ? 13 : 14;
        EXPECT_EQ(GetClosestNode(spline, point, false), 14);
        EXPECT_EQ(spline.GetNodeIdxFromLength(Fixed(z)), segment);
        EXPECT_EQ(spline.GetNodeIdxFromTime(Fixed(z / 400)), segment);
        EXPECT_TRUE(IsNear(GetClosestPointOnCurve(spline, point, false), foot));
        EXPECT_TRUE(IsNear(GetClosestPointOnCurve(spline, point, true), foot));
        EXPECT_NEAR(GetClosestSplineFactor(spline, foot).Factor.Double(), z, 1e-3);
        // This factor and the next are times from 0 to 1, so they are scaled by the 400 m, while
        // the first and third variants already answer in metres. The wider tolerances allow for
        // their coarser search.
        EXPECT_NEAR(GetClosestSplineFactor2(spline, point).Factor.Double() * 400, z, 0.04);
        EXPECT_NEAR(GetClosestSplineFactor2A(spline, point).Factor.Double() * 400, z, 0.1);
        EXPECT_NEAR(GetClosestSplineFactor3(spline, point).Factor.Double(), z, 1e-3);
        EXPECT_NEAR(GetLengthFromPosition(spline, point, false).Double(), z, 1e-3);
        EXPECT_NEAR(GetDistanceFromCurve(spline, point).Double(), 5, 1e-3);
        EXPECT_NEAR(GetDistanceFromSegment(spline, segment, point).Double(), 5, 1e-3);
    }
    EXPECT_NEAR(GetLengthFromPosition(spline, Fixed(3, 4, 2), false).Double(), 2, 1e-3) << "beside a doubled node";
    EXPECT_NEAR(DistanceFromSplineStart(spline, Fixed(0, 0, 393)).Double(), 393, 1e-3);
}

TEST(SplineQueries, FailOnTooFewNodes) {
    // Points at 0, 10 and 20 m are enough to start a spline, but not for these searches.
    const auto spline = StraightSpline(20);
    EXPECT_EQ(SplineQueries::GetClosestNode(spline, DVector3::Zero, false), -1);
    EXPECT_THROW(SplineQueries::GetDistanceFromCurve(spline, DVector3::Zero), std::out_of_range);
}

} // namespace
} // namespace vellora
