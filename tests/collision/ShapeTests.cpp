/*
 * Checks masses, inertia tensors and bounding boxes of the shapes, how a body follows a change in
 * its shape, the reuse of mesh clones, and the thinning of point clouds. Closed-form values are
 * held against sampled ones and against the same box built in three other ways.
 */
#include "Sandbox.h"
#include "collision/shapes/CompoundShape.h"
#include "collision/shapes/PointCloudHull.h"
#include "collision/shapes/SampledShapes.h"

#include <gmock/gmock.h>

namespace vellora::rigid {
namespace {

using namespace test;

void ExpectSameMass(const Shape& shape, F64 mass, const DMatrix3& inertia, double share) {
    EXPECT_NEAR(shape.Mass().Double(), mass.Double(), mass.Double() * share);
    // Measured by the largest diagonal entry, because the entries that should be zero leave no
    // room for a relative error.
    const double tolerance = DMath::Max(inertia.M11, inertia.M22, inertia.M33).Double() * share;
    for (const int axis : {0, 1, 2}) {
        EXPECT_TRUE(IsNear(shape.Inertia().GetColumn(axis), inertia.GetColumn(axis), tolerance));
    }
}

TEST(Shape, ClosedFormMassesAndBoxesMatchTheSolids) {
    // Each shape is centred on its mass: the capsule's 4 is its length without the caps, so it
    // reaches 2 + 2 = 4, and the cone's base lies a quarter of its height below, at -1, with the
    // tip at 3.
    const std::pair<std::shared_ptr<const Shape>, Aabb> cases[] = {
        {std::make_shared<BoxShape>(Fixed(2, 4, 6)), {Fixed(-1, -2, -3), Fixed(1, 2, 3)}},
        {std::make_shared<SphereShape>(Fixed(2)), {Fixed(-2, -2, -2), Fixed(2, 2, 2)}},
        {std::make_shared<CapsuleShape>(Fixed(4), Fixed(2)), {Fixed(-2, -4, -2), Fixed(2, 4, 2)}},
        {std::make_shared<CylinderShape>(Fixed(6), Fixed(2)), {Fixed(-2, -3, -2), Fixed(2, 3, 2)}},
        {std::make_shared<ConeShape>(Fixed(4), Fixed(2)), {Fixed(-2, -1, -2), Fixed(2, 3, 2)}},
    };
    for (const auto& [shape, box] : cases) {
        SCOPED_TRACE(box.ToString());
        EXPECT_TRUE(IsNear(shape->BoundingBox().Min, box.Min));
        EXPECT_TRUE(IsNear(shape->BoundingBox().Max, box.Max));
        const MassProperties sampled = Shape::EstimateMassInertia(*shape);
        ExpectSameMass(*shape, sampled.Mass, sampled.Inertia, 0.06);
        EXPECT_TRUE(IsNear(sampled.CenterOfMass, DVector3::Zero, 0.03));
    }
}

TEST(Shape, HullsSumsAndCompoundsThatMakeABoxWeighWhatItDoes) {
    const BoxShape box(Fixed(2, 4, 6));
    const auto corners = box.BoundingBox().Moved(Fixed(30, 0, -10)).GetCorners();
    const ConvexHullShape hull({corners.begin(), corners.end()});
    // The hull moves its points so that their centre of mass is the origin, and Shift is that
    // move.
    EXPECT_TRUE(IsNear(hull.Shift(), Fixed(-30, 0, 10), 0.01));

    const MinkowskiSumShape sum(
        {std::make_shared<BoxShape>(Fixed(1, 1, 1)), std::make_shared<BoxShape>(Fixed(1, 3, 5))});
    const CompoundShape halves({
        {.Shape = std::make_shared<BoxShape>(Fixed(2, 4, 3)), .Position = Fixed(0, 0, 1.5)},
        {std::make_shared<BoxShape>(Fixed(3, 4, 2)), DMatrix3::CreateRotationY(DMath::PI_PER_2), Fixed(0, 0, -1.5)},
    });
    for (const Shape* shape : std::initializer_list<const Shape*>{&hull, &sum, &halves}) {
        ExpectSameMass(*shape, box.Mass(), box.Inertia(), 0.01);
        EXPECT_TRUE(IsNear(shape->BoundingBox().Min, box.BoundingBox().Min, 0.01));
    }

    EXPECT_THROW(Shape::EstimateMassInertia(halves), std::invalid_argument);
    EXPECT_THROW(ConvexHullShape({DVector3::One}), std::invalid_argument);
}

TEST(Shape, ABodyFollowsItsPoseAndItsShape) {
    const auto box = std::make_shared<BoxShape>(Fixed(2, 1, 4));
    RigidBody body(box);
    body.SetPose(Fixed(10, 0, 0), DMatrix3::CreateRotationY(DMath::PI_PER_2));
    EXPECT_TRUE(IsNear(body.BoundingBox().Max, Fixed(12, 0.5, 1)));

    // The determinants of these tensors do not fit an F64.
    for (const double size : {0.1, 30.0}) {
        box->SetSize(Fixed(size, size, size));
        EXPECT_TRUE(IsNear(body.BoundingBox().Size(), Fixed(size, size, size), 1e-4));
        // A cube of this size weighs size^3 and has inertia size^5 / 6, so the product is 1.
        EXPECT_NEAR(body.InvInertiaWorld().M22.Double() * std::pow(size, 5) / 6, 1, 0.01);
    }
    body.SetMass(DMath::TWO);
    // By volume the box would now weigh 1, but a mass set by hand outlasts a new shape size.
    box->SetSize(DVector3::One);
    EXPECT_EQ(body.Mass(), DMath::TWO);
}

TEST(Shape, WorkingClonesAreSeparateAndReused) {
    const TriangleMeshShapeGrid mesh(Floor().Grid());
    auto first = mesh.RequestWorkingClone();
    const Multishape* address = first.get();
    // The first clone is still lent out, so another must come; that one goes back at the end of
    // the statement.
    EXPECT_NE(mesh.RequestWorkingClone().get(), address);
    first.reset();
    EXPECT_EQ(mesh.RequestWorkingClone().get(), address);
}

TEST(PointCloudHull, KeepsOnlyTheOutermostPoints) {
    std::vector<DVector3> cloud{Fixed(3, 0, 0), Fixed(0.5, 0.5, 0), Fixed(-3, 0, 0), Fixed(0, 3, 0), Fixed(0, -3, 0),
                                Fixed(0, 0, 1), Fixed(0, 0, 3),     Fixed(0, 0, -3), Fixed(2, 2, 2)};
    // (2, 2, 2) is outermost along the diagonal but not along an axis, where 3 beats its 2, so the
    // coarse build misses it and the finer one finds it.
    EXPECT_THAT(PointCloudHull::Build(cloud, 1), testing::ElementsAre(0, 2, 3, 4, 6, 7));
    EXPECT_THAT(PointCloudHull::Build(cloud, 3), testing::ElementsAre(0, 2, 3, 4, 6, 7, 8));
    EXPECT_THAT(PointCloudHull::Build(cloud, 0), testing::IsEmpty());
}

} // namespace
} // namespace vellora::rigid
