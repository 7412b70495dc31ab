#pragma once

#include "simulation/legacy/Skeleton.h"

#include <deque>

namespace vellora::Legacy {

/// Bodies that follow an animated input skeleton as far as their muscles can, and pose an output skeleton of the same
/// shape. The world and both skeletons must outlive it.
class RagDollP2 {
public:
    RagDollP2(const PhysicsManager& system, NodeP2& inputRoot, NodeP2& outputRoot);
    RagDollP2(const RagDollP2&) = delete;
    RagDollP2& operator=(const RagDollP2&) = delete;

    /// The node itself or its first descendant of that name; null when there is none.
    static NodeP2* FindInChildren(NodeP2& go, std::string_view name);
    /// The rotation of `child`, which is `parent` or below it, in the parent's frame.
    static DDMatrix3 GetRelativeRotation(const NodeP2& parent, const NodeP2& child);

    /// A body between two nodes, as the input skeleton stands now. Null when a skeleton lacks one of them.
    RigidBodyBoneP2* AddBoneConnectedRigidBody(std::string_view startbonename, std::string_view endbonename,
                                               const BoneSettings& settings);
    /// Once all bones are added: links each to its parent by a muscle.
    void Init();
    /// Joins a bone that has a parent to it, as the input skeleton stands. Only the bone's ParentConstraint is
    /// iterated.
    MuscleConstraintP2& AddMuscle(RigidBodyBoneP2& bone, const DVector3& muscleForce, const DVector3& maxDist,
                                  bool influenceparent);
    /// The bone that starts at the nearest node above this one's start.
    RigidBodyBoneP2* FindParent(const RigidBodyBoneP2& b);
    /// Null past the end.
    RigidBodyBoneP2* GetBodyBone(std::size_t index) { return index < mBodyBones.size() ? &mBodyBones[index] : nullptr; }
    std::size_t GetNumBodyBones() const { return mBodyBones.size(); }

    /// One whole step, made of the four below. The caller then advances the world's step counter.
    void Step(const DVector3& gravity, JointConstraintP2* balance = nullptr);
    /// Aims the muscles at the input skeleton's pose.
    void PreUpdate();
    void SetForces();
    void Iterate();
    /// Writes the bodies' poses into the skeletons, if `UpdateSkeleton` is set, and the root's into its render buffer.
    void PostUpdate();

    /// Puts the model there, at rest and in the pose it was made in.
    void SetPosition(const DVector3& translate, const DDMatrix3& rotate);
    void ApplyAccel(const DVector3& accel);
    /// Snaps every body to its muscle, from the root down.
    void ForceBodyPositions();
    void SetForcePositions(bool v);
    void UseDampening(bool dampening);
    /// While falling, the muscles keep their last aim.
    void SetModeFalling(bool v);

    bool UpdateSkeleton = false;

private:
    void CopyInputToOuput(const NodeP2& input, NodeP2& output) const;

    const PhysicsManager& mSystem;
    NodeP2& mInputRoot;
    NodeP2& mOutputRoot;
    std::deque<RigidBodyBoneP2> mBodyBones;
    std::deque<MuscleConstraintP2> mMuscleConstraints;
    RigidBodyBoneP2* mRootBody = nullptr;
    bool mModeFalling = false;
};

} // namespace vellora::Legacy
