/*
 * Drives the physics facade through its public calls: shapes come from the creator, objects wrap
 * them, and the world steps them, casts rays and checks triggers. An object counts in queries
 * after it has been added, and a pose written to its Transform reaches the body through
 * PrePhysicUpdate or a step. The last two tests need no world and check mesh building and the
 * blending between steps.
 */
#include "collision/PhysicsShapeCreator.h"
#include "collision/RigidPhysicsManager.h"
#include "collision/binding/RigidPhysicsShapes.h"
#include "support/TestMeshes.h"

#include <gmock/gmock.h>

namespace vellora {
namespace {

using namespace test;

class Facade : public testing::Test {
protected:
    Facade() { world.Open(); }

    // Creating an object does not put it into the world; the second call does. The caller shares
    // ownership, so the object outlives its removal.
    std::shared_ptr<PhysicsObject> Add(std::shared_ptr<PhysicsShape> shape, bool isStatic, bool isTrigger = false) {
        auto object = world.CreateObject(std::move(shape), isStatic, isTrigger);
        world.AddPhysicsObject(object);
        return object;
    }

    /// One triangle, within one cell, that covers the origin.
    std::shared_ptr<PhysicsObject> AddFloor(double height) {
        // Scales the corners to (-1.5, -1.5), (-1.5, 3) and (3, -1.5) in x and z, so the slanted
        // side runs along x + z = 1.5 and the origin lies inside.
        const HostTransform transform{.position = Fixed(0, height, 0), .scale = Fixed(1.5, 1, 1.5)};
        const std::array vertices{Fixed(-1, 0, -1), Fixed(-1, 0, 2), Fixed(2, 0, -1)};
        return Add(world.ShapeCreator().CreateTriangleMesh(vertices, std::array{0, 1, 2}, &transform), true);
    }

    const PhysicsObject* ObjectBelow(uint32_t mask, const PhysicsManager::RaycastCallback& callback = {}) const {
        const auto hit = world.TestRay(Fixed(0, 10, 0), Fixed(0, -10, 0), mask, callback, true);
        return hit ? hit->Object : nullptr;
    }

    RigidPhysicsManager world{F64::Ratio(1, 60)};
};

TEST_F(Facade, ARayReportsTheNearestObjectThatItsMaskAndCallbackAccept) {
    const auto ground = AddFloor(0);
    const auto roof = AddFloor(5);
    roof->CollisionGroup = 15;
    roof->SetMaterial({1, DMath::HALF});

    const RayHitInfo hit = world.TestRay(Fixed(0, 10, 0), Fixed(0, -10, 0), true).value();
    // The roof at 5 is met after 5 of the ray's 20 units; the ground would give one half.
    EXPECT_EQ(hit.Interval, DMath::QUARTER);
    EXPECT_EQ(hit.Point, Fixed(0, 5, 0));
    EXPECT_TRUE(IsNear(hit.Normal, DVector3::Up));
    EXPECT_EQ(hit.Material, roof->Material());
    // The roof's group 15 has no bit in this mask, so the ray goes on to the ground.
    EXPECT_EQ(ObjectBelow(0xFFFFFFF0), ground.get());
    // Both objects pass mask 1, but the callback turns down the roof at 0.25 and takes the ground
    // at 0.5.
    EXPECT_EQ(ObjectBelow(1, [](const auto&, const auto&, F64 fraction) { return fraction > DMath::THIRD; }),
              ground.get());
    EXPECT_FALSE(world.TestRay(Fixed(0, -10, 0), Fixed(0, 10, 0), true));

    const auto ball = Add(world.ShapeCreator().CreateSphereShape(DMath::ONE), true);
    ball->SetPosition(Fixed(0, -20, 0));
    // With the roof a ghost and the ground gone, the ball is the one solid left; its top at -19 is
    // beyond the ray's end at -10.
    roof->SetGhost(true);
    world.RemovePhysicsObject(*ground);
    EXPECT_EQ(ObjectBelow(1), nullptr) << "the ball lies beyond the end";
}

TEST_F(Facade, ATriggerListsItsOverlapsNewestFirstAndIsNeverHit) {
    const auto floor = AddFloor(0);
    const auto block = Add(world.ShapeCreator().CreateBoxShape(Fixed(4, 1, 4)), true);
    block->SetPosition(Fixed(0, 1.3, 0));
    const auto trigger = Add(world.ShapeCreator().CreateBoxShape(DVector3::One), false, true);
    trigger->SetGhost(false);
    EXPECT_TRUE(trigger->IsStatic() && trigger->IsGhost());
    const auto checkAt = [&](double height) {
        trigger->Transform.SetTransfrom(Fixed(0.1, height, 0.2), DQuaternion::Identity);
        // Hands the new pose to the body, which CheckTrigger then tests. The list is returned by
        // copy, so the next check cannot change an earlier result.
        trigger->PrePhysicUpdate();
        world.CheckTrigger(*trigger);
        return trigger->TriggerInfos;
    };

    const auto overlaps = checkAt(0.4);
    ASSERT_EQ(overlaps.size(), 2u);
    EXPECT_TRUE(trigger->TriggerIsColliding);
    EXPECT_EQ(overlaps[0].Object, block.get());
    EXPECT_TRUE(IsNear(overlaps[0].Normal, DVector3::Down, 1e-3));
    // The trigger reaches from -0.1 to 0.9 and the block starts at 0.8, so they share 0.1.
    EXPECT_NEAR(overlaps[0].Interval.Double(), 0.1, 1e-3);
    EXPECT_EQ(overlaps[1].Object, floor.get());
    EXPECT_TRUE(IsNear(overlaps[1].Normal, DVector3::Up, 1e-3));
    EXPECT_NEAR(overlaps[1].Interval.Double(), 0.15, 1e-3);

    EXPECT_THAT(checkAt(5), testing::IsEmpty());
    EXPECT_FALSE(trigger->TriggerIsColliding);
    EXPECT_EQ(ObjectBelow(1), block.get());
}

TEST_F(Facade, ObjectsAreAddedOnceAndLeaveWithTheWorld) {
    const auto floor = AddFloor(0);
    const auto trigger = Add(floor->Shape(), true, true);
    EXPECT_THROW(world.AddPhysicsObject(floor), std::invalid_argument);
    EXPECT_THROW(world.AddPhysicsObject(trigger), std::invalid_argument);
    world.AddPhysicsObject(nullptr);
    EXPECT_THAT(world.GetPhysicsObjects(), testing::ElementsAre(floor, trigger));
    EXPECT_THROW(floor->SetVelocity(DVector3::One), std::logic_error);

    world.Reset();
    EXPECT_EQ(ObjectBelow(1), nullptr);
    world.AddPhysicsObject(floor);
    EXPECT_EQ(ObjectBelow(1), floor.get());

    // A compound without parts gives the object no body, so setting a position has no effect and
    // reading it gives zero.
    const auto bodiless = Add(std::make_shared<RigidCompoundShape>(), false);
    bodiless->SetPosition(DVector3::One);
    EXPECT_EQ(bodiless->GetPosition(), DVector3::Zero);
    EXPECT_THROW(world.CheckTrigger(*bodiless), std::logic_error);
}

TEST_F(Facade, AStepMovesObjectsAndFeedsTheirTransforms) {
    const auto ball = world.ShapeCreator().CreateSphereShape(DMath::ONE);
    const auto object = Add(world.ShapeCreator().CreateCompoundShape(*ball, {}, DQuaternion::Identity), false);
    object->SetMassProps(DMath::TWO, DVector3::One);
    object->Transform.SetTransfrom(Fixed(0, 100, 0), DQuaternion::Identity);
    // Acts for one step at an offset: 120 / 2 / 60 gives a speed of 1, and the torque (0, 0, 1) x
    // (120, 0, 0) = (0, 120, 0) over an inertia of 1 gives a spin of 2.
    object->ApplyForce(Fixed(0, 0, 1), Fixed(120, 0, 0));
    world.Step();
    world.Step();

    EXPECT_EQ(world.Time(), F64::Ratio(1, 60) * 2);
    EXPECT_TRUE(IsNear(object->GetVelocity(), Fixed(1, -9.81 / 30, 0)));
    EXPECT_TRUE(IsNear(object->GetAngularVelocity(), Fixed(0, 2, 0)));
    // Speed changes before position, so the drops after one and two steps are 1 and 3 times 9.81 /
    // 3600; halfway between them is 2 times.
    EXPECT_TRUE(IsNear(object->Transform.GetPosition(DMath::HALF), Fixed(1.5 / 60, 100 - 9.81 * 2 / 3600, 0)));
}

TEST_F(Facade, SizesThatRoundAlikeShareAShape) {
    PhysicsShapeCreator& creator = world.ShapeCreator();
    EXPECT_EQ(creator.CreateBoxShape(Fixed(0.8, 0.2, 2.4)), creator.CreateBoxShape(Fixed(0.800001, 0.2, 2.4)));
    EXPECT_NE(creator.CreateCapsuleShape(Fixed(1), Fixed(2)), creator.CreateCapsuleShape(Fixed(2), Fixed(1)));
    EXPECT_NE(creator.CreateCylinderShape(Fixed(1), Fixed(2)), creator.CreateCapsuleShape(Fixed(1), Fixed(2)));
    // The second number counts requests, not shapes: the capsule of 1 by 2 was asked for twice.
    EXPECT_EQ(creator.GetStatistics(), "BoxShapes: 1 cached, 2 returned\nCapsuleShape: 2 cached, 3 returned\n"
                                       "SphereShape: 0 cached, 0 returned\nCylinderShape: 1 cached, 1 returned");
}

TEST_F(Facade, ALookupRoundsTheCallersSizeInPlaceAndCountsAMissToo) {
    PhysicsShapeCreator& creator = world.ShapeCreator();
    DVector3 box = Fixed(0.800001, 0.2, 2.4);
    PhysicsShapeCreator::CapsuleShapeParameters capsule{Fixed(1.000004), Fixed(2)};
    PhysicsShapeCreator::CylinderShapeParameters cylinder{Fixed(3), Fixed(0.999996)};
    F64 radius = Fixed(4.000001);
    // Takes its argument by reference and rounds it to five digits even when it finds nothing.
    EXPECT_EQ(creator.GetBox(box), nullptr);
    EXPECT_EQ(creator.GetCapsule(capsule), nullptr);
    EXPECT_EQ(creator.GetCylinder(cylinder), nullptr);
    EXPECT_EQ(creator.GetSphere(radius), nullptr);

    DVector3 plainBox = Fixed(0.8, 0.2, 2.4);
    creator.GetBox(plainBox);
    EXPECT_EQ(box, plainBox);
    EXPECT_NE(box, Fixed(0.800001, 0.2, 2.4));
    EXPECT_EQ(capsule.Length, DMath::RoundAfterDigit(DMath::ONE, 5));
    EXPECT_EQ(cylinder.Radius, DMath::RoundAfterDigit(DMath::ONE, 5));
    EXPECT_EQ(radius, DMath::RoundAfterDigit(DMath::FOUR, 5));

    const std::array created{creator.CreateBoxShape(Fixed(0.8, 0.2, 2.4)),
                             creator.CreateCapsuleShape(Fixed(1), Fixed(2)),
                             creator.CreateCylinderShape(Fixed(3), Fixed(1)), creator.CreateSphereShape(Fixed(4))};
    EXPECT_EQ(creator.GetBox(box), created[0]);
    EXPECT_EQ(creator.GetCapsule(capsule), created[1]);
    EXPECT_EQ(creator.GetCylinder(cylinder), created[2]);
    EXPECT_EQ(creator.GetSphere(radius), created[3]);
    EXPECT_EQ(creator.GetStatistics(), "BoxShapes: 1 cached, 4 returned\nCapsuleShape: 1 cached, 3 returned\n"
                                       "SphereShape: 1 cached, 3 returned\nCylinderShape: 1 cached, 3 returned");
}

TEST(RigidTriangleMesh, AppendsMeshesWithTheWindingReversed) {
    RigidTriangleMesh mesh;
    const TestMesh square = Floor();
    EXPECT_FALSE(mesh.AddMesh(square.Positions, {}, nullptr));
    EXPECT_TRUE(mesh.AddMesh(square.Positions, std::array{3, 2, 1}, nullptr));
    EXPECT_TRUE(mesh.AddMesh(square.Positions, std::array{0, 1, 2}, nullptr));
    // The accepted first square brought 4 vertices, so (0, 1, 2) becomes (4, 5, 6), and reversing
    // gives (4, 6, 5). The rejected call added none.
    EXPECT_EQ(mesh.BuildGrid()->Tris()[1], (rigid::TriangleVertexIndices{4, 6, 5}));
}

TEST(PhysicsInterpolation, BlendsTheLastTwoStepsButNotAJump) {
    const DQuaternion turned = DQuaternion::CreateFromYawPitchRoll(DMath::PI_PER_2, {}, {});
    PhysicsInterpolation buffer(true);
    PhysicsInterpolation plain(false);
    for (PhysicsInterpolation* each : {&buffer, &plain}) {
        each->SetNextTransfrom(Fixed(9, 9, 9), turned);
        each->SetNextTransfrom(Fixed(2, 0, 0), DQuaternion::Identity);
        each->SetNextTransfrom(Fixed(4, 0, 0), turned);
    }
    // A quarter of the way from 2 to 4; the first pose has already been pushed out.
    EXPECT_EQ(buffer.GetPosition(DMath::QUARTER), Fixed(2.5, 0, 0));
    EXPECT_EQ(buffer.GetPosition(DMath::TWO), Fixed(4, 0, 0));
    EXPECT_TRUE(IsNear(buffer.GetRotation(DMath::HALF).Forward(), Fixed(0.70711, 0, 0.70711), 1e-4));
    EXPECT_FALSE(buffer.DirtyPos);

    buffer.SetPosition(Fixed(50, 0, 0));
    // A direct set replaces both ends, so even fraction 0 gives the new place rather than sliding
    // from 4.
    EXPECT_EQ(buffer.GetPosition(DMath::ZERO), Fixed(50, 0, 0));
    EXPECT_TRUE(buffer.DirtyPos && !buffer.DirtyRot);
    plain.SetValues(buffer);
    EXPECT_EQ(plain.GetPosition(DMath::ZERO), Fixed(4, 0, 0));
}

} // namespace
} // namespace vellora
