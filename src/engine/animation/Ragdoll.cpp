/*
 * Simulates a body as balls in fixed steps and lays the bones over them after each frame.
 * `EnableRagdoll` fills `balls` from the current pose and the tracked speed, and a filled list is
 * what marks the ragdoll as on. Each step looks for the ground once and then alternates
 * `Accelerate` and `Move` in substeps. `balls` runs parallel to `setup.Balls`, so one index serves
 * both.
 */
#include "engine/animation/Ragdoll.h"

#include "engine/animation/Limbs.h"

#include <cmath>

namespace vellora::engine {
namespace {

constexpr float Gravity = 9.81f;
constexpr int Substeps = 4;
// Correcting one stick disturbs those that share its balls, so several passes are needed to settle
// them.
constexpr int StickPasses = 3;
/// Per second squared and per second: how firmly the muscles pull, and how fast the air takes speed away.
constexpr float MuscleStiffness = 60.0f;
constexpr float AirDrag = 0.9f;
constexpr float LeashDrag = 7.0f;
constexpr float Friction = 0.9f;
/// In metres a second: the fastest that a body is thrown, and the speed from which a step counts as a teleport.
constexpr float TopSpeed = 14.0f;
constexpr float TeleportSpeed = 120.0f;

// The frame's own convention cancels out, as `TrunkRotation` compares two frames that are both
// built here.
Quaternion FrameOf(Vector3 left, Vector3 right, Vector3 top) {
    const Vector3 up = top - (left + right) / 2.0f;
    return LookRotation(glm::cross(right - left, up), up);
}

} // namespace

void Ragdoll::EnableRagdoll() {
    const Transform& rig = GetTransform();
    const float speed = glm::length(velocity);
    // Only the length is capped: a speed of 28 is halved and keeps its direction.
    const Vector3 thrown = speed > TopSpeed ? velocity * (TopSpeed / speed) : velocity;
    balls.clear();
    for (const RagdollSetup::Ball& ball : setup.Balls) {
        const Vector3 position = ball.Marker->GetTransform().Position();
        // The feet are caught and the head flies on, a little askew, which starts the tumble.
        const Vector3 local = rig.InverseTransformPoint(position);
        // At a speed of 10, a ball at height 1 on the rig's middle line starts with 0.95 * 10 =
        // 9.5 along the motion and 2.5 upwards.
        const Vector3 start =
            thrown * (0.45f + 0.5f * local.y + 0.3f * local.x) + rig.Up() * glm::length(thrown) * 0.25f;
        // Until a probe finds something, the ground is the plane through the rig's origin.
        balls.push_back({position, start, {rig.Position(), rig.Up()}});
    }
}

void Ragdoll::OnFixedStep() {
    // This runs while the ragdoll is off too, so that the speed is known at the moment it is
    // enabled.
    TrackVelocity();
    if (!IsRagdolling()) {
        return;
    }
    for (Ball& ball : balls) {
        FindGround(ball);
    }
    for (int step = 0; step < Substeps; ++step) {
        Accelerate(GetTime().Delta / Substeps);
        Move(GetTime().Delta / Substeps);
    }
}

void Ragdoll::OnAfterFrame() {
    if (IsRagdolling()) {
        PoseBones();
    }
}

/// Smoothed, because what ends in a crash has often been stopped a step before the ragdoll takes over.
void Ragdoll::TrackVelocity() {
    const Vector3 origin = GetTransform().Position();
    const Vector3 measured = (origin - lastOrigin.value_or(origin)) / GetTime().Delta;
    // A rig that stops dead from 10 still counts as moving at 8 one step later. A teleport clears
    // the speed, so it doesn't throw the body.
    velocity = glm::length(measured) > TeleportSpeed ? Vector3(0.0f) : Lerp(velocity, measured, 0.2f);
    lastOrigin = origin;
}

/// Over a hole the last ground that was found goes on.
void Ragdoll::FindGround(Ball& ball) const {
    // The probe starts above the ball, so ground that the ball has sunk into is still found.
    if (const auto ground = probe(ball.Position + Axis::Up, ball.Position - Axis::Up * 4.0f)) {
        ball.Ground = *ground;
    }
}

void Ragdoll::Accelerate(float seconds) {
    const auto count = static_cast<float>(balls.size());
    Vector3 centre(0.0f);
    Vector3 postureCentre(0.0f);
    for (std::size_t index = 0; index < balls.size(); ++index) {
        centre += balls[index].Position / count;
        postureCentre += setup.Balls[index].Posture / count;
    }
    const Quaternion trunk = TrunkRotation();
    const float drag = glm::distance(centre, GetTransform().Position()) > Leash ? LeashDrag : AirDrag;
    for (std::size_t index = 0; index < balls.size(); ++index) {
        Ball& ball = balls[index];
        // The posture is laid round the balls' present centre and turned with the trunk. The pulls
        // therefore add up to zero: the muscles restore the shape without moving the body as a
        // whole.
        const Vector3 wanted = centre + trunk * (setup.Balls[index].Posture - postureCentre);
        ball.Velocity += ((wanted - ball.Position) * MuscleStiffness - Axis::Up * Gravity) * seconds;
        // The leash brakes only the level part of the motion, so a body that has strayed too far
        // still falls as usual.
        const Vector3 braked = ProjectOnPlane(ball.Velocity, Axis::Up) * drag + Axis::Up * ball.Velocity.y * AirDrag;
        ball.Velocity -= braked * seconds;
    }
}

void Ragdoll::Move(float seconds) {
    previousPositions.clear();
    for (Ball& ball : balls) {
        previousPositions.push_back(ball.Position);
        ball.Position += ball.Velocity * seconds;
    }
    for (int pass = 0; pass < StickPasses; ++pass) {
        SatisfySticks();
    }
    for (std::size_t index = 0; index < balls.size(); ++index) {
        Ball& ball = balls[index];
        // The ground counts as an endless plane. A ball of radius 0.1 with its centre 0.04 above
        // it is 0.06 deep; it is pushed out by that much and loses up to 0.054 of its slide.
        const float depth = setup.Balls[index].Radius - glm::dot(ball.Position - ball.Ground.Point, ball.Ground.Normal);
        if (depth > 0.0f) {
            const Vector3 slide = ProjectOnPlane(ball.Position - previousPositions[index], ball.Ground.Normal);
            ball.Position += ball.Ground.Normal * depth;
            ball.Position -= Normalized(slide) * std::min(glm::length(slide), depth * Friction);
        }
        // Taking the velocity from the distance really covered lets the corrections by sticks and
        // ground act on the speed as well. It must come after both.
        ball.Velocity = (ball.Position - previousPositions[index]) / seconds;
    }
}

void Ragdoll::SatisfySticks() {
    for (const RagdollSetup::Stick& stick : setup.Sticks) {
        Vector3& first = balls[stick.First].Position;
        Vector3& second = balls[stick.Second].Position;
        const float natural = glm::distance(setup.Balls[stick.First].Posture, setup.Balls[stick.Second].Posture);
        const float length = glm::distance(first, second);
        // Zero within the allowed range and negative when too short, which pushes the balls apart.
        // A rigid stick of 0.4 stretched to 0.5 has an excess of 0.1, and each ball moves 0.05
        // inwards.
        const float excess = length - std::clamp(length, natural * stick.Shortest, natural * stick.Longest);
        const Vector3 shift = Normalized(second - first) * (excess / 2.0f);
        first += shift;
        second -= shift;
    }
}

Quaternion Ragdoll::TrunkRotation() const {
    const auto [left, right, top] = setup.Trunk;
    const Quaternion posture = FrameOf(setup.Balls[left].Posture, setup.Balls[right].Posture, setup.Balls[top].Posture);
    return FrameOf(balls[left].Position, balls[right].Position, balls[top].Position) * glm::conjugate(posture);
}

void Ragdoll::PoseBones() const {
    const auto [left, right, top] = setup.Trunk;
    const Quaternion trunk = TrunkRotation();
    const Vector3 base = (setup.Balls[left].Posture + setup.Balls[right].Posture) / 2.0f;
    // Places the root so that the middle of the base, as it lies in the posture, lands midway
    // between the two base balls.
    setup.Root->GetTransform().SetPose((balls[left].Position + balls[right].Position) / 2.0f - trunk * base, trunk);
    for (const RagdollSetup::Limb& limb : setup.Limbs) {
        // The marker is read only now, because the root and the limbs before this one may have
        // moved it.
        const Vector3 marker = setup.Balls[limb.Ball].Marker->GetTransform().Position();
        SwingBone(limb.Bone->GetTransform(), marker, balls[limb.Ball].Position);
    }
}

} // namespace vellora::engine
