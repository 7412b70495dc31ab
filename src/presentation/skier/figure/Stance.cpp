/*
 * Turns a stance, a handful of angles and target points, into a pose for the bones of a skeleton.
 * Solver poses the trunk first and then bends the two-bone legs and arms that hang from it towards
 * their feet and wrists. It works in the rig's space; Rotate stores each result twice, in `inRig`
 * for the bones further down and in `local` for the caller.
 */
#include "presentation/skier/figure/Stance.h"

#include "engine/animation/Limbs.h"

#include <cmath>

namespace vellora {
namespace {

using namespace engine;

constexpr float MaxWristDegrees = 38.0f;
constexpr float HalfSkiWidth = 0.04f;

/// From pitch forwards, turn to the right and roll to the right, in degrees.
Quaternion Turn(Vector3 degrees) {
    return FromEuler({degrees.x, degrees.y, -degrees.z});
}

Vector3 MirroredTurn(Vector3 degrees) {
    return {degrees.x, -degrees.y, -degrees.z};
}

/// The frame of a limb bone that runs `along` and swings about `hinge`.
Quaternion LimbFrame(Vector3 along, Vector3 hinge) {
    return LookRotation(glm::cross(hinge, -along), -along);
}

/// Poses bones parents first, in the rig's space.
class Solver {
public:
    // Starting from the rest pose supplies the offsets, and leaves the helper joints, which are
    // not posed here, at rest.
    Solver(const Stance& wanted, const Skeleton& bones) : stance(wanted), skeleton(bones), local(bones.Rest()) {}

    Skeleton::Pose Solve() {
        PoseTrunk();
        for (const BodySide side : BodySides) {
            PoseLeg(side);
            PoseArm(side);
        }
        return local;
    }

private:
    Vector3 Value(Stance::Lateral value, BodySide side) const {
        return OnSide(stance.Values[Stance::Slot(value, side)], side);
    }

    BonePose ParentPose(int bone) const {
        const auto parent = Skeleton::ParentOf(bone);
        return parent ? inRig[*parent] : BonePose();
    }

    Vector3 PositionOf(int bone) const { return ParentPose(bone) * local[bone].Position; }

    // The parent must have been rotated before, as its entry in `inRig` decides both the position
    // and the local rotation.
    void Rotate(int bone, Quaternion rotation) {
        inRig[bone] = {PositionOf(bone), rotation};
        local[bone].Rotation = glm::conjugate(ParentPose(bone).Rotation) * rotation;
    }

    void PoseTrunk() {
        const Quaternion pelvis = body * Turn(stance.Values[Stance::Pelvis]);
        const Quaternion chest = body * Turn(stance.Values[Stance::Pelvis] + stance.Values[Stance::Back]);
        // The gaze leaves out the body's turn, so the head keeps its direction however the body
        // leans.
        const Quaternion gaze = Turn(stance.Values[Stance::Gaze]);
        local[Skeleton::Index(Joint::Hips)].Position = body * stance.Values[Stance::Hips];
        Rotate(Skeleton::Index(Joint::Hips), pelvis);
        Rotate(Skeleton::Index(Joint::Spine), Slerp(pelvis, chest, 0.5f));
        Rotate(Skeleton::Index(Joint::Chest), chest);
        Rotate(Skeleton::Index(Joint::Neck), Slerp(chest, gaze, 0.5f));
        Rotate(Skeleton::Index(Joint::Head), gaze);
    }

    /// The ski is edged as far as the shin leans, because the boot does not bend sideways. That moves the ankle and
    /// with it the knee, so the two are settled in turn.
    void PoseLeg(BodySide side) {
        const int thigh = Skeleton::Index(Joint::Thigh, side);
        const Vector3 angles = stance.Values[Stance::Slot(Stance::Ski, side)];
        // Only the body's turn to the side carries the feet along; its pitch and roll do not move
        // the base of the ski.
        const Quaternion heading = AngleAxis(stance.Values[Stance::Body].y, Axis::Up);
        const Quaternion flat = heading * Turn(side == BodySide::Left ? MirroredTurn(angles) : angles);
        const Vector3 base = heading * Value(Stance::Foot, side);
        const Vector3 hip = PositionOf(thigh);
        const Vector3 bend = flat * Value(Stance::Knee, side);

        BonePose foot;
        Vector3 knee = hip;
        for (int pass = 0; pass < 4; ++pass) {
            foot.Rotation = LookRotation(flat * Axis::Forward, knee - base);
            // Raises an edged ski until its lower edge is level with the base: at 30 degrees, 0.5
            // * 0.04 = 0.02 metres.
            const float edgeLift = std::abs((foot.Rotation * Axis::Right).y) * HalfSkiWidth;
            foot.Position = base + foot.Rotation * (Axis::Up * Skeleton::AnkleHeight) + Axis::Up * edgeLift;
            // The length of the thigh is the shin's offset from it, and that of the shin is the
            // foot's.
            knee = MiddleJoint(hip, foot.Position, skeleton.Offset(Joint::Shin), skeleton.Offset(Joint::Foot), bend);
        }
        const Vector3 hinge = glm::cross(hip - foot.Position, bend);
        Rotate(thigh, LimbFrame(knee - hip, hinge));
        Rotate(Skeleton::Index(Joint::Shin, side), LimbFrame(foot.Position - knee, hinge));
        Rotate(Skeleton::Index(Joint::Foot, side), foot.Rotation);
        // The goal has no parent, so its pose in the rig is also the local one.
        local[Skeleton::Index(Joint::FootGoal, side)] = foot;
    }

    void PoseArm(BodySide side) {
        const int upperArm = Skeleton::Index(Joint::UpperArm, side);
        const Vector3 shoulder = PositionOf(upperArm);
        // The hand is measured from the shoulder along the body's axes, so bending the back
        // carries it along without turning that direction.
        const Vector3 wrist = shoulder + body * Value(Stance::Hand, side);
        const Vector3 bend = body * Value(Stance::Elbow, side);
        const Vector3 elbow =
            MiddleJoint(shoulder, wrist, skeleton.Offset(Joint::Forearm), skeleton.Offset(Joint::Hand), bend);
        // The bend is negated because an elbow points backwards where a knee points forwards, and
        // both limbs need their front on +Z.
        const Vector3 hinge = glm::cross(shoulder - wrist, -bend);
        Rotate(upperArm, LimbFrame(elbow - shoulder, hinge));
        Rotate(Skeleton::Index(Joint::Forearm, side), LimbFrame(wrist - elbow, hinge));
        PoseGrip(side, Normalized(elbow - wrist));
    }

    /// The fist turns to hold the pole as far as the wrist allows; the pole tilts in the fist for the rest.
    void PoseGrip(BodySide side, Vector3 upTheArm) {
        const Quaternion grip = LookRotation(-(body * Value(Stance::Pole, side)), upTheArm);
        // Rounding can take the dot product just past 1, where acos gives no number.
        const float bent = Degrees(std::acos(std::clamp(glm::dot(grip * Axis::Up, upTheArm), -1.0f, 1.0f)));
        // Up to 38 degrees the excess is 0. At 76 it is 1 - 38 / 76 = 0.5, which turns the fist
        // half the way back and leaves it bent by 38.
        const float excess = 1.0f - MaxWristDegrees / std::max(bent, MaxWristDegrees);
        Rotate(Skeleton::Index(Joint::Hand, side),
               Slerp(Identity, FromToRotation(grip * Axis::Up, upTheArm), excess) * grip);
        Rotate(Skeleton::Index(Joint::Pole, side), grip);
    }

    const Stance& stance;
    const Skeleton& skeleton;
    const Quaternion body = Turn(stance.Values[Stance::Body]);
    Skeleton::Pose local;
    Skeleton::Pose inRig;
};

} // namespace

Stance& Stance::operator+=(const Stance& other) {
    for (std::size_t slot = 0; slot < Values.size(); ++slot) {
        Values[slot] += other.Values[slot];
    }
    return *this;
}

Stance Stance::Mirrored() const {
    Stance mirrored = *this;
    for (const Central turn : {Body, Pelvis, Back, Gaze}) {
        mirrored.Values[turn] = MirroredTurn(Values[turn]);
    }
    mirrored.Values[Hips] = OnSide(Values[Hips], BodySide::Left);
    // The sided values are stored in terms of the right half, so swapping the two blocks is enough
    // and no sign changes.
    const auto right = mirrored.Values.begin() + CentralCount;
    std::swap_ranges(right, right + LateralCount, right + LateralCount);
    return mirrored;
}

Skeleton::Pose Stance::Solve(const Skeleton& skeleton) const {
    return Solver(*this, skeleton).Solve();
}

} // namespace vellora
