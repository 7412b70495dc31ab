/*
 * Holds the pelvis and both skis to a balancer body with three joints, of which the pelvis joint
 * is the object itself. SetForces prepares the ski joints, refreshes all anchors from the input
 * bones and then prepares the pelvis joint. The skis therefore use the anchors of the previous
 * refresh, unless UpdateConstraint is called in between.
 */
#include "simulation/legacy/BalanceManipulatorP2.h"

namespace vellora::Legacy {
namespace {

JointConstraintP2 MakeSkiJoint(RigidBodySC& balancer, RigidBodyBoneP2& ski) {
    JointConstraintP2 joint(balancer, ski.Body, DVector3::Zero, DVector3::Zero, false);
    joint.MaxDistance = {DMath::FIVE * DMath::HUNDREDTH, DMath::MAXVALUE, DMath::HUNDREDTH, DMath::HUNDREDTH};
    joint.LocalOrigin1 = ski.FirstInputBone->Position;
    return joint;
}

/// Lifts a tilted ski clear of the ground. Gives the height of its underside in the input skeleton.
F64 AnchorSki(JointConstraintP2& joint, const RigidBodyBoneP2& ski) {
    const NodeP2& bone = *ski.FirstInputBone;
    // The forward axis's Y is the sine of the pitch: at 30 degrees the lift is 0.02, and the
    // anchor lies at 0.01.
    const F64 lift = DMath::Abs(bone.Rotation.Forward().Y * (DMath::FOUR * DMath::HUNDREDTH));
    joint.LocalOrigin1 = {bone.Position.X, lift - DMath::HUNDREDTH, bone.Position.Z};
    joint.LocalCoord1 = bone.Rotation * ski.RelRotation.Transpose();
    return bone.Position.Y - lift;
}

} // namespace

BalanceManipulatorP2::BalanceManipulatorP2(RigidBodyBoneP2& ski1, RigidBodyBoneP2& ski2, RigidBodyBoneP2& root,
                                           RigidBodySC& balancer)
    : JointConstraintP2(balancer, root.Body, DVector3::Zero, DVector3::Zero, false), mRoot(root), mSki1(ski1),
      mSki2(ski2), mSki1Joint(MakeSkiJoint(balancer, ski1)), mSki2Joint(MakeSkiJoint(balancer, ski2)) {
    MaxDistance.fill(DMath::MAXVALUE);
    // This must come first, as the balancer's side of the joint is derived below from LocalCoord2
    // and LocalOrigin2. Both sides then coincide in the pelvis's initial pose.
    AnchorPelvis(DMath::ZERO);
    const DDMatrix3 intoBalancer = balancer.Rotation.Transpose();
    LocalCoord1 = intoBalancer * (root.InitBodyRotation * LocalCoord2);
    LocalOrigin1 = intoBalancer * (root.InitBodyRotation * LocalOrigin2 + root.InitBodyPosition - balancer.Position);
}

void BalanceManipulatorP2::Iterate(const PhysicsManager& pSystem) {
    mSki1Joint.Iterate(pSystem);
    mSki2Joint.Iterate(pSystem);
    JointConstraintP2::Iterate(pSystem);
}

void BalanceManipulatorP2::SetForces(const PhysicsManager& pSystem) {
    mSki1Joint.SetForces(pSystem);
    mSki2Joint.SetForces(pSystem);
    UpdateConstraint();
    JointConstraintP2::SetForces(pSystem);
}

void BalanceManipulatorP2::UpdateConstraint() {
    const F64 lowest = DMath::Min(AnchorSki(mSki1Joint, mSki1), AnchorSki(mSki2Joint, mSki2));
    // With the lower underside at -0.02, the pelvis is anchored at a height of 0.04.
    AnchorPelvis(CalculateExtraHeight ? lowest + DMath::SIX * DMath::HUNDREDTH : DMath::HUNDREDTH);
}

void BalanceManipulatorP2::AnchorPelvis(F64 height) {
    const NodeP2& bone = *mRoot.FirstInputBone;
    const DDMatrix3 intoBone = bone.Rotation.Transpose();
    LocalCoord2 = mRoot.RelRotation * intoBone;
    // Takes the point from the input skeleton into the bone's space, and from there into the
    // body's.
    LocalOrigin2 = mRoot.RelRotation * (intoBone * (DVector3(DMath::ZERO, height, DMath::ZERO) - bone.Position)) +
                   mRoot.RelTranslation;
}

} // namespace vellora::Legacy
