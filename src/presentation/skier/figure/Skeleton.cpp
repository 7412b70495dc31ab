/*
 * Lays out the bones of the skier from one table that describes the centre and the right half. The
 * constructor builds the rest pose from it, flipping offsets and splay for the left side and
 * adding the widths of the body type. Bone numbers run through the centre joints, then the right
 * side, then the left; Index, NameOf and ParentOf convert by that order.
 */
#include "presentation/skier/figure/Skeleton.h"

#include <stdexcept>

namespace vellora {
namespace {

struct JointLayout {
    std::string_view Name;
    std::optional<Joint> Parent;
    engine::Vector3 Offset;
    /// Degrees that the limb is lifted sideways at rest.
    float Splay = 0.0f;
};

constexpr float ArmSplay = 48.0f;
constexpr float LegSplay = 5.0f;

// The rows stand in the order of Joint, which is used as the index, and each parent comes before
// its children. Shoulders and hips have no sideways offset here because Outset supplies it.
const JointLayout Layout[] = {
    {"Hips", {}, {0.0f, 1.04f, 0.0f}},
    {"Spine", Joint::Hips, {0.0f, 0.13f, -0.015f}},
    {"Chest", Joint::Spine, {0.0f, 0.17f, 0.0f}},
    {"Neck", Joint::Chest, {0.0f, 0.225f, 0.0f}},
    {"Head", Joint::Neck, {0.0f, 0.09f, 0.02f}},
    {"UpperArm", Joint::Chest, {0.0f, 0.165f, 0.005f}, ArmSplay},
    {"Deltoid", Joint::Chest, {0.0f, 0.165f, 0.005f}, ArmSplay},
    {"Forearm", Joint::UpperArm, {0.0f, -0.29f, 0.0f}},
    {"Elbow", Joint::UpperArm, {0.0f, -0.29f, 0.0f}},
    {"Hand", Joint::Forearm, {0.0f, -0.26f, 0.0f}},
    {"Pole", Joint::Hand, {-0.012f, -0.082f, 0.0f}},
    {"Thigh", Joint::Hips, {0.0f, 0.0f, 0.0f}, LegSplay},
    {"Seat", Joint::Hips, {0.0f, 0.0f, 0.0f}, LegSplay},
    {"Shin", Joint::Thigh, {0.0f, -0.44f, 0.0f}},
    {"Knee", Joint::Thigh, {0.0f, -0.44f, 0.0f}},
    {"Foot", Joint::Shin, {0.0f, -0.445f, 0.0f}},
    {"FootGoal", {}, {0.175f, Skeleton::AnkleHeight, 0.0f}},
};

// A centre bone counts as right, which leaves its offset unflipped. With 5 centre bones and 12 per
// side, 5 to 16 are right and 17 to 28 left.
BodySide SideOf(int bone) {
    return bone < Skeleton::CentreBones + Skeleton::BonesPerSide ? BodySide::Right : BodySide::Left;
}

int JointOf(int bone) {
    return SideOf(bone) == BodySide::Right ? bone : bone - Skeleton::BonesPerSide;
}

float Outset(Joint joint, Skeleton::Widths widths) {
    switch (joint) {
        case Joint::UpperArm:
        case Joint::Deltoid: return widths.Shoulder;
        case Joint::Thigh:
        case Joint::Seat: return widths.Hip;
        default: return 0.0f;
    }
}

} // namespace

Joint JointNamed(std::string_view name) {
    for (const JointLayout& joint : Layout) {
        if (joint.Name == name) {
            return static_cast<Joint>(&joint - Layout);
        }
    }
    throw std::invalid_argument("The skeleton has no joint named " + std::string(name) + ".");
}

Skeleton::Skeleton(Widths widths) {
    for (int bone = 0; bone < BoneCount; ++bone) {
        const JointLayout& joint = Layout[JointOf(bone)];
        const engine::Vector3 outset = engine::Axis::Right * Outset(static_cast<Joint>(JointOf(bone)), widths);
        const float roll = SideOf(bone) == BodySide::Right ? joint.Splay : -joint.Splay;
        rest[bone] = {OnSide(joint.Offset + outset, SideOf(bone)), engine::AngleAxis(roll, engine::Axis::Forward)};
        const auto parent = ParentOf(bone);
        // Needs the parent's entry finished, which the parents-first numbering ensures.
        restInRig[bone] = parent ? restInRig[*parent] * rest[bone] : rest[bone];
    }
}

int Skeleton::Index(Joint joint, BodySide side) {
    const int bone = static_cast<int>(joint);
    return bone >= CentreBones && side == BodySide::Left ? bone + BonesPerSide : bone;
}

std::string Skeleton::NameOf(int bone) {
    const std::string name(Layout[JointOf(bone)].Name);
    return bone < CentreBones ? name : name + (SideOf(bone) == BodySide::Right ? ".R" : ".L");
}

std::optional<int> Skeleton::ParentOf(int bone) {
    const auto parent = Layout[JointOf(bone)].Parent;
    // Index drops the side for a centre parent: the left shin 25 leads to the left thigh 23, and
    // that to the hips 0.
    return parent ? std::optional(Index(*parent, SideOf(bone))) : std::nullopt;
}

} // namespace vellora
