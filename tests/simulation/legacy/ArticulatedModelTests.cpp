/*
 * Tests bodies linked by joints, from a single body up to a doll with six bones. The doll is built
 * from two equal skeletons: it follows the pose of the input and writes the pose it reaches to the
 * output. Bones are added before Init, steps follow, and PostUpdate copies the result back. The
 * tests compare positions and momentum with values that can be worked out by hand.
 */
#include "collision/RigidPhysicsManager.h"
#include "simulation/legacy/BalanceManipulatorP2.h"
#include "simulation/legacy/RagDollP2.h"
#include "support/FixedPoint.h"

#include <gtest/gtest.h>

namespace vellora::Legacy {
namespace {

using test::Fixed;

double Distance(const DVector3& a, const DVector3& b) {
    return (a - b).Length().Double();
}

// Turns the anchor that each body stores into world space and measures how far the two are apart.
// Both bodies must be set; a perfect joint gives zero.
double Gap(const JointConstraintP2& joint) {
    return Distance(joint.Body1->Position + joint.Body1->Rotation * joint.LocalOrigin1,
                    joint.Body2->Position + joint.Body2->Rotation * joint.LocalOrigin2);
}

/// A pelvis with a spine, and two legs on skis.
class ArticulatedModel : public testing::Test {
protected:
    ArticulatedModel() {
        for (NodeP2* root : {&input, &output}) {
            root->Name = "Pelvis";
            root->LocalPosition = Fixed(0, 0.9, 0);
            root->AddChild("Spine", Fixed(0, 0.1, 0)).AddChild("Head", Fixed(0, 0.6, 0));
            root->AddChild("LegL", Fixed(-0.15, 0, 0)).AddChild("SkiL", Fixed(0, -0.9, 0));
            root->AddChild("LegR", Fixed(0.15, 0, 0)).AddChild("SkiR", Fixed(0, -0.9, 0));
        }
        const BoneSettings limb{.Mass = F64::Ten,
                                .NormalTensor = DDMatrix3::MakeIdentity() * F64::Two,
                                .Freedom = DVector3(DMath::MAXVALUE),
                                .MuscleForce = Fixed(300, 300, 300)};
        // A bone spans two nodes and is filed under its start node, with parents listed before
        // their children. The skis have no node below them, so they start and end at the same one.
        for (const auto& [start, end] : {std::pair{"Pelvis", "Spine"},
                                         {"Spine", "Head"},
                                         {"LegL", "SkiL"},
                                         {"LegR", "SkiR"},
                                         {"SkiL", "SkiL"},
                                         {"SkiR", "SkiR"}}) {
            bones[start] = doll.AddBoneConnectedRigidBody(start, end, limb);
        }
        doll.Init();
    }

    void Run(int steps, const DVector3& gravity = {}, JointConstraintP2* balance = nullptr) {
        // The world's clock is advanced here after each step, as no simulation runs around the
        // doll.
        for (; steps > 0; --steps, ++world.StepCounter) {
            doll.Step(gravity, balance);
        }
    }

    DVector3 Momentum() const {
        DVector3 sum;
        for (const auto& [name, bone] : bones) {
            sum += bone->Body.Impulse;
        }
        return sum;
    }

    void ExpectJointsToHold() const {
        for (const auto& [name, bone] : bones) {
            // A bone without a parent has no joint to measure.
            if (bone->ParentConstraint) {
                EXPECT_LT(Gap(bone->ParentConstraint->Constraint), 0.03) << name;
            }
        }
    }

    RigidPhysicsManager world{F64::One / 60};
    NodeP2 input;
    NodeP2 output;
    // Built from the world and both skeletons, which are therefore declared before it.
    RagDollP2 doll{world, input, output};
    std::map<std::string, RigidBodyBoneP2*> bones;
};

TEST(LegacyBody, AnImpulseOffCentreMovesAndTurnsIt) {
    RigidBodySC body(DDMatrix3::MakeIdentity(), F64::Two, {}, DDMatrix3::MakeIdentity());
    body.ApplyImpulseAtRadius(Fixed(1, 0, 0), Fixed(0, 1, 0));
    // The point gains speed from both the push and the turn, and that must equal the inertia value
    // predicted for the same impulse.
    EXPECT_EQ(body.GetSpeedAtRadius(Fixed(1, 0, 0)).Y, body.GetInertiaAtRadius(Fixed(1, 0, 0), Fixed(0, 1, 0)));
    for (int step = 0; step < 64; ++step) {
        // 1/64 is exact in binary, so 64 steps make exactly one second. Half a unit of speed gives
        // 0.5 m, and one radian of turn gives the side vector (cos 1, sin 1).
        body.UpdatePosition(F64::One / 64);
    }
    EXPECT_EQ(body.Position, Fixed(0, 0.5, 0));
    EXPECT_LT(Distance(body.Rotation.Side(), Fixed(0.5403, 0.8415, 0)), 1e-3);

    // A spin this large is dropped altogether instead of being applied.
    body.RotImpulse = Fixed(0, 0, 300);
    body.UpdatePosition(F64::One / 64);
    EXPECT_EQ(body.RotImpulse, DVector3::Zero);
}

TEST(LegacyJoint, WithoutItsBodiesOnlyASnappingJointIsLeftAlone) {
    const RigidPhysicsManager world{F64::One / 60};
    JointConstraintP2 joint;
    EXPECT_NO_THROW(joint.Iterate(world));
    EXPECT_THROW(joint.SetForces(world), std::logic_error);
    EXPECT_THROW(joint.ForceBodyPosition(), std::logic_error);
    // With this flag set, a joint without bodies is skipped where it threw before.
    joint.DoForcePosition = true;
    EXPECT_NO_THROW(joint.SetForces(world));
}

TEST_F(ArticulatedModel, AKickKeepsItsMomentumAndTheJointsHold) {
    doll.UseDampening(true);
    bones["SkiL"]->Body.ApplyImpulse(Fixed(0, 0, 60));
    Run(180);

    // Joints and dampening may pass momentum between the bones but not change the sum. Six bones
    // of mass 10 drift at 1 m/s, about 3 m in 180 steps.
    EXPECT_LT(Distance(Momentum(), Fixed(0, 0, 60)), 1e-3);
    EXPECT_GT(bones["Pelvis"]->Body.Position.Z, 1);
    ExpectJointsToHold();
}

TEST_F(ArticulatedModel, MusclesTakeTheAnimatedPoseAndWriteItBack) {
    const DDMatrix3 bow = DDMatrix3::FromAxisAngle(Fixed(1, 0, 0), F64::Half);
    RagDollP2::FindInChildren(input, "Spine")->LocalRotation = bow;
    Run(240);
    // Set before PostUpdate, so that the reached pose is written to the output skeleton.
    doll.UpdateSkeleton = true;
    doll.PostUpdate();

    // Taking out the pelvis's own rotation leaves the bend of the spine, which is what the local
    // pose describes.
    const DDMatrix3 reached = bones["Pelvis"]->Body.InvRotation * bones["Spine"]->Body.Rotation;
    EXPECT_LT(Distance(reached.Up(), bow.Up()), 0.05);
    EXPECT_LT(Distance(RagDollP2::FindInChildren(output, "Spine")->LocalRotation.Up(), reached.Up()), 1e-3);
    EXPECT_LT(Distance(output.RenderTransform.GetPosition(), bones["Pelvis"]->Body.Position), 0.06);
    // The skeleton has no node called "Tail", so no bone is made and null is returned.
    EXPECT_EQ(doll.AddBoneConnectedRigidBody("Tail", "Head", {}), nullptr);
}

TEST_F(ArticulatedModel, StandsOnAMovingBalancerUnderGravity) {
    RigidBodySC balancer(DDMatrix3::MakeIdentity(), F64::One, {}, DDMatrix3::MakeIdentity());
    BalanceManipulatorP2 balance(*bones["SkiL"], *bones["SkiR"], *bones["Pelvis"], balancer);
    balance.SetForcePelvis(true);
    balancer.SetSpeed(Fixed(0, 0, 1));
    for (int step = 0; step < 180; ++step) {
        // One step at a time, because the balancer is no part of the doll and has to be moved
        // along after each step. At 1 m/s it covers 3 m in 180 steps, and the skis and pelvis must
        // have followed.
        Run(1, Fixed(0, -9.81, 0), &balance);
        balancer.UpdatePosition(world.TimeStep());
    }

    EXPECT_LT(Distance(bones["SkiL"]->Body.Position, Fixed(-0.15, 0, 3)), 0.05);
    EXPECT_LT(Distance(bones["Pelvis"]->Body.Position, Fixed(0, 0.9, 3)), 0.05);

    doll.SetPosition(Fixed(5, 0, 0), DDMatrix3::MakeIdentity());
    // Tears one ski about 5 m away from its leg, so the joints can hold only if the next call puts
    // the bodies back together.
    bones["SkiR"]->Body.Position = {};
    doll.ForceBodyPositions();
    ExpectJointsToHold();
}

} // namespace
} // namespace vellora::Legacy
