#pragma once

#include "math/DMath.h"
#include "math/DQuaternion.h"
#include "math/DVector3.h"

#include <cstdint>

namespace vellora {

/// The simulation never enters BEFORE_START, FINISHANIMATION or FINISHEDCRASH.
enum class SkierStatus : uint8_t {
    UNINITIALIZED,
    BEFORE_START,
    /// The next step launches the skier.
    STARTANIMATION,
    /// Launched, in the first three seconds.
    STARTING,
    RACING,
    /// Until a respawn or a rewind replaces the frame.
    CRASHING,
    FINISHED,
    FINISHANIMATION,
    FINISHEDCRASH,
};

/// One frame: all there is to know about a skier after a step. Metres, seconds and radians, in world space.
struct SimulationState {
    /// Turns (0, 0, 1) into the direction that the board points in.
    DQuaternion Rotation;
    DVector3 Position;
    DVector3 Velocity;
    DVector3 RotationalVelocity;
    /// What the last ground ray found under the board.
    DVector3 GroundPosition;
    DVector3 GroundNormal;
    /// The board's direction projected onto the ground; not normalised.
    DVector3 GroundForward;
    /// Where the current or last flight began, and the straight distance flown from there.
    DVector3 LiftOffPoint;
    F64 JumpDistance;
    F64 Lean;
    /// The stance: 0 is the tuck, 0.5 neutral, 1 upright.
    F64 Height;
    /// With LandingFlat and LandingPointFound a landing prediction, which no step fills in.
    F64 LandingTime;
    /// The distance along the lane's curve.
    F64 SplineDistanceMeter;
    /// What remains of the push into the ground that follows a big landing.
    F64 BigJumpSupressTime;
    /// How long the jump key has been held.
    F64 JumpSuppressTime;
    /// The index of the next gate.
    int32_t CurrentFlagPair = 0;
    int32_t PassedFlagCount = 0;
    /// The index of the next checkpoint.
    int32_t CurrentCheckpoint = 0;
    vellora::SkierStatus SkierStatus = vellora::SkierStatus::UNINITIALIZED;
    bool IsFlying = false;
    bool LandingFlat = false;
    bool LandingPointFound = false;
    /// Set by the first respawn and never cleared.
    bool WasBeamed = false;
    /// Set for one step by a landing after more than 30 m.
    bool LandedAfterBigJump = false;
    bool IsOutsideTrack = false;

    /// At rest at the origin, level, in the neutral stance.
    static constexpr SimulationState NewDefault() {
        return {.Rotation = DQuaternion::Identity, .GroundNormal = DVector3::Up, .Height = DMath::HALF};
    }

    DVector3 Forward() const { return Rotation.Forward(); }
    /// Not normalised.
    DVector3 DirectionOnXzPlane() const {
        const DVector3 forward = Forward();
        return {forward.X, DMath::ZERO, forward.Z};
    }
    /// Negative when moving backwards.
    F64 Speed() const { return DVector3::Dot(Velocity, Forward()); }
    F64 SpeedOnZxPlane() const { return DVector3::Dot(Velocity, DirectionOnXzPlane()); }
    bool HasFinished() const { return SkierStatus > vellora::SkierStatus::CRASHING; }
    int MissedFlagCount() const { return CurrentFlagPair - PassedFlagCount; }

    bool operator==(const SimulationState&) const = default;
};

} // namespace vellora
