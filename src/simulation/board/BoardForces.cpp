// What accelerates and turns the board, apart from the ground pushing back.
#include "simulation/board/BoardPhysic.h"

namespace vellora {
namespace {

using namespace DMath;

constexpr F64 Inertia = BoardPhysic::Inertia;
/// It acts twice a step, so the skier falls at 10.8 m/s^2.
constexpr DVector3 Gravity{ZERO, -541 * HUNDREDTH, ZERO};

void UpdateJumpTimers(const SimulationInput& input, SimulationState& frame, F64 dt) {
    frame.JumpSuppressTime = input.Jump ? frame.JumpSuppressTime + dt : ZERO;
    if (frame.LandedAfterBigJump) {
        frame.LandedAfterBigJump = false;
        frame.BigJumpSupressTime = THREE * TENTH;
    }
    if (frame.BigJumpSupressTime > 0) {
        frame.BigJumpSupressTime -= dt;
    }
}

/// Keeps the board from bouncing after a big jump.
DVector3 LandingPush(const SimulationState& frame) {
    return frame.BigJumpSupressTime > 0 ? frame.GroundNormal * FromInt(-15) : DVector3::Zero;
}

/// The crouch at the end of a held jump key presses the board into the snow.
DVector3 JumpPush(const SimulationState& frame) {
    const bool isCrouching = frame.JumpSuppressTime > SEVEN * TENTH && frame.JumpSuppressTime < ONE;
    return isCrouching ? frame.GroundNormal * -SEVEN : DVector3::Zero;
}

DVector3 AirDrag(DVector3 direction, F64 friction) {
    const F64 speed = direction.Normalize();
    return direction * (-speed * speed * friction);
}

DVector3 ForwardFriction(const SimulationState& frame, F64 friction) {
    return -frame.GroundForward * frame.GroundForward.Dot(frame.Velocity) * friction;
}

/// The edges cancel the drift in one step if they can hold that much, unless skidding brakes harder.
F64 SideAcceleration(F64 drift, const PhysicsProperties& properties, F64 invDt) {
    const F64 limit = 981 * HUNDREDTH * properties.MaxNoSlip;
    const F64 skid = -drift * properties.SidewardFrict;
    const F64 wanted = -drift * invDt;
    if (Abs(wanted) > limit) {
        return limit > Abs(skid) ? wanted * limit / Abs(wanted) : skid;
    }
    return Abs(wanted) > Abs(skid) ? wanted : skid;
}

/// The steering to add so that the board reaches the wanted rate of turn at once. `turn` is in radians per step.
F64 AnalogCorrection(const SimulationState& frame, F64 steer, F64 turn, F64 invDt) {
    const DVector3 spin = DQuaternion::Inverse(frame.Rotation) * frame.RotationalVelocity;
    const DVector3 wantedSpin = Inertia * DVector3::Up * turn * steer * invDt / Inertia / TWO;
    const DVector3 needed = ((wantedSpin - spin) * invDt + spin * TWO) / (invDt * turn);
    return Clamp(needed.Y, -TWO, TWO) - steer;
}

DVector3 SteeringTorque(const SimulationInput& input, const SimulationState& frame, F64 agility, F64 dt, F64 invDt) {
    const bool isDigital = input.SteeringDigital != SNorm8::Zero;
    const F64 steer = (isDigital ? input.SteeringDigital : input.SteeringAnalog).ToF64();
    const F64 turn = agility * PI / ONE_EIGHTY * dt;
    const DVector3 fullSteering = Inertia * frame.GroundNormal * turn;
    DVector3 torque = fullSteering * steer * invDt;
    if (steer != 0 && !isDigital) {
        torque += fullSteering * AnalogCorrection(frame, steer, turn, invDt) * invDt;
    }
    return torque;
}

} // namespace

BoardPhysic::Forces BoardPhysic::UpdateSkiForces(const SimulationInput& input, SimulationState& frame,
                                                 const PhysicsProperties& properties) const {
    const F64 dt = TimeStep();
    UpdateJumpTimers(input, frame, dt);
    const DRotator rotation(frame.Rotation);
    frame.GroundForward = ProjectOntoPlane(rotation.Forward(), frame.GroundNormal);

    Forces forces{.Acceleration = Gravity + LandingPush(frame),
                  .Torque = -(Inertia * (frame.RotationalVelocity * TWO))};
    if (frame.IsFlying) {
        forces.Acceleration += AirDrag(frame.Velocity, properties.JumpAirFrict);
        return forces;
    }

    DVector3 side = ProjectOntoPlane(rotation.Left(), frame.GroundNormal);
    side.Normalize();
    frame.Lean = side.Y + input.SteeringAnalog.ToF64();

    const F64 invDt = ONE / dt;
    forces.Torque += SteeringTorque(input, frame, properties.Agility, dt, invDt);
    forces.Acceleration += JumpPush(frame);
    forces.Acceleration += side * SideAcceleration(frame.Velocity.Dot(side), properties, invDt);
    forces.Acceleration += ForwardFriction(frame, properties.ForwardFrict);
    forces.Acceleration += AirDrag(frame.Velocity, properties.AirFrict);
    return forces;
}

} // namespace vellora
