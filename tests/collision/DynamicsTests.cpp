/*
 * Lets small scenes run in the rigid body world and compares the outcome with values worked out by
 * hand. The scenes cover resting and sleeping, friction, bounces, joints, constraints on single
 * bodies, motors, per-body switches and the handling of time. The sandbox supplies the world and
 * helpers that add bodies and simulate seconds. A test that predicts a speed first switches off
 * what would distort it, such as damping, sleep or gravity.
 */
#include "Sandbox.h"
#include "collision/dynamics/Joints.h"

#include <gmock/gmock.h>

namespace vellora::rigid {
namespace {

using namespace test;

/// Meshes are thickened by 5 cm, of which a resting body may take back one.
constexpr double RestingHeight = 0.545;

class Dynamics : public testing::Test, protected Sandbox {
protected:
    SharedBody AddPost(const DVector3& position, const DMatrix3& orientation = DMatrix3::Identity) {
        SharedBody post = AddCube(position, orientation);
        post->SetIsStatic(true);
        return post;
    }

    // A factor of one keeps the full velocity. Tests that compare speeds with a formula need this,
    // and sleep must not stop a slow body early.
    void SwitchOffDampingAndSleep() {
        World.SetDampingFactors(DMath::ONE, DMath::ONE);
        World.AllowDeactivation = false;
    }
};

TEST_F(Dynamics, ADroppedBoxComesToRestOnAMeshAndSleepsUntilItIsHit) {
    AddMesh(Floor(0, 40, 20));
    Dice dice;
    std::vector<SharedBody> boxes;
    for (int index = 0; index < 6; ++index) {
        // The first box lands flat and the others at random angles. They stand 5 m apart, so they
        // don't touch one another.
        boxes.push_back(AddCube(Fixed(5 * index - 15, 3, index), index == 0 ? DMatrix3::Identity : dice.Orientation()));
    }
    Simulate(8);
    for (const SharedBody& box : boxes) {
        EXPECT_FALSE(box->IsActive());
        EXPECT_NEAR(box->Position().Y.Double(), RestingHeight, 0.01);
    }

    const DVector3 rest = boxes[0]->Position();
    for (int step = 0; step < 10; ++step) {
        // Steps one at a time, so that a box which wakes for a moment and falls asleep again is
        // noticed. A sleeping body isn't moved at all, hence the exact comparison below.
        World.Step(TimeStep, false);
        ASSERT_FALSE(boxes[0]->IsActive());
    }
    EXPECT_EQ(boxes[0]->Position(), rest);
    // Falls onto the first box only. Its neighbour has to sleep on, as it isn't touched.
    AddCube(rest + Fixed(0.2, 2, 0));
    Simulate(1);
    EXPECT_TRUE(boxes[0]->IsActive());
    EXPECT_FALSE(boxes[1]->IsActive());
}

TEST_F(Dynamics, AStackStandsAndSleepsAsOneIsland) {
    AddMesh(Floor());
    std::vector<SharedBody> stack;
    for (int level = 0; level < 4; ++level) {
        // Each box is shifted by 5 cm and turned by 0.2 rad against the one below, and starts a
        // little above it, so the stack has to settle first.
        stack.push_back(
            AddCube(Fixed(3 + 0.05 * level, 0.56 + 1.01 * level, 1), DMatrix3::CreateRotationY(Fixed(0.2 * level))));
    }
    // Sleep is forbidden for ten seconds, so the stack has to stand by its contacts alone and not
    // because it was frozen. Only then may it fall asleep.
    World.AllowDeactivation = false;
    Simulate(10);
    World.AllowDeactivation = true;
    Simulate(2.1);
    for (int level = 0; level < 4; ++level) {
        EXPECT_TRUE(IsNear(stack[size_t(level)]->Position(), Fixed(3 + 0.05 * level, RestingHeight + level, 1), 0.1));
        EXPECT_FALSE(stack[size_t(level)]->IsActive());
    }
    EXPECT_EQ(World.Islands().size(), 1u);
}

TEST_F(Dynamics, FrictionHoldsABoxAtRestOnASlopeButOnlyBrakesItOncePushed) {
    SwitchOffDampingAndSleep();
    AddMesh(Floor());
    const SharedBody box = AddCube(Fixed(-10, RestingHeight, 3));
    Simulate(2);

    const DVector3 rest = box->Position();
    // Gravity is tilted instead of the floor: 4 along it against 10 into it makes the ratio of
    // 0.4.
    World.Gravity = Fixed(4, -10, 0);
    Simulate(2);
    EXPECT_TRUE(IsNear(box->Position(), rest, 0.01)) << "0.4 is above the kinetic friction, but below the static";

    box->SetLinearVelocity(Fixed(1, 0, 0));
    Simulate(1);
    // Starting at 1 m/s, one second adds 4 from gravity and takes 0.3 * 10 = 3 by friction, which
    // leaves 2 m/s.
    EXPECT_NEAR(box->LinearVelocity().X.Double(), 1 + 4 - 0.3 * 10, 0.1);
}

TEST_F(Dynamics, BallsThatMeetKeepTheirMomentumAndBounceByTheirRestitution) {
    SwitchOffDampingAndSleep();
    World.Gravity = {};
    const auto shape = std::make_shared<SphereShape>(DMath::HALF);
    const SharedBody light = Add(shape, Fixed(-2, 0, 0));
    const SharedBody heavy = Add(shape);
    light->SetMass(DMath::ONE);
    heavy->SetMass(DMath::THREE);
    light->Material.Restitution = DMath::HALF;
    light->SetLinearVelocity(Fixed(4, 0, 0));
    Simulate(1);
    // Momentum before is 1 * 4 = 4 and after is 1 * -0.5 + 3 * 1.5 = 4. The balls part at 1.5 +
    // 0.5 = 2 m/s, half the speed at which they met.
    EXPECT_TRUE(IsNear(light->LinearVelocity(), Fixed(-0.5, 0, 0), 1e-3));
    EXPECT_TRUE(IsNear(heavy->LinearVelocity(), Fixed(1.5, 0, 0), 1e-3));

    Simulate(2 / 60.0);
    // A pair that has separated must not leave its contact record behind.
    EXPECT_TRUE(World.Arbiters().empty());
}

TEST_F(Dynamics, AHingeSwingsAboutItsAxisOnlyUntilItIsDeactivated) {
    const SharedBody door = AddCube(Fixed(2, 0, 0));
    HingeJoint hinge(World, AddPost(Fixed(0, 5, 0)), door, DVector3::Zero, Fixed(0, 0, 2));
    hinge.Activate();
    EXPECT_THROW(hinge.Activate(), std::invalid_argument);
    // The hinge turns about z, so it has to take away both of these spins; gravity alone makes the
    // door swing.
    door->SetAngularVelocity(Fixed(1, 1, 0));

    F64 farthest;
    for (int step = 0; step < 600; ++step) {
        World.Step(TimeStep, false);
        // Two points of the door on the hinge's axis have to stay where they are. Together they
        // hold its position and the direction of the axis, and leave only the swing free.
        ASSERT_TRUE(IsNear(door->ToWorld(Fixed(-2, 0, 1)), Fixed(0, 0, 1), 0.15)) << step;
        ASSERT_TRUE(IsNear(door->ToWorld(Fixed(-2, 0, -1)), Fixed(0, 0, -1), 0.15)) << step;
        farthest = DMath::Min(farthest, door->Position().X);
    }
    // The door started at x = 2, so it has swung through below the hinge and up on the other side.
    EXPECT_LT(farthest, -1);

    hinge.Deactivate();
    Simulate(2);
    EXPECT_LT(door->Position().Y, -10);
}

TEST_F(Dynamics, APrismaticJointSlidesBetweenItsLimitsWithoutTurningHoweverItsBodiesStand) {
    World.AllowDeactivation = false;
    Dice dice;
    const DVector3 line = Fixed(0.6, -0.8, 0);
    const SharedBody slider = AddCube(line * DMath::THREE, dice.Orientation());
    const DMatrix3 orientation = slider->Orientation();
    // The joint object is a temporary that is gone after this statement, while what it activated
    // goes on working in the world. The slider starts at 3 on the line, between the limits 2 and
    // 5.
    PrismaticJoint(World, AddPost({}, dice.Orientation()), slider, PrismaticJoint::Limits{Fixed(2), Fixed(5)})
        .Activate();
    slider->SetAngularVelocity(Fixed(1, 0.5, -1));

    // The line points downwards, so ordinary gravity drives the slider to the far limit and
    // reversed gravity back to the near one.
    for (const auto& [gravity, limit] : {std::pair(-9.81, 5.0), std::pair(9.81, 2.0)}) {
        World.Gravity = Fixed(0, gravity, 0);
        for (int step = 0; step < 360; ++step) {
            World.Step(TimeStep, false);
            // The direction has length one, so the length of the cross product is the distance
            // from the line.
            ASSERT_LT(slider->Position().Cross(line).Length().Double(), 0.1) << step;
        }
        EXPECT_NEAR(slider->Position().Dot(line).Double(), limit, 0.1);
        // Two columns are enough, since they determine the third of a rotation.
        for (const int axis : {0, 1}) {
            EXPECT_TRUE(IsNear(slider->Orientation().GetColumn(axis), orientation.GetColumn(axis), 0.01));
        }
    }
}

TEST_F(Dynamics, SingleBodyConstraintsTieABodyToTheWorld) {
    const SharedBody pinned = AddCube(Fixed(0, 0, 0));
    const auto pin = std::make_shared<SBPointOnPoint>(pinned, DVector3::Zero);
    pin->Anchor = Fixed(0, 2, 0);
    const auto angle = std::make_shared<SBFixedAngle>(pinned);
    angle->InitialOrientation = DMatrix3::CreateRotationY(DMath::PI_PER_2);
    const SharedBody bead = AddCube(Fixed(20, 0, 0));
    World.AddConstraint(pin);
    World.AddConstraint(angle);
    World.AddConstraint(std::make_shared<SBPointOnLine>(bead, DVector3::Zero, Fixed(2, -2, 0)));
    EXPECT_THROW(SBPointOnLine(bead, {}, {}), std::invalid_argument);
    // The pin was added first and yet stands last, so the order of this list isn't the order of
    // adding.
    EXPECT_EQ(World.Constraints().back(), pin);

    Simulate(3);
    EXPECT_TRUE(IsNear(pinned->Position(), pin->Anchor, 0.05));
    EXPECT_TRUE(IsNear(pinned->Orientation() * DVector3::Left, DVector3::Forward, 0.01));
    EXPECT_GT(bead->Position().X, 30);
    // The line runs through (20, 0, 0) along (2, -2, 0), so x + y is 20 everywhere on it. Falling
    // along it, the bead gains in x what it loses in y.
    EXPECT_NEAR((bead->Position().X + bead->Position().Y).Double(), 20, 0.01);

    // Takes the pin and the angle along with their body, which leaves the bead's constraint. The
    // step that follows has to manage without the removed body.
    World.RemoveBody(*pinned);
    EXPECT_EQ(World.Constraints().size(), 1u);
    Simulate(0.1);
}

TEST_F(Dynamics, AMotorSpinsABodyUpNoFasterThanItsTorqueAllows) {
    SwitchOffDampingAndSleep();
    const SharedBody wheel = AddCube({}, DMatrix3::CreateRotationZ(DMath::PI_PER_2));
    wheel->AffectedByGravity = false;
    World.AddMotor(std::make_shared<RigidMotor>(RigidMotor{wheel, Fixed(5, 0, 0), false, Fixed(0.5), Fixed(4)}));
    Simulate(1);
    // A cube with sides and mass of one has a moment of inertia of 1/6, so a torque of 0.5 adds 3
    // rad/s in a second. The axis is given along the body's x, which the quarter turn about z has
    // brought to the world's y; its length of 5 has no effect.
    EXPECT_TRUE(IsNear(wheel->AngularVelocity(), Fixed(0, 0.5 * 6, 0), 0.01));
    Simulate(1);
    // Another second would make it 6, but the motor stops at its top speed of 4.
    EXPECT_TRUE(IsNear(wheel->AngularVelocity(), Fixed(0, 4, 0), 0.01));
}

TEST_F(Dynamics, ABodysOwnSwitchesShapeItsContactsAndItsSpin) {
    AddMesh(Floor());
    const SharedBody unturnable = AddCube(Fixed(5, 2, 5), DMatrix3::CreateRotationZ(Fixed(0.4)));
    unturnable->CollisionAngularVelocityFactor = DMath::ZERO;
    const SharedBody ghost = AddCube(Fixed(-5, 2, 5));
    ghost->IsGhost = true;
    // The limit has no upward part, so the post can't hold up the cube that falls on it.
    AddPost(Fixed(50, 0, 0))->SetCollisionLimitNormal(Fixed(1, 0, 1));
    const SharedBody unlifted = AddCube(Fixed(50, 2, 0));
    const SharedBody top = AddCube(Fixed(-50, 0, 0));
    top->AllowAngularVelocityLimit = true;
    top->SetAngularVelocity(Fixed(0, 1000, 0));

    Simulate(2);
    // The tilt of 0.4 rad is still there after the landing, because contacts can't turn this body.
    EXPECT_NEAR(unturnable->Orientation().M12.Double(), std::sin(0.4), 1e-3);
    EXPECT_GT(unturnable->Position().Y, 0);
    EXPECT_LT(ghost->Position().Y, -5);
    EXPECT_LT(unlifted->Position().Y, -5);
    // The bound is a quarter turn per step at 60 steps a second, about 94 rad/s, far below the
    // 1000 it was given.
    EXPECT_LT(top->AngularVelocity().Y, DMath::PI_PER_2 * 60);
}

TEST_F(Dynamics, TimeIsCheckedAndAccumulated) {
    int steps = 0;
    const Connection counter = World.PostStep.Subscribe([&steps](F64) { ++steps; });
    // Returns the steps taken by this call and sets the counter back to zero for the next.
    const auto stepsOf = [&](F64 time, int maxSteps) {
        World.Step(time, false, TimeStep, maxSteps);
        return std::exchange(steps, 0);
    };
    World.Step(DMath::ZERO, false);
    EXPECT_THROW(World.Step(-TimeStep, false), std::invalid_argument);
    EXPECT_EQ(stepsOf(TimeStep, 9), 0) << "exactly one step's time waits";
    // One step's time was waiting, so three are due, but the last of them waits again.
    EXPECT_EQ(stepsOf(TimeStep * 2, 9), 2);
    // Even with a maximum of zero one step is taken. The time left over is discarded rather than
    // saved, as the next line shows.
    EXPECT_EQ(stepsOf(TimeStep * 3, 0), 1);
    EXPECT_EQ(stepsOf(TimeStep, 9), 0) << "the rest was dropped";

    EXPECT_THROW(World.SetIterations(0, 4), std::invalid_argument);
    EXPECT_THROW(World.SetInactivityThreshold({}, {}, -DMath::ONE), std::invalid_argument);
    EXPECT_THROW(World.SetDampingFactors(DMath::ONE, DMath::TWO), std::invalid_argument);
}

} // namespace
} // namespace vellora::rigid
