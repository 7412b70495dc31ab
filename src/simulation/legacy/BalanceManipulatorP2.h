#pragma once

#include "simulation/legacy/Skeleton.h"

namespace vellora::Legacy {

/// Ties the pelvis and both skis to a balancer body, which feels nothing of them.
class BalanceManipulatorP2 final : public JointConstraintP2 {
public:
    BalanceManipulatorP2(RigidBodyBoneP2& ski1, RigidBodyBoneP2& ski2, RigidBodyBoneP2& root, RigidBodySC& balancer);

    void Iterate(const PhysicsManager& pSystem) override;
    void SetForces(const PhysicsManager& pSystem) override;
    /// Moves the joints' anchors to the input skeleton's present pose.
    void UpdateConstraint();

    void ForceSkis(bool v) { mSki1Joint.DoForcePosition = mSki2Joint.DoForcePosition = v; }
    void SetForcePelvis(bool v) { DoForcePosition = v; }

    /// Balances about a point just above the lower ski, and not just above the model's origin.
    bool CalculateExtraHeight = true;

private:
    void AnchorPelvis(F64 height);

    const RigidBodyBoneP2& mRoot;
    const RigidBodyBoneP2& mSki1;
    const RigidBodyBoneP2& mSki2;
    JointConstraintP2 mSki1Joint;
    JointConstraintP2 mSki2Joint;
};

} // namespace vellora::Legacy
