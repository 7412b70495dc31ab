#pragma once

#include "engine/animation/AnimationClip.h"

#include <array>
#include <optional>
#include <string_view>

namespace vellora {

enum class BodySide { Right, Left };

inline constexpr std::array BodySides{BodySide::Right, BodySide::Left};

/// The figure is described by its right half: this turns a point of that half into one of `side`.
inline engine::Vector3 OnSide(engine::Vector3 point, BodySide side) {
    return {side == BodySide::Left ? -point.x : point.x, point.y, point.z};
}

/// Those from `UpperArm` on exist on either side. A limb runs along its bone's -Y and its front is +Z. `Deltoid`,
/// `Elbow`, `Seat` and `Knee` turn half as far as the bone before them. `FootGoal` is where the foot should be.
enum class Joint {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    UpperArm,
    Deltoid,
    Forearm,
    Elbow,
    Hand,
    Pole,
    Thigh,
    Seat,
    Shin,
    Knee,
    Foot,
    FootGoal,
};

/// Throws for a name that is no joint's.
Joint JointNamed(std::string_view name);

/// The bones of one body type. They are numbered parents first.
class Skeleton {
public:
    static constexpr int CentreBones = static_cast<int>(Joint::UpperArm);
    static constexpr int BonesPerSide = static_cast<int>(Joint::FootGoal) + 1 - CentreBones;
    static constexpr int BoneCount = CentreBones + 2 * BonesPerSide;

    /// Metres from the base of a ski up to the ankle.
    static constexpr float AnkleHeight = 0.155f;

    using Pose = std::array<engine::BonePose, BoneCount>;

    /// The body types differ only in these, in metres from the middle to the joint, so that they can share clips.
    struct Widths {
        float Shoulder = 0.195f;
        float Hip = 0.098f;
    };

    explicit Skeleton(Widths widths);

    /// The side of a centre bone is ignored.
    static int Index(Joint joint, BodySide side = BodySide::Right);
    /// "Head", "Hand.L".
    static std::string NameOf(int bone);
    /// None for a bone that hangs on the rig itself.
    static std::optional<int> ParentOf(int bone);

    /// The pose that meshes are modelled in, relative to each bone's parent and relative to the rig.
    const Pose& Rest() const { return rest; }
    const Pose& RestInRig() const { return restInRig; }

    /// How far the joint is from its parent.
    float Offset(Joint joint) const { return glm::length(rest[Index(joint)].Position); }

private:
    Pose rest;
    Pose restInRig;
};

} // namespace vellora
