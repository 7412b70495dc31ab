/*
 * Steps a skier through a race one frame at a time. StepPhysic copies the old frame, settles the
 * start phase, lets the board physics move the copy and then, unless he has finished, applies the
 * rules. These compare the two frames to find crashes, gates, checkpoints and jumps. The distance
 * along the lane has to be current before checkpoints are tested against it, and a crash ends the
 * step before both. Respawns and debug jumps share BeamToTrack, which sets him down on the lane.
 */
#include "simulation/PhysicSkier.h"

#include "base/SimulationHooks.h"
#include "math/DMatrix3.h"
#include "simulation/Gates.h"
#include "track/SegmentedCurve.h"
#include "track/SimFeatureMap.h"

namespace vellora {
namespace {

using namespace DMath;
using namespace SimulationConstants;

// In metres.
constexpr int RespawnRunUp = 20;
constexpr int QuickCheckpointRunUp = 5;

// Returns true so that a check can log its reason and report the crash in one expression.
bool CrashBy(std::string_view logText) {
    Simulation::Global::LogInfo(LogCat::PHYSICS, logText);
    return true;
}

// The forward vector is flattened but not normalised, so a pitched board counts for less: sliding
// back level at 15 m/s with the nose 60 degrees up gives -7.5, which is no crash at a limit of
// -10.
bool ShouldCrashGoingBackwardsTooFast(const SimulationState& frame) {
    return frame.SpeedOnZxPlane() < CRASH_BACKWARDS_SPEED_THRESHOLD;
}

/// Level from side to side.
DQuaternion LookAlong(const DVector3& tangent) {
    // Perpendicular to world up, left is horizontal, which keeps roll out. The tangent must not be
    // vertical, or left has no length.
    DVector3 left = DVector3::Cross(DVector3::Up, tangent);
    DVector3 up = DVector3::Cross(tangent, left);
    DVector3 ahead = tangent;
    left.Normalize();
    up.Normalize();
    ahead.Normalize();
    return DQuaternion::CreateFromMatrix(DMatrix3::FromRows(left, up, ahead));
}

} // namespace

PhysicSkier::PhysicSkier(const PhysicsManager& physicsManager, const Parameters& parameters)
    : BoardPhysic(physicsManager, parameters) {
    // Checked once here because UpdateDistance and BeamToTrack dereference the curve without a
    // test.
    if (!parameters.TrackCurve) {
        throw std::invalid_argument("A skier needs a lane curve.");
    }
}

SimulationState PhysicSkier::StepPhysic(const SimulationInput& input, const PhysicsManager& world,
                                        const SimulationState& oldFrame, RaceEvents& events) {
    SimulationState frame = oldFrame;
    UpdateStart(frame);
    if (input.QuickCheckpoint) {
        BeamToNextCheckpoint(frame);
    }
    // Read after a possible beam and before the board moves, so it describes the place where the
    // step begins.
    frame.IsOutsideTrack = GetCrashMapValue(frame) != INSIDE_TRACK_VALUE;
    const auto ground =
        BoardStepPhysic(UpdateInput(input, physicsManager.Time()), frame, GetGroundFeature(frame.Position));
    if (!frame.HasFinished()) {
        ApplyRules(world, oldFrame, frame, ground, events);
    }
    return frame;
}

void PhysicSkier::UpdateStart(SimulationState& frame) const {
    if (frame.SkierStatus == SkierStatus::STARTANIMATION) {
        frame.Velocity = frame.Forward() * StartSpeed();
        frame.SkierStatus = SkierStatus::STARTING;
    } else if (frame.SkierStatus == SkierStatus::STARTING && physicsManager.Time() > START_ACCEL_TIME) {
        frame.SkierStatus = SkierStatus::RACING;
    }
}

SimulationInput PhysicSkier::UpdateInput(SimulationInput input, F64 time) {
    if (time <= START_ACCEL_TIME) {
        // Both are cleared, since a digital value other than zero would replace the analog one. At
        // exactly 1 second there is still no throttle; at 1.5 it is full.
        input.SteeringAnalog = input.SteeringDigital = SNorm8::Zero;
        input.Throttle = time <= START_NOACCEL_TIME ? SNorm8::Zero : SNorm8::One;
    }
    return input;
}

void PhysicSkier::ApplyRules(const PhysicsManager& world, const SimulationState& oldFrame, SimulationState& frame,
                             const std::optional<RayHitInfo>& ground, RaceEvents& events) const {
    bool hasCrashed = CheckCrashes(world, oldFrame, frame, ground);
    if (UpdateGates(oldFrame, frame, parameters, events) == FlagHitType::Hard) {
        if (parameters.Config.CrashOnHitFlags) {
            hasCrashed = true;
        } else {
            frame.Velocity *= parameters.Config.HitFlagSpeedMultiplier;
        }
    }
    // Leaving here keeps SplineDistanceMeter as it was and rules out a checkpoint, finish or jump
    // event in the step of a crash. The gates have been updated by then.
    if (hasCrashed) {
        Crash(frame, events);
        return;
    }
    frame.SplineDistanceMeter = UpdateDistance(oldFrame, frame);
    UpdateEvents(oldFrame, frame, events);
}

void PhysicSkier::Crash(SimulationState& frame, RaceEvents& events) {
    if (!frame.HasFinished()) {
        frame.SkierStatus = SkierStatus::CRASHING;
        events.HasCrashed = true;
    }
}

void PhysicSkier::Finish(SimulationState& frame) {
    if (!frame.HasFinished()) {
        frame.SkierStatus = SkierStatus::FINISHED;
    }
}

bool PhysicSkier::CheckCrashes(const PhysicsManager& world, const SimulationState& oldFrame, SimulationState& frame,
                               const std::optional<RayHitInfo>& ground) const {
    if (!ground) {
        return CrashBy("Skicrash: missing ground");
    }
    if (MaterialClass(*ground) == COLLIDEE_OBSTACLE) {
        return CrashBy("Skicrash: ground obstacle.");
    }
    if (ShouldCrashGoingBackwardsTooFast(frame)) {
        frame.Velocity = DVector3::Zero;
        return CrashBy("Skicrash: backwards driving");
    }
    if (GetCrashMapValue(frame) == CRASH_VALUE) {
        return CrashBy("Skicrash: crashmap");
    }
    return IsObstacleAhead(world, oldFrame, frame) && CrashBy("Skicrash: obstacle");
}

bool PhysicSkier::IsObstacleAhead(const PhysicsManager& world, const SimulationState& oldFrame,
                                  const SimulationState& frame) {
    constexpr DVector3 KneeHeight{ZERO, HALF, ZERO};
    const F64 speed = frame.Velocity.Length();
    // A velocity near zero gives no dependable direction, so the board's own is used below 1 m/s.
    DVector3 direction = speed >= 1 ? frame.Velocity : frame.Forward();
    direction.Normalize();
    // From 1 m when standing to 5 m at 20 m/s.
    const F64 lookAhead = 1 + 4 * Clamp01(speed / FromInt(20));
    // Starting at the old position, the ray also covers the way moved in this step, so a thin
    // obstacle between two frames isn't skipped. At 10 m/s it reaches 3 m beyond the new position.
    const auto hit =
        world.TestRay(oldFrame.Position + KneeHeight, frame.Position + direction * lookAhead + KneeHeight, true);
    return hit && MaterialClass(*hit) == COLLIDEE_OBSTACLE;
}

F64 PhysicSkier::UpdateDistance(const SimulationState& oldFrame, const SimulationState& frame) const {
    const SegmentedCurve& curve = *parameters.TrackCurve;
    // Searching only near the last distance keeps the result from leaping to another part of the
    // lane close by: a move of 0.5 m from 300 m searches 298 to 302 m. The centre comes from
    // `frame`, as a beam in this step may have changed it.
    const F64 reach = 2 * (frame.Position - oldFrame.Position).Length() + 1;
    const F64 from = Clamp(frame.SplineDistanceMeter - reach, ZERO, curve.GetLength());
    const F64 to = Clamp(frame.SplineDistanceMeter + reach, ZERO, curve.GetLength());
    return curve.GetLocalLengthFromPosition(frame.Position, from, to, false);
}

std::optional<F64> PhysicSkier::NextCheckpoint(const SimulationState& frame) const {
    const auto index = size_t(frame.CurrentCheckpoint);
    return index < parameters.TrackCheckpoints.size() ? std::optional(parameters.TrackCheckpoints[index])
                                                      : std::nullopt;
}

bool PhysicSkier::PassedCheckpoint(const SimulationState& oldFrame, SimulationState& frame, RaceEvents& events) const {
    const auto checkpoint = NextCheckpoint(frame);
    if (!checkpoint || frame.SplineDistanceMeter < *checkpoint) {
        return false;
    }
    // Interpolates the crossing within the step: from 99 m to 101 m with the checkpoint at 100 m
    // the share is 0.5, so half a time step is added to the clock.
    const F64 shareOfStep =
        (*checkpoint - oldFrame.SplineDistanceMeter) / (frame.SplineDistanceMeter - oldFrame.SplineDistanceMeter);
    const Racetime time = Racetime::FromSeconds(physicsManager.Time() + physicsManager.TimeStep() * shareOfStep);
    // The event takes the index just crossed. The lookup after the increment finds nothing behind
    // the last checkpoint, which makes that one the finish.
    events.Checkpoint = {frame.CurrentCheckpoint++, time};
    if (!NextCheckpoint(frame)) {
        events.GameFinished = {time};
        Finish(frame);
    }
    return true;
}

void PhysicSkier::UpdateEvents(const SimulationState& oldFrame, SimulationState& frame, RaceEvents& events) const {
    while (PassedCheckpoint(oldFrame, frame, events)) {
        // One step can cross several.
    }
    // JumpDistance keeps its value after a landing, so the flying flags are needed too. Going from
    // 9.8 m to 10.1 m in the air raises the first event, touching down later the second.
    const bool wasLong = oldFrame.JumpDistance >= MIN_JUMP_DISTANCE;
    const bool becameLong = frame.IsFlying && !wasLong && frame.JumpDistance >= MIN_JUMP_DISTANCE;
    const bool hasLanded = !frame.IsFlying && oldFrame.IsFlying;
    if (becameLong || (hasLanded && wasLong)) {
        events.Jump = {frame.IsFlying, frame.JumpDistance};
    }
}

SimulationState PhysicSkier::CreateInitialSimulationState() const {
    SimulationState frame = SimulationState::NewDefault();
    BeamToStart(frame);
    return frame;
}

void PhysicSkier::ResetToTrack(SimulationState& frame) const {
    frame.WasBeamed = true;
    frame.GroundForward = DVector3::Zero;
    frame.Lean = ZERO;
    frame.SkierStatus = SkierStatus::RACING;
    frame.Height = HALF;

    F64 distance = Max(frame.SplineDistanceMeter, ZERO);
    // With the gate at 200 m and the skier at 230 m he returns at 180 m; with the gate still ahead
    // he keeps his own distance. The -1 for no gate fails the test below.
    const F64 gate = GetCurrentFlagPairSplineDistance(frame);
    if (!parameters.TutorialIsActive && gate > 0 && gate < distance) {
        distance = gate - RespawnRunUp;
    }
    BeamToTrack(distance, frame, true);
    frame.Velocity *= parameters.Config.RespawnSpeedFactor;
}

void PhysicSkier::BeamToTrack(F64 splineDistance, SimulationState& frame, bool closeToGround) const {
    const SegmentedCurve& curve = *parameters.TrackCurve;
    DVector3 tangent = curve.GetTangent(curve.GetTimeFromLength(splineDistance));
    tangent.Normalize();
    frame.SplineDistanceMeter = splineDistance;
    BoardBeamTo(curve.GetPositionFromLength(splineDistance), LookAlong(tangent), frame, closeToGround);
    // Once BoardBeamTo has found ground and turned the board, Speed() is the part of the old
    // velocity along the lane: 10 m/s at 60 degrees to it leaves 5 m/s.
    frame.Velocity = tangent * frame.Speed();
    frame.RotationalVelocity = DVector3::Zero;
}

void PhysicSkier::BeamToNextCheckpoint(SimulationState& frame) const {
    if (const auto checkpoint = NextCheckpoint(frame)) {
        BeamToTrack(*checkpoint - QuickCheckpointRunUp, frame, false);
        WasJustBeamedLetsStartAtNormalSpeed(frame);
    }
}

F64 PhysicSkier::GetCurrentFlagPairSplineDistance(const SimulationState& frame) const {
    const FlagPairBase* gate = CurrentGate(frame, parameters);
    return gate ? gate->SplinePos : -ONE;
}

F64 PhysicSkier::StartSpeed() const {
    return parameters.TrackStartSpeed > 0 ? parameters.TrackStartSpeed : RESET_TO_TRACK_START_SPEED;
}

F64 PhysicSkier::GetGroundFeature(const DVector3& position) const {
    return parameters.GroundFeatureMap ? int{parameters.GroundFeatureMap->GetFeature(position)} / FromInt(255) : -ONE;
}

uint8_t PhysicSkier::GetCrashMapValue(const SimulationState& frame) const {
    return parameters.CrashMap ? parameters.CrashMap->GetFeature(frame.Position) : CRASH_VALUE;
}

} // namespace vellora
