/*
 * Casts rays at meshes, terrain, convex shapes and whole worlds and checks the hits against a
 * slower search, another mesh type or plain geometry. A hit's Fraction is measured along the ray's
 * direction vector, whose full length is 1, so moving ray and body together leaves it unchanged.
 */
#include "Sandbox.h"
#include "collision/meshes/TerrainShape.h"
#include "collision/meshes/TriangleOctree.h"
#include "collision/shapes/CompoundShape.h"

namespace vellora::rigid {
namespace {

using namespace test;

// Falls from 10 to -10, so a hit at fraction f lies at height 10 - 20 * f; true makes the ray skip
// back faces.
Ray Downward(double x, double z) {
    return {Fixed(x, 10, z), Fixed(0, -20, 0), true};
}

// The grid's shortcuts must not move a bit, also where several triangles tie.
TEST(Raycast, AGridMeshFindsWhatTestingEveryCandidateFinds) {
    const TestMesh hills = Hills();
    TriangleMeshShapeGrid mesh(hills.Grid());
    Dice dice;
    std::vector<Ray> rays;
    for (int index = 0; index < 3000; ++index) {
        // Starts lie up to 0, 4, 8 and so on to 24 units out along each axis, thus inside and
        // beyond the mesh's edge at 20, and half of the rays skip back faces.
        rays.push_back({dice.Point(4) * Fixed(index % 7), dice.Point(25), index % 2 == 0});
    }
    for (const DVector3& vertex : hills.Positions) {
        // Aims at the vertex itself, where the triangles around it tie at fraction 0.5.
        rays.push_back({vertex + DVector3::Up, DVector3::Down * DMath::TWO, true});
    }

    int hits = 0;
    for (const Ray& ray : rays) {
        std::optional<RayHit> expected;
        for (int index = 0, count = mesh.Prepare(ray.Origin, ray.Direction); index < count; ++index) {
            mesh.SetCurrentShape(index);
            const auto hit = RaycastTriangle(mesh.CurrentTriangle(), ray);
            // Strictly less keeps the first of equal hits, the order that the grid must keep too,
            // as the whole hit is compared.
            if (hit && (!expected || hit->Fraction < expected->Fraction)) {
                expected = hit;
            }
        }
        ASSERT_EQ(mesh.Raycast(ray), expected);
        hits += expected.has_value();
    }
    EXPECT_GT(hits, 800);
}

TEST(Raycast, AGridAnOctreeAndATerrainOfOneSurfaceAgreeWhereverTheyStand) {
    const TestMesh hills = Hills();
    std::vector<F64> heights;
    for (const DVector3& position : hills.Positions) {
        heights.push_back(position.Y);
    }
    // 17 cells span 40 units, which takes the 18 heights per side given to the terrain below.
    const F64 spacing = Fixed(40.0 / 17);
    const DVector3 place = Fixed(100, 7, -50);
    const DMatrix3 turn = DMatrix3::CreateFromYawPitchRoll(Fixed(1), Fixed(0.5), Fixed(2));

    Sandbox sandbox;
    const SharedBody reference = sandbox.AddMesh(hills);
    // A terrain counts from its corner while the others are centred, so its place is moved by -20
    // in x and z, turned like the body.
    const SharedBody others[] = {
        sandbox.Add(std::make_shared<TriangleMeshShapeGrid>(hills.Grid(DMath::TWO)), place, turn),
        sandbox.Add(
            std::make_shared<TriangleMeshShape>(std::make_shared<TriangleOctree>(hills.Positions, hills.Triangles)),
            place, turn),
        sandbox.Add(std::make_shared<TerrainShape>(heights, 18, spacing, spacing), place + turn * Fixed(-20, 0, -20),
                    turn),
    };
    Dice dice;
    for (int index = 0; index < 200; ++index) {
        // Stays within 19 of the centre, inside the edge at 20, so a hit is expected of each ray.
        const Ray ray = Downward(dice.Number(19), dice.Number(19));
        const RayHit expected = sandbox.Collision().Raycast(*reference, ray).value();
        EXPECT_GT(expected.Normal.Y, 0);
        for (const SharedBody& body : others) {
            const auto hit =
                sandbox.Collision().Raycast(*body, {place + turn * ray.Origin, turn * ray.Direction, true});
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit->Fraction.Double(), expected.Fraction.Double(), 1e-5);
            EXPECT_TRUE(IsNear(hit->Normal, turn * expected.Normal, 1e-4));
        }
    }
}

TEST(Raycast, ConvexShapesAreHitOnTheirSurface) {
    const auto ball = std::make_shared<SphereShape>(DMath::ONE);
    const auto twoBalls = std::make_shared<CompoundShape>(std::vector<CompoundShape::TransformedShape>{
        {.Shape = ball, .Position = Fixed(0, -3, 0)}, {.Shape = ball, .Position = Fixed(0, 3, 0)}});
    // Height and Normal are what a ray 0.6 beside the axis should find, measured from the shape's
    // centre. On a ball of radius 1 that is sqrt(1 - 0.36) = 0.8; the cone's tip is at 0.75 and
    // its side falls by 0.6 to 0.15.
    const struct {
        std::shared_ptr<const Shape> Solid;
        double Height;
        DVector3 Normal;
    } cases[] = {
        {ball, 0.8, Fixed(0.6, 0.8, 0)},
        {std::make_shared<BoxShape>(Fixed(2, 3, 2)), 1.5, DVector3::Up},
        {std::make_shared<CapsuleShape>(Fixed(4), Fixed(1)), 2.8, Fixed(0.6, 0.8, 0)},
        {std::make_shared<CylinderShape>(Fixed(4), Fixed(1)), 2, DVector3::Up},
        {std::make_shared<ConeShape>(Fixed(1), Fixed(1)), 0.15, Fixed(0.707, 0.707, 0)},
        {twoBalls, 3.8, Fixed(0.6, 0.8, 0)},
    };
    for (const auto& [solid, height, normal] : cases) {
        Sandbox sandbox;
        sandbox.Add(solid, Fixed(5, 1, 5));
        const auto hit = sandbox.Collision().Raycast(Downward(5.6, 5), {});
        ASSERT_TRUE(hit) << height;
        EXPECT_NEAR(9 - 20 * hit->Fraction.Double(), height, 0.005);
        EXPECT_TRUE(IsNear(hit->Normal, normal, 0.05)) << height;
        EXPECT_FALSE(sandbox.Collision().Raycast(Downward(6.1, 5), {}));
    }

    Sandbox sandbox;
    sandbox.Add(ball);
    EXPECT_FALSE(sandbox.Collision().Raycast(Downward(0.8, 0.8), {})) << "through the box but past the ball";
}

TEST(Raycast, TiesGoToTheEarlierBodyAndTheLastFillsARemovedOnesPlace) {
    Sandbox sandbox;
    const SharedBody first = sandbox.AddMesh(Floor());
    const SharedBody second = sandbox.AddMesh(Floor());
    const SharedBody third = sandbox.AddMesh(Floor());
    const auto hitBody = [&] { return sandbox.Collision().Raycast(Downward(1, 2), {}).value().Body; };

    EXPECT_EQ(hitBody(), first.get());
    EXPECT_TRUE(sandbox.World.RemoveBody(*first));
    EXPECT_FALSE(sandbox.World.RemoveBody(*first));
    // The third body has moved into the first one's place, ahead of the second, and now wins the
    // tie.
    EXPECT_EQ(hitBody(), third.get());
    third->IsGhost = true;
    EXPECT_EQ(hitBody(), second.get());
}

} // namespace
} // namespace vellora::rigid
