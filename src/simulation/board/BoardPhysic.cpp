/*
 * Advances the board by one step: surface properties, stance and forces first, then a trial move
 * to find the ground, then the contact response and the final move. The forces are worked out once
 * and integrated twice. Most of what a step leaves for the next lies in the SimulationState, so
 * the order of the calls decides which of them see old values and which see new ones.
 */
#include "simulation/board/BoardPhysic.h"

#include "simulation/legacy/DDMatrix3.h"

namespace vellora {
namespace {

using namespace DMath;
using namespace SimulationConstants;

constexpr F64 DefaultAirFrict = AIRFRICT * TENTHOUSANDTH;
constexpr F64 DefaultJumpAirFrict = AIRFRICT_JUMP * TENTHOUSANDTH;

/// 0 is the tuck, 1 neutral, 2 upright. Between two levels it is 0, even between 1 and 2, as stored ghosts expect.
int StanceLevel(F64 height) {
    constexpr F64 Band = FOUR * TENTH;
    const F64 doubled = height * TWO;
    const F64 below = Floor(doubled) == 2 ? ONE : Floor(doubled);
    if (doubled - below < Band) {
        return TruncateToInt(below);
    }
    // At height 0.85 the doubled 1.7 lies 0.7 above 1 and gives level 2, while 0.75 doubles to
    // 1.5, which is near neither end, and gives 0.
    return doubled - below > ONE - Band ? TruncateToInt(below) + 1 : 0;
}

/// 1 in the tuck, 2.9 in the neutral stance and about 6 upright.
F64 StanceDrag(int level) {
    constexpr F64 Rise = 85 * HUNDREDTH;
    constexpr F64 Offset = 33 * HUNDREDTH;
    return ONE + Max(level * Rise - Offset, ZERO) / (Rise - Offset) * (19 * TENTH);
}

/// Away from neutral the stance overshoots its target and then flutters around it.
F64 MoveStance(F64 height, F64 target, F64 change) {
    if (Abs(target - HALF) > TENTH) {
        return height + Sign(target - height) * change;
    }
    // Any target within 0.1 of neutral ends at exactly 0.5, where Max and Min cut the last move
    // short.
    return height > HALF ? Max(HALF, height - change) : Min(HALF, height + change);
}

/// Holding the jump key stretches the skier for a third of a second, then makes him crouch until a second is up.
F64 JumpStanceChange(F64 heldTime, F64 dt) {
    if (heldTime <= 0 || heldTime >= 1) {
        return ZERO;
    }
    return heldTime <= THIRD ? dt * THREE : -dt;
}

void UpdateVelocity(F64 dt, SimulationState& frame, const DVector3& acceleration, const DVector3& torque) {
    frame.Velocity += acceleration * dt;
    frame.RotationalVelocity += torque * dt / BoardPhysic::Inertia;
}

void UpdatePosition(F64 dt, SimulationState& frame) {
    frame.Position += frame.Velocity * dt;
    const F64 angleSquared = frame.RotationalVelocity.LengthSquared() * dt * dt;
    // More than half a turn in one step drops the spin and leaves the rotation as it was.
    if (angleSquared > PI * PI) {
        frame.RotationalVelocity = DVector3::Zero;
    } else if (angleSquared > 0) {
        // Normalize changes the vector in place and returns its length, so it works on a copy and
        // the spin survives.
        DVector3 axis = frame.RotationalVelocity;
        const F64 angle = axis.Normalize() * dt;
        frame.Rotation = DDMatrix3::FromAxisAngle(axis, angle).GetDQuaternion() * frame.Rotation;
        frame.Rotation.Normalize();
    }
}

} // namespace

std::optional<RayHitInfo> BoardPhysic::BoardStepPhysic(const SimulationInput& input, SimulationState& frame,
                                                       F64 groundFeatureValue) {
    // The stance is read before UpdateHeight moves it, so drag and grip follow the height that the
    // last step left.
    PhysicsProperties properties =
        CalculateCurrentProperties(groundFeatureValue, frame.Height, skiPhysicSettingsManager, parameters.Weather);
    if (frame.IsOutsideTrack) {
        properties.ForwardFrict *= parameters.Config.OutsideTrackFrictionMultiplier;
    }
    // UpdateSkiForces advances the jump timer only afterwards, so the stance here sees the held
    // time of the step before.
    UpdateHeight(input, frame);
    const Forces forces = UpdateSkiForces(input, frame, properties);

    // A trial step finds the contacts. Its pose is taken back but not its velocities, so all forces act twice a step.
    const DVector3 savedPosition = frame.Position;
    const DQuaternion savedRotation = frame.Rotation;
    Integrate(frame, forces);
    const GroundTest ground = CheckGround(frame);
    if (!ground.Hit) {
        // The trial pose is kept here, because this return comes before it is taken back.
        frame.Velocity = DVector3::Zero;
        return std::nullopt;
    }
    frame.Position = savedPosition;
    frame.Rotation = savedRotation;

    // The contacts are handled with the old pose back in place and before the second move, which
    // then uses the resulting velocities.
    CollisionHandling(frame);
    Integrate(frame, forces);
    // Ground 0.25 above the trial position lifts the board by 0.15; up to a tenth is left alone.
    if (ground.MaxHitDist > TENTH) {
        frame.Position.Y += ground.MaxHitDist - TENTH;
    }
    UpdateJumping(frame, ground.HasGroundCollision);
    return ground.Hit;
}

PhysicsProperties BoardPhysic::CalculateCurrentProperties(F64 groundFeatureValue, F64 wantedHeight,
                                                          const SkiPhysicsSettingsManager& settingsManager,
                                                          Weather weather) {
    // Doubles the factor's distance from 1: a factor of 1.1 would give 1.2.
    constexpr F64 GlobalDrag = (GLOBAL_AIRFRICTION_FACTOR - ONE) * TWO + ONE;
    const SkiPhysicsSettings settings = groundFeatureValue < 0
                                            ? settingsManager.GetSkiPhysicsSettings(weather)
                                            : settingsManager.GetSkiPhysicsSettingsByFeature(groundFeatureValue);
    const int level = StanceLevel(wantedHeight);
    const F64 drag = StanceDrag(level);
    return {.SidewardFrict = settings.SideFriction.at(size_t(level)),
            .Agility = settings.Agility.at(size_t(level)),
            .MaxNoSlip = settings.MaxNoSlipAccel.at(size_t(level)),
            .ForwardFrict = settings.ForwardFriction,
            .AirFrict = DefaultAirFrict * drag * GlobalDrag,
            .JumpAirFrict = DefaultJumpAirFrict * drag * GlobalDrag};
}

void BoardPhysic::UpdateHeight(const SimulationInput& input, SimulationState& frame) const {
    // A throttle of 1 gives 0, the tuck; 0 gives the neutral 0.5, and -1 gives 1, upright.
    const F64 target = Clamp01((ONE - input.Throttle.ToF64()) * HALF);
    const F64 height = MoveStance(frame.Height, target, TimeStep() * CHANGE_WHEIGHT_MUL);
    frame.Height = Clamp01(height + JumpStanceChange(frame.JumpSuppressTime, TimeStep()));
}

// The velocity is updated first, so the position moves with the new velocity and not the old one.
void BoardPhysic::Integrate(SimulationState& frame, const Forces& forces) const {
    UpdateVelocity(TimeStep(), frame, forces.Acceleration, forces.Torque);
    UpdatePosition(TimeStep(), frame);
}

} // namespace vellora
