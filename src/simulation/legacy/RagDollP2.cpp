/*
 * Simulates a tree of bodies that chases the pose of an input skeleton, and writes where the
 * bodies end up into the skeletons. Bones are added first, and Init then links them. Step aims the
 * muscles, gathers forces, turns these into momentum, corrects the momentum in several passes and
 * only then moves the bodies and reads their poses back. Bones and muscles point at one another
 * inside two deques, whose push_back leaves existing elements where they are; a container that
 * moves them would break those pointers.
 */
#include "simulation/legacy/RagDollP2.h"

#include "collision/PhysicsManager.h"

namespace vellora::Legacy {
namespace {

constexpr int IterationsPerStep = 8;

// Turns local poses into poses in the model's space. A node is finished before its children, which
// build on its result; the root's local pose counts as its pose in the model.
void JustUpdateMatrices(NodeP2& node, const NodeP2* parent = nullptr) {
    node.Rotation = parent ? parent->Rotation * node.LocalRotation : node.LocalRotation;
    node.Position = parent ? parent->Rotation * node.LocalPosition + parent->Position : node.LocalPosition;
    for (const auto& child : node.Childs) {
        if (child) {
            JustUpdateMatrices(*child, &node);
        }
    }
}

/// Sets the joint's frame on the parent body to where the input skeleton has the child bone.
void UpdateMuscleToSkeleton(MuscleConstraintP2& muscle) {
    const NodeP2& parent = *muscle.First.FirstInputBone;
    const NodeP2& child = *muscle.Second.FirstInputBone;
    // The transpose of a rotation is its inverse, so this takes model space into the parent bone's
    // frame. RelRotation and RelTranslation then lead from the bone's frame into its body's.
    const DDMatrix3 intoParent = parent.Rotation.Transpose();
    muscle.Constraint.LocalCoord1 = muscle.First.RelRotation * (intoParent * child.Rotation);
    muscle.Constraint.LocalOrigin1 =
        muscle.First.RelRotation * (intoParent * (child.Position - parent.Position)) + muscle.First.RelTranslation;
}

/// `above` is the rotation of the parent bone in the model's space.
void InternalUpdate(const RigidBodyBoneP2& current, DDMatrix3 above) {
    NodeP2& input = *current.FirstInputBone;
    NodeP2& output = *current.FirstOutputBone;
    if (current.Parent) {
        // Nodes between the two bones may have no body of their own, so their local rotations are
        // added here. The result is the rotation of this node's direct parent.
        above = above * RagDollP2::GetRelativeRotation(*current.Parent->FirstInputBone, *input.Parent);
    } else {
        // Only the root bone takes a position from its body. The others keep their local
        // positions, so the bones keep their lengths even where the joints give a little.
        input.LocalPosition = output.LocalPosition =
            current.Body.Position + current.Body.Rotation * current.RelTranslation;
    }
    const DDMatrix3 local = above.Transpose() * current.Body.Rotation * current.RelRotation;
    // A bone that isn't linked leaves the skeletons alone, yet its children still build on its
    // body's rotation.
    if (current.IsLinked) {
        input.LocalRotation = output.LocalRotation = local;
    }
    for (const RigidBodyBoneP2* child : current.Childs) {
        InternalUpdate(*child, above * local);
    }
}

void SnapChildren(const RigidBodyBoneP2& bone) {
    for (const RigidBodyBoneP2* child : bone.Childs) {
        // The joint places the child from its parent's pose, so the parent must be in place before
        // its children.
        child->ParentConstraint->Constraint.ForceBodyPosition();
        SnapChildren(*child);
    }
}

} // namespace

RagDollP2::RagDollP2(const PhysicsManager& system, NodeP2& inputRoot, NodeP2& outputRoot)
    : mSystem(system), mInputRoot(inputRoot), mOutputRoot(outputRoot) {}

NodeP2* RagDollP2::FindInChildren(NodeP2& go, std::string_view name) {
    NodeP2* found = go.Name == name ? &go : nullptr;
    for (const auto& child : go.Childs) {
        found = found || !child ? found : FindInChildren(*child, name);
    }
    return found;
}

DDMatrix3 RagDollP2::GetRelativeRotation(const NodeP2& parent, const NodeP2& child) {
    DDMatrix3 rotation = DDMatrix3::MakeIdentity();
    // The walk stops before the parent, whose own rotation is left out; when both are the same
    // node the result is the identity.
    for (const NodeP2* node = &child; node != &parent; node = node->Parent) {
        rotation = node->LocalRotation * rotation;
    }
    return rotation;
}

RigidBodyBoneP2* RagDollP2::AddBoneConnectedRigidBody(std::string_view startbonename, std::string_view endbonename,
                                                      const BoneSettings& settings) {
    NodeP2* start = FindInChildren(mInputRoot, startbonename);
    NodeP2* output = FindInChildren(mOutputRoot, startbonename);
    const NodeP2* end = FindInChildren(mInputRoot, endbonename);
    if (!start || !output || !end) {
        return nullptr;
    }
    // The positions and rotations read below are only as fresh as this call makes them.
    JustUpdateMatrices(mInputRoot);
    const DVector3 centre = (start->Position + end->Position) * DMath::HALF + settings.ExtraPos;
    // The offset leads from the body's centre to the bone's start, in the body's frame. An
    // unrotated bone from (0, 0, 0) to (0, 1, 0) with no ExtraPos has its centre at (0, 0.5, 0)
    // and an offset of (0, -0.5, 0). The initial pose is kept for AddMuscle and SetPosition.
    mBodyBones.push_back({settings, RigidBodySC(settings.NormalTensor, settings.Mass, centre, start->Rotation), start,
                          output, start->Rotation.Transpose() * (start->Position - centre), DDMatrix3::MakeIdentity(),
                          centre, start->Rotation});
    return &mBodyBones.back();
}

// Meant to run once, since another call would enter each child again and add a second muscle. Of
// several bones without a parent, the last becomes the root body.
void RagDollP2::Init() {
    for (RigidBodyBoneP2& bone : mBodyBones) {
        bone.Parent = FindParent(bone);
        if (bone.Parent) {
            bone.Parent->Childs.push_back(&bone);
            bone.ParentConstraint = &AddMuscle(bone, bone.MuscleForce, bone.Freedom, bone.InfluenceParent);
        } else {
            mRootBody = &bone;
        }
    }
}

RigidBodyBoneP2* RagDollP2::FindParent(const RigidBodyBoneP2& b) {
    for (const NodeP2* node = b.FirstInputBone->Parent; node; node = node->Parent) {
        // Where two bones start at the same node, the one added first is the parent.
        for (RigidBodyBoneP2& bone : mBodyBones) {
            if (bone.FirstInputBone == node) {
                return &bone;
            }
        }
    }
    return nullptr;
}

void RagDollP2::Step(const DVector3& gravity, JointConstraintP2* balance) {
    PreUpdate();
    ApplyAccel(gravity);
    SetForces();
    if (balance) {
        balance->SetForces(mSystem);
    }
    for (RigidBodyBoneP2& bone : mBodyBones) {
        // Forces have to become momentum before the passes below, which correct momentum only.
        // Clearing them keeps them out of the next step.
        bone.Body.UpdateImpulse(mSystem.TimeStep());
        bone.Body.ResetForces();
    }
    for (int iteration = 0; iteration < IterationsPerStep; ++iteration) {
        Iterate();
        if (balance) {
            balance->Iterate(mSystem);
        }
    }
    // The bodies move only now, because the passes rely on levers taken from the positions at the
    // start of the step.
    for (RigidBodyBoneP2& bone : mBodyBones) {
        bone.Body.UpdatePosition(mSystem.TimeStep());
    }
    PostUpdate();
}

void RagDollP2::PreUpdate() {
    // This skips the copy to the output skeleton as well as the aiming.
    if (mModeFalling) {
        return;
    }
    JustUpdateMatrices(mInputRoot);
    for (MuscleConstraintP2& muscle : mMuscleConstraints) {
        if (muscle.Second.IsLinked) {
            UpdateMuscleToSkeleton(muscle);
        }
    }
    // Gives the animated pose to nodes that have no body; PostUpdate can then overwrite those that
    // have a linked one.
    CopyInputToOuput(mInputRoot, mOutputRoot);
}

void RagDollP2::SetForces() {
    for (MuscleConstraintP2& muscle : mMuscleConstraints) {
        muscle.Constraint.SetForces(mSystem);
    }
}

void RagDollP2::Iterate() {
    for (const RigidBodyBoneP2& bone : mBodyBones) {
        if (bone.ParentConstraint) {
            bone.ParentConstraint->Constraint.Iterate(mSystem);
        }
    }
}

void RagDollP2::PostUpdate() {
    if (UpdateSkeleton && mRootBody) {
        InternalUpdate(*mRootBody, DDMatrix3::MakeIdentity());
    }
    // The root's pose goes to the render buffer even when the skeletons aren't updated.
    mOutputRoot.RenderTransform.SetNextTransfrom(mOutputRoot.LocalPosition, mOutputRoot.LocalRotation.GetDQuaternion());
}

void RagDollP2::SetPosition(const DVector3& translate, const DDMatrix3& rotate) {
    for (RigidBodyBoneP2& bone : mBodyBones) {
        // The initial pose turns about the model's origin and then moves: with no rotation and a
        // translation of (5, 0, 0), a body made at (0, 1, 0) goes to (5, 1, 0).
        bone.Body.Position = rotate * bone.InitBodyPosition + translate;
        bone.Body.Rotation = rotate * bone.InitBodyRotation;
        bone.Body.Impulse = bone.Body.RotImpulse = DVector3::Zero;
    }
}

void RagDollP2::ApplyAccel(const DVector3& accel) {
    for (RigidBodyBoneP2& bone : mBodyBones) {
        // Scaling by mass gives heavy and light bodies the same acceleration.
        bone.Body.ApplyForce(accel * bone.Body.Mass);
    }
}

void RagDollP2::ForceBodyPositions() {
    if (mRootBody) {
        SnapChildren(*mRootBody);
    }
}

void RagDollP2::SetForcePositions(bool v) {
    for (MuscleConstraintP2& muscle : mMuscleConstraints) {
        if (muscle.Second.IsLinked) {
            muscle.Constraint.DoForcePosition = v;
        }
    }
}

void RagDollP2::UseDampening(bool dampening) {
    for (MuscleConstraintP2& muscle : mMuscleConstraints) {
        muscle.Constraint.Dampening = dampening;
    }
}

void RagDollP2::SetModeFalling(bool v) {
    mModeFalling = v;
    for (RigidBodyBoneP2& bone : mBodyBones) {
        bone.Body.SetInertiaTensor(bone.NormalTensor);
    }
}

MuscleConstraintP2& RagDollP2::AddMuscle(RigidBodyBoneP2& bone, const DVector3& muscleForce, const DVector3& maxDist,
                                         bool influenceparent) {
    RigidBodyBoneP2& parent = *bone.Parent;
    mMuscleConstraints.push_back({parent, bone, {parent.Body, bone.Body, maxDist, muscleForce, influenceparent}});
    MuscleConstraintP2& muscle = mMuscleConstraints.back();
    // Has to come before the child's side is worked out, which starts from the frame set here.
    UpdateMuscleToSkeleton(muscle);

    // The same frame in the child body's space, with both bodies as they were made.
    JointConstraintP2& joint = muscle.Constraint;
    const DDMatrix3 intoChild = bone.InitBodyRotation.Transpose();
    // In the initial pose both frames now coincide in the world. This one stays fixed while
    // PreUpdate turns LocalCoord1 with the animation, and the gap between them is what the muscle
    // works to close.
    joint.LocalCoord2 = intoChild * (parent.InitBodyRotation * joint.LocalCoord1);
    // If the parent body sits at (0, 0.5, 0) and the child at (0, 1.5, 0), both unrotated, a
    // parent-side origin of (0, 0.5, 0) becomes 0.5 + 0.5 - 1.5 = -0.5 in y, the child's lower
    // end.
    joint.LocalOrigin2 =
        intoChild * (parent.InitBodyRotation * joint.LocalOrigin1 + parent.InitBodyPosition - bone.InitBodyPosition);
    joint.Dampening = bone.Dampening;
    joint.DoForcePosition = bone.ForcePosition;
    return muscle;
}

void RagDollP2::CopyInputToOuput(const NodeP2& input, NodeP2& output) const {
    // The output root keeps its own pose, which InternalUpdate may set from the root body.
    if (&output != &mOutputRoot) {
        output.LocalPosition = input.LocalPosition;
        output.LocalRotation = input.LocalRotation;
    }
    // Children are paired by index, so both skeletons need them in the same order; extra ones on
    // either side are passed over.
    for (std::size_t index = 0; index < std::min(input.Childs.size(), output.Childs.size()); ++index) {
        if (input.Childs[index] && output.Childs[index]) {
            CopyInputToOuput(*input.Childs[index], *output.Childs[index]);
        }
    }
}

} // namespace vellora::Legacy
