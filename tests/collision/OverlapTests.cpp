/*
 * Compares overlap queries, the nearest-point solver and the broadphase with answers worked out by
 * simpler means: formulas for spheres and clamped points, an axis search for boxes, and a
 * brute-force pass over bodies. Random poses come from Dice, so a failing case comes back on the
 * next run. The pair queries return an optional overlap or raise an event, and in both the normal
 * points from the second shape towards the first.
 */
#include "Sandbox.h"
#include "collision/queries/VoronoiSimplexSolver.h"

#include <set>

namespace vellora::rigid {
namespace {

using namespace test;

TEST(Overlap, SpheresOverlapByTheirRadiiLessTheirDistance) {
    const SphereShape big(Fixed(2));
    const SphereShape small(Fixed(1));
    Dice dice;
    for (int index = 0; index < 500; ++index) {
        DVector3 direction = dice.Point(3);
        // Runs before the next line, since Normalize replaces direction with a unit vector and
        // returns the old length. With the centres 2 apart the depth is 3 - 2 = 1.
        const auto overlap = MprCollide::Detect({big, dice.Orientation(), direction}, {small});
        const double depth = 3 - direction.Normalize().Double();
        ASSERT_EQ(overlap.has_value(), depth > 0) << depth;
        if (overlap) {
            EXPECT_NEAR(overlap->Penetration.Double(), depth, 1e-4);
            EXPECT_TRUE(IsNear(overlap->Normal, direction, 1e-4));
            // Midway between the two surfaces: at distance 2 the small sphere ends at 1 along the
            // direction and the big one at 0, so the point is at 0.5.
            EXPECT_TRUE(IsNear(overlap->Point, direction * Fixed(1 - depth / 2), 1e-4));
        }
    }
    EXPECT_NEAR(MprCollide::Detect({big}, {small}).value().Penetration.Double(), 3, 1e-3) << "concentric";
}

/// The least overlap along the fifteen axes that can part two boxes; negative when one does.
double SeparatingAxisDepth(const PlacedShape& a, const PlacedShape& b) {
    double depth = 1e9;
    const auto test = [&](DVector3 axis) {
        // The cross product of parallel edges is almost zero and gives no axis, so it is left out.
        if (axis.Normalize() > DMath::HUNDREDTH) {
            for (const DVector3& n : {axis, -axis}) {
                depth = std::min(depth, (a.SupportMapTransformed(n) - b.SupportMapTransformed(-n)).Dot(n).Double());
            }
        }
    };
    for (const int i : {0, 1, 2}) {
        test(a.Orientation.GetColumn(i));
        test(b.Orientation.GetColumn(i));
        for (const int j : {0, 1, 2}) {
            test(a.Orientation.GetColumn(i).Cross(b.Orientation.GetColumn(j)));
        }
    }
    return depth;
}

TEST(Overlap, BoxesOverlapUnlessAnAxisPartsThem) {
    const BoxShape plank(Fixed(1, 2, 4));
    const BoxShape cube(Fixed(2, 2, 2));
    Dice dice;
    int overlaps = 0;
    for (int index = 0; index < 2000; ++index) {
        PlacedShape first{plank, dice.Orientation(), dice.Point(3)};
        const PlacedShape second{cube, dice.Orientation()};
        const double depth = SeparatingAxisDepth(first, second);
        const auto overlap = MprCollide::Detect(first, second);
        ASSERT_EQ(overlap.has_value(), depth > 0) << depth;
        if (overlap) {
            ++overlaps;
            // The query may answer with a longer way out than the shortest, but a shorter one
            // could not part the boxes.
            EXPECT_GE(overlap->Penetration.Double(), depth - 1e-3);
            first.Position += overlap->Normal * overlap->Penetration;
            EXPECT_LT(SeparatingAxisDepth(first, second), 1e-3) << "the answer frees the box";
        }
    }
    EXPECT_GT(overlaps, 400);

    const Overlap onEdge =
        MprCollide::Detect({cube, DMatrix3::CreateRotationZ(DMath::PI / 4), Fixed(0.1, 2.3, 0.2)}, {plank}).value();
    // The turned cube's lowest edge lies at 2.3 - 1.414 = 0.886 and the plank's top at 1, which
    // leaves 0.114.
    EXPECT_NEAR(onEdge.Penetration.Double(), std::sqrt(2.0) - 1.3, 1e-4);
    EXPECT_TRUE(IsNear(onEdge.Normal, DVector3::Up, 1e-4));
}

TEST(Overlap, ABallMeetsABoxAtTheNearestPointOfItsFaceEdgeOrCorner) {
    Sandbox sandbox;
    const SharedBody box = sandbox.Add(std::make_shared<BoxShape>(Fixed(2, 2, 2)), Fixed(10, 10, 10));
    const SharedBody ball = sandbox.Add(std::make_shared<SphereShape>(Fixed(0.5)));
    std::optional<Collision> found;
    const Connection listener =
        sandbox.Collision().CollisionDetected.Subscribe([&](const Collision& collision) { found.emplace(collision); });

    Dice dice;
    for (int index = 0; index < 1000; ++index) {
        const DVector3 toward = dice.Point(2);
        // Clamps each coordinate to the box, whose half size is 1: (1.5, 0.3, -2) gives (1, 0.3,
        // -1), a point on an edge.
        const DVector3 nearest = DVector3::Max(DVector3::Min(toward, DVector3::One), -DVector3::One);
        DVector3 normal = toward - nearest;
        if (normal.Normalize() == 0) {
            continue;
        }
        for (const double depth : {0.01, -0.01}) {
            found.reset();
            // Puts the ball's centre 0.49 from the box for a touch and 0.51 for a gap, its radius
            // being 0.5.
            ball->SetPosition(box->Position() + nearest + normal * Fixed(0.5 - depth));
            sandbox.Collision().Detect(*ball, *box);
            ASSERT_EQ(found.has_value(), depth > 0) << index;
            if (found) {
                EXPECT_NEAR(found->Penetration.Double(), depth, 0.002) << index;
                EXPECT_TRUE(IsNear(found->Normal, normal, 0.06)) << index;
                EXPECT_TRUE(IsNear(found->Point2, box->Position() + nearest, 0.04)) << index;
            }
        }
    }
}

TEST(VoronoiSimplexSolver, KeepsOnlyTheVerticesOfTheNearestFeature) {
    VoronoiSimplexSolver solver;
    const auto closestWith = [&solver](const DVector3& w) {
        solver.AddVertex(w, w, DVector3::Zero);
        return solver.Closest().value().W;
    };
    EXPECT_TRUE(solver.EmptySimplex() && !solver.Closest());
    closestWith(Fixed(0, 9, 0));
    // The segment's nearest point to the origin is its new end, so the first vertex no longer
    // counts; 6 is the squared length 4 + 1 + 1, where (0, 9, 0) would give 81.
    EXPECT_EQ(closestWith(Fixed(-2, 1, -1)), Fixed(-2, 1, -1));
    EXPECT_EQ(solver.MaxVertex(), 6) << "the far corner is dropped";
    EXPECT_TRUE(IsNear(closestWith(Fixed(2, 1, -1)), Fixed(0, 1, -1), 1e-6));
    EXPECT_TRUE(IsNear(closestWith(Fixed(0, 1, 2)), Fixed(0, 1, 0), 1e-6));
    // The last vertex lies below the triangle at height 1, and three quarters of (0, 1, 0) plus a
    // quarter of (0, -3, 0) is the origin.
    EXPECT_EQ(closestWith(Fixed(0, -3, 0)), DVector3::Zero) << "the origin is enclosed";
    EXPECT_TRUE(solver.FullSimplex());
    EXPECT_EQ(solver.BackupClosest(), DVector3::Zero);
}

TEST(Broadphase, PassesExactlyThePairsWhoseBoxesOverlapAsBodiesMoveComeAndGo) {
    // The larger crowd is first sorted afresh, and outgrows the matrix.
    for (const int count : {40, 510}) {
        Sandbox sandbox;
        Dice dice;
        // Keeps the crowding alike for both counts: a cube of side 2 * reach has 8 units of volume
        // for each body.
        const double reach = std::cbrt(count);
        std::vector<SharedBody> bodies;
        for (int index = 0; index < count; ++index) {
            bodies.push_back(sandbox.AddCube(dice.Point(reach)));
        }
        std::set<BodyPair> passed;
        sandbox.Collision().PassedBroadphase = [&](RigidBody& a, RigidBody& b) { return !passed.emplace(a, b).second; };

        for (size_t round = 0; round < 12; ++round) {
            passed.clear();
            sandbox.Collision().Detect(false);
            std::set<BodyPair> expected;
            for (const SharedBody& a : bodies) {
                for (const SharedBody& b : bodies) {
                    if (a != b && a->BoundingBox().Intersects(b->BoundingBox())) {
                        expected.emplace(*a, *b);
                    }
                }
            }
            ASSERT_FALSE(expected.empty());
            ASSERT_TRUE(passed == expected) << count << " bodies, round " << round;

            // Changes follow the check, so the next round must cope with them; the index reaches
            // 33 at most, within the smaller crowd.
            sandbox.World.RemoveBody(*bodies[round * 3]);
            bodies[round * 3] = sandbox.AddCube(dice.Point(reach));
            for (const SharedBody& body : bodies) {
                body->SetPosition(body->Position() + dice.Point(0.4));
            }
        }
    }
}

} // namespace
} // namespace vellora::rigid
