/*
 * Drives spline controllers and interpolators in a small world and compares the nodes they build,
 * the times they give them and the motion that follows. A controller gathers the children of the
 * path when it starts and hands them to the interpolator on the same object, so the points and the
 * interpolator are set up before Start. The last part holds the floating-point spline functions
 * against the fixed-point ones.
 */
#include "engine/scene/World.h"
#include "framework/tracks/DMathUtil.h"
#include "presentation/scenery/splines/SplineControllers.h"
#include "presentation/scenery/splines/SplineMath.h"
#include "support/ErrorCapture.h"
#include "track/splines/DSplineMath.h"

#include <gmock/gmock.h>

namespace vellora {
namespace {

using engine::SceneObject;
using testing::ElementsAre;
using testing::HasSubstr;

// The world is declared before the path because the path is a reference into it.
class SceneSpline : public testing::Test {
protected:
    /// Control points one metre apart along X, in the order given.
    void AddPoints(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            // The position is the number of points made before, so an X read back from a node
            // tells which name it came from: the third name is at 2.
            const auto x = static_cast<float>(path.Children().size());
            path.CreateChild(name).GetTransform().SetPosition({x, 0, 0});
        }
    }

    // Leaves out the first and the last node, which are added around the points as helpers for the
    // curve. Of 5 nodes it returns the values of nodes 1 to 3.
    template <typename Field>
    static std::vector<float> EachNode(const SplineInterpolatorBase& interpolator, Field field) {
        std::vector<float> values;
        for (int index = 1; index < interpolator.Spline().GetNodeCount() - 1; ++index) {
            values.push_back(field(interpolator.Spline().GetNode(index)).Float());
        }
        return values;
    }

    engine::World world;
    SceneObject& path = world.Permanent().CreateChild("Path");
};

// By position the names are Spare 0, P10 1, P2 2, Other 3, Hidden0 4, 7P1 5 and Q2 6. The numbers
// 1, 2, 2 and 10 therefore give 5, 2, 6, 1, and a leading number as in 7P1 does not count. Spare
// comes before Other, so points without a number keep the order of the children.
TEST_F(SceneSpline, OrdersPointsByTrailingNumberWithUnnumberedOnesLast) {
    AddPoints({"Spare", "P10", "P2", "Other", "Hidden0", "7P1", "Q2"});
    // An inactive point is left out altogether, although its number 0 would put it first.
    path.Find("Hidden0")->SetActive(false);
    const auto& interpolator = path.Add<DSplineInterpolator>();
    auto& controller = path.Add<DSplineController>();
    controller.AutoClose = false;
    controller.Start();
    EXPECT_THAT(EachNode(interpolator, [](const SplineNode& node) { return node.Point.X; }),
                ElementsAre(5, 2, 6, 1, 0, 3));
}

TEST_F(SceneSpline, TimesFollowTheChordsAndAConvertedSplineFollowsRebuilds) {
    AddPoints({"1", "2", "3"});
    const auto& interpolator = path.Add<DSplineInterpolator>();
    // Converted while the interpolator is still empty, so the node times and counts read from it
    // later show that it follows what is built afterwards.
    const auto converted = interpolator.ToDSimSplineInterpolator();
    auto& controller = path.Add<DSplineController>();
    const auto time = [](const SplineNode& node) { return node.Time; };

    controller.Start();
    // A closed path runs over chords of 1, 1 and 2 back to the first point, 4 in all, which puts
    // the nodes at 0, 1/4, 2/4 and 1.
    EXPECT_THAT(EachNode(interpolator, time), ElementsAre(0, 0.25f, 0.5f, 1));
    // In fixed point the last time ends one raw unit short of 1, a difference that the floats
    // above don't show.
    EXPECT_EQ(converted->GetNodeTime(4).Raw, F64::One.Raw - 1);

    controller.AutoClose = false;
    controller.Start();
    // The second start replaces the nodes instead of adding to them: chords of 1 and 1 give 0, 0.5
    // and 1, and three points with two helpers make 5 nodes.
    EXPECT_THAT(EachNode(interpolator, time), ElementsAre(0, 0.5f, 1));
    EXPECT_EQ(converted->GetNodeCount(), 5);
}

TEST_F(SceneSpline, MovesItsObjectToTheEndOrRoundAgain) {
    const struct {
        EWrapMode Mode;
        bool AutoStart;
        // Three seconds at speed 1/2 make 1.5 rounds: ONCE stops at 1 and LOOP is at 0.5 of the
        // second round. Without AutoStart the LOOP does not take effect, and the object is at the
        // end as with ONCE.
        float Time;
    } cases[] = {{EWrapMode::ONCE, true, 1}, {EWrapMode::LOOP, true, 0.5f}, {EWrapMode::LOOP, false, 1}};
    AddPoints({"1", "2", "3"});
    path.Add<SplineInterpolator>();
    SceneObject& camera = world.Permanent().CreateChild("Camera");
    auto& controller = path.Add<SplineController>();
    controller.ControlledObject = camera;
    controller.Speed = F64::Half;
    controller.AutoClose = false;
    controller.HideControlPoints = false;
    controller.OrientationMode = SplineController::EOrientationMode::TANGENT;
    for (const auto& [mode, autoStart, time] : cases) {
        controller.WrapMode = mode;
        controller.AutoStart = autoStart;
        controller.Start();
        world.AdvanceBy(3);
        EXPECT_NEAR(controller.GetCurrentTime().Float(), time, 0.01f);
        // The points lie at 0, 1 and 2, so the way covered is twice the time.
        EXPECT_NEAR(camera.GetTransform().Position().x, 2 * time, 0.03f);
        // Halfway it looks along the path; at the end it takes the last point's own rotation.
        EXPECT_NEAR(camera.GetTransform().Forward().x, time < 1 ? 1 : 0, 0.02f);
    }
}

TEST_F(SceneSpline, KeepsItsPathAfterHidingThePointsAndDrawsItOnlyThen) {
    AddPoints({"1", "2", "3"});
    const auto& interpolator = path.Add<SplineInterpolator>();
    auto& controller = path.Add<SplineController>();
    int lines = 0;
    const auto count = [&](engine::Vector3, engine::Vector3, engine::Color) { ++lines; };
    // Nothing has been built yet, so this call must draw no line; the count below would otherwise
    // exceed DrawSteps.
    controller.DrawGizmos(count);
    // The controller is started by the world here, which also hides the points.
    world.Advance();
    EXPECT_FALSE(path.Find("2")->IsActive());
    controller.DrawGizmos(count);
    EXPECT_EQ(lines, controller.DrawSteps);

    controller.Start();
    // A start with the points already hidden must not lose the path: three points, the closing one
    // and two helpers are still 6 nodes.
    EXPECT_EQ(interpolator.Spline().GetNodeCount(), 6);
}

TEST_F(SceneSpline, RefusesASinglePoint) {
    AddPoints({"1"});
    path.Add<SplineInterpolator>();
    auto& controller = path.Add<SplineController>();
    // Start is wrapped in a lambda because the matcher calls it itself to catch the exception.
    EXPECT_THAT([&] { controller.Start(); }, testing::ThrowsMessage<std::logic_error>("Invalid number of points"));
}

TEST_F(SceneSpline, TheTwoInterpolatorsDifferInEasingAndInStartingAgain) {
    auto& eased = path.Add<DSplineInterpolator>();
    auto& plain = path.Add<SplineInterpolator>();
    for (SplineInterpolatorBase* interpolator : std::initializer_list<SplineInterpolatorBase*>{&eased, &plain}) {
        interpolator->AddPoint(DVector3::Zero, DQuaternion::Identity, F64::Zero, {F64::One, F64::One});
        interpolator->AddPoint(DVector3::One, DQuaternion::Identity, F64::One);
        // Starting twice is the point: the eased interpolator adds its two helper nodes each time
        // and ends with 2 + 2 + 2 = 6, the plain one adds them once and stays at 4.
        interpolator->StartInterpolation(false, EWrapMode::ONCE);
        interpolator->StartInterpolation(false, EWrapMode::ONCE);
    }
    EXPECT_EQ(eased.Spline().GetNodeCount(), 6);
    EXPECT_EQ(plain.Spline().GetNodeCount(), 4);
    // The ease given with the first point holds the eased curve back at half time, while the plain
    // one ignores it and is exactly halfway.
    EXPECT_LT(eased.GetHermiteAtTime(F64::Half).X.Float(), 0.35f);
    EXPECT_EQ(plain.GetHermiteAtTime(F64::Half).X, F64::Half);
}

TEST_F(SceneSpline, ReportsTimesOutOfRangeAndTooFewNodes) {
    auto& interpolator = path.Add<SplineInterpolator>();
    interpolator.AddPoint(DVector3::One, DQuaternion::Identity, F64::Half);
    test::ErrorCapture errors;
    // With a single node there is nothing to interpolate: its point is returned, and both the time
    // and the lack of nodes are reported.
    EXPECT_EQ(interpolator.GetHermiteAtTime(F64::Two), DVector3::One);
    EXPECT_THAT(errors.Lines(), ElementsAre(HasSubstr("error, timeparam = 2"), HasSubstr("less than 2 nodes")));

    // The messages of the first part must go, since the next count and index start from zero.
    errors.Clear();
    interpolator.AddPoint(DVector3::Zero, DQuaternion::Identity, F64::One);
    interpolator.StartInterpolation(false, EWrapMode::ONCE);
    // The first point is at 0.5, so time 0 lies before any usable node. This case throws after its
    // messages, where the one above returned a point.
    EXPECT_THROW(interpolator.GetHermiteAtTime(F64::Zero), std::out_of_range);
    // Stops the test on a wrong count, so that the index below can't read past the end.
    ASSERT_EQ(errors.Lines().size(), 5u);
    EXPECT_THAT(errors.Lines()[0], HasSubstr("Error, node index < 1, node count = 4 timeParam = 0"));
}

TEST(SplineMath, AgreesWithTheFixedPointEdition) {
    const engine::Quaternion q[] = {engine::FromEuler({10, 0, 0}), engine::FromEuler({0, 50, 5}),
                                    engine::FromEuler({-30, 90, 20})};
    const auto fixed = [&](int index) { return DMathUtil::GetDQuaternion(q[index]); };
    // Each edition computes its own control rotation, so a difference in that step shows in the
    // results too.
    const engine::Quaternion control = SplineMath::GetSquadIntermediate(q[0], q[1], q[2]);
    const DQuaternion fixedControl = DSplineMath::GetSquadIntermediate(fixed(0), fixed(1), fixed(2));
    for (const float t : {0.1f, 0.5f, 0.9f}) {
        const F64 time = F64::FromFloat(t);
        const DQuaternion expected = DSplineMath::GetQuatSquad(time, fixed(0), fixed(1), fixed(0), fixedControl);
        const engine::Quaternion actual = SplineMath::GetQuatSquad(t, q[0], q[1], q[0], control);
        // A quaternion and its negative are the same rotation but lie 2 apart here, so the
        // editions must agree in sign as well.
        EXPECT_LT(glm::length(actual - DMathUtil::GetQuaternion(expected)), 1e-4f);
        EXPECT_NEAR(SplineMath::Ease(t, 0.25f, 0.75f),
                    DSplineMath::Ease(time, F64::Ratio(1, 4), F64::Ratio(3, 4)).Float(), 1e-5f);
    }
}

} // namespace
} // namespace vellora
