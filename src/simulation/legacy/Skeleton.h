#pragma once

#include "collision/PhysicsInterpolation.h"
#include "simulation/legacy/JointConstraintP2.h"

#include <memory>
#include <vector>

namespace vellora::Legacy {

/// A node of a skeleton, which owns its children.
struct NodeP2 {
    NodeP2& AddChild(std::string name, const DVector3& localPosition) {
        NodeP2& child = *Childs.emplace_back(std::make_unique<NodeP2>());
        child.Name = std::move(name);
        child.Parent = this;
        child.LocalPosition = localPosition;
        return child;
    }

    std::string Name;
    NodeP2* Parent = nullptr;
    /// An entry may be null.
    std::vector<std::unique_ptr<NodeP2>> Childs;
    DVector3 LocalPosition;
    DDMatrix3 LocalRotation = DDMatrix3::MakeIdentity();

    /// In the model's space; worked out for the input skeleton only.
    DVector3 Position;
    DDMatrix3 Rotation = DDMatrix3::MakeIdentity();

    /// The poses of the output skeleton's root, for drawing.
    PhysicsInterpolation RenderTransform{true};
};

/// What makes a body out of a stretch of the skeleton, and how it hangs on its parent.
struct BoneSettings {
    /// Moves the body from the middle of its two nodes, in the model's space.
    DVector3 ExtraPos;
    F64 Mass = F64::One;
    DDMatrix3 NormalTensor = DDMatrix3::MakeIdentity();
    /// Of the muscle, for each axis: how far it gives in metres, and its strength.
    DVector3 Freedom;
    DVector3 MuscleForce;
    bool InfluenceParent = true;
    bool Dampening = false;
    /// The muscle snaps the body into place.
    bool ForcePosition = false;
    /// The muscle follows the input skeleton, and the body's rotation is written back.
    bool IsLinked = true;
};

struct MuscleConstraintP2;

/// A body on a bone.
struct RigidBodyBoneP2 : BoneSettings {
    RigidBodySC Body;
    /// Where the bone starts, in either skeleton.
    NodeP2* FirstInputBone;
    NodeP2* FirstOutputBone;
    /// The bone in the body's space.
    DVector3 RelTranslation;
    DDMatrix3 RelRotation;
    /// The body in the model's space, as it was made.
    DVector3 InitBodyPosition;
    DDMatrix3 InitBodyRotation;

    RigidBodyBoneP2* Parent = nullptr;
    std::vector<RigidBodyBoneP2*> Childs;
    MuscleConstraintP2* ParentConstraint = nullptr;
};

/// Pulls a child bone's body towards where the input skeleton has it.
struct MuscleConstraintP2 {
    RigidBodyBoneP2& First;
    RigidBodyBoneP2& Second;
    JointConstraintP2 Constraint;
};

} // namespace vellora::Legacy
