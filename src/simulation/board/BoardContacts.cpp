// Where the board meets the ground: finding it, being pushed back by it, leaving it and being set down on it.
#include "math/DMatrix3.h"
#include "simulation/board/BoardPhysic.h"
#include "track/PhysicTrack.h"

namespace vellora {
namespace {

using namespace DMath;
using namespace SimulationConstants;

constexpr uint32_t AllButObstacles = ~PhysicTrack::ObstacleGroup;
/// In metres.
constexpr int BigJumpDistance = 30;

/// In the board's space: X to its left, Y up, Z ahead.
constexpr std::array<DVector3, 4> BoardCollisionPoints{{
    {4 * TENTH, -TENTH, 12 * TENTH},
    {-4 * TENTH, -TENTH, 12 * TENTH},
    {-4 * TENTH, -TENTH, -12 * TENTH},
    {4 * TENTH, -TENTH, -12 * TENTH},
}};

/// The inverse of the mass that a push along `normal` at the offset `r` feels.
F64 GetInertiaAtRadius(const DVector3& r, const DVector3& normal) {
    // A push through the centre turns nothing and leaves InvMass alone; the further off it passes,
    // the larger the result and the less mass it meets.
    return normal.Dot(DVector3::Cross(-r, r.Cross(normal) / BoardPhysic::Inertia)) + BoardPhysic::InvMass;
}

DVector3 GetSpeedAtRadius(const DVector3& r, const SimulationState& frame) {
    return frame.RotationalVelocity.Cross(r) + frame.Velocity;
}

void ApplyImpulseAtRadius(const DVector3& r, const DVector3& impulse, SimulationState& frame) {
    frame.RotationalVelocity += r.Cross(impulse) / BoardPhysic::Inertia;
    frame.Velocity += impulse * BoardPhysic::InvMass;
}

/// A spring that gives the first 2 cm for free and a damper, both along the board's own up axis.
void HandleContacts(const DVector3& hitPoint, F64 depth, const DVector3& up, SimulationState& frame) {
    const DVector3 r = hitPoint - frame.Position;
    // At a depth of 5 cm the spring gives (0.05 - 0.02) x 50 = 1.5, at 1 cm nothing.
    DVector3 impulse = up * Max(ZERO, depth - TWO * HUNDREDTH) * FromInt(50);
    // Only a point still moving in is damped. Scaled by the effective mass, the damper takes 7.5%
    // of that speed whatever the offset: 0.3 of 4 m/s.
    if (const F64 approach = -GetSpeedAtRadius(r, frame).Dot(up); approach > 0) {
        const F64 effectiveMass = ONE / GetInertiaAtRadius(r, up);
        impulse += effectiveMass * approach * up * (75 * THOUSANDTH);
    }
    ApplyImpulseAtRadius(r, impulse, frame);
}

} // namespace

BoardPhysic::GroundTest BoardPhysic::CheckGround(SimulationState& frame) {
    constexpr DVector3 Reach{ZERO, THOUSAND, ZERO};
    // Starting far above finds the ground even when the board has sunk below it.
    GroundTest ground{physicsManager.TestRay(frame.Position + Reach, frame.Position - Reach, AllButObstacles, true)};
    if (ground.Hit && MaterialClass(*ground.Hit) == COLLIDEE_GROUND) {
        frame.GroundPosition = ground.Hit->Point;
        frame.GroundNormal = ground.Hit->Normal;
        FindContacts(frame);
        ground.HasGroundCollision = contactCount > 0;
        ground.MaxHitDist = frame.GroundPosition.Y - frame.Position.Y;
    }
    return ground;
}

void BoardPhysic::FindContacts(const SimulationState& frame) {
    const DRotator rotation(frame.Rotation);
    DVector3 side = ProjectOntoPlane(rotation.Left(), frame.GroundNormal);
    side.Normalize();
    const DVector3 ahead = ProjectOntoPlane(rotation.Forward(), frame.GroundNormal);
    const DMatrix3 lyingFlat = DMatrix3::FromRows(side, frame.GroundNormal, ahead);

    contactCount = 0;
    for (const DVector3& corner : BoardCollisionPoints) {
        // Measures against the same corner of a board lying on the slope, not against the snow
        // itself: with level ground at 100 m and the centre at 99.95 m, the corner at 99.85 m is 5
        // cm below its counterpart at 99.9 m.
        const F64 groundY = (lyingFlat * corner + frame.GroundPosition).Y;
        const DVector3 point = frame.Position + rotation * corner;
        if (point.Y < groundY) {
            contacts[contactCount++] = {point, groundY - point.Y};
        }
    }
}

void BoardPhysic::CollisionHandling(SimulationState& frame) const {
    const DVector3 up = frame.Rotation.Up();
    // Needs the contacts that CheckGround found for this frame. Each push changes the velocities
    // that the next one reads, so the order of the corners affects the result.
    for (const Contact& contact : std::span(contacts).first(contactCount)) {
        HandleContacts(contact.Point, contact.Depth, up, frame);
    }
}

void BoardPhysic::UpdateJumping(SimulationState& frame, bool hasGroundCollision) {
    // A flight starts more than 0.5 m above the ground but ends only with a corner contact, so
    // small bumps don't toggle the state. The distance is updated first, so a landing at 31 m is
    // judged by all 31.
    if (frame.IsFlying) {
        frame.JumpDistance = (frame.LiftOffPoint - frame.Position).Length();
        if (hasGroundCollision) {
            frame.IsFlying = false;
            frame.LandedAfterBigJump = frame.JumpDistance > BigJumpDistance;
        }
    } else if (frame.Position.Y > frame.GroundPosition.Y + LIFT_OFF_HEIGHT_MOBILE) {
        frame.IsFlying = true;
        frame.LiftOffPoint = frame.Position;
        frame.JumpDistance = ZERO;
    }
}

void BoardPhysic::BoardBeamTo(const DVector3& position, const DQuaternion& rotation, SimulationState& frame,
                              bool closeToGround) const {
    constexpr F64 Reach = FromInt(5000);
    frame.IsFlying = false;
    // Only X and Z of `position` count; the height comes from the hit.
    const auto hit = physicsManager.TestRay({position.X, Reach, position.Z}, {position.X, -Reach, position.Z}, true);
    // Without a hit the skier keeps his place and rotation, and only IsFlying has changed.
    if (!hit) {
        return;
    }
    frame.Position = hit->Point;
    // The two differ by nine raw units, and a second Normalize moves bits too.
    frame.Position.Y += closeToGround ? 10 * HUNDREDTH : TENTH;
    frame.Rotation = rotation;
    frame.GroundPosition = hit->Point;
    frame.GroundNormal = hit->Normal;
    frame.GroundNormal.Normalize();
}

void BoardPhysic::WasJustBeamedLetsStartAtNormalSpeed(SimulationState& frame) {
    // Call it after the beam has turned the board, since the new velocity follows its rotation and
    // replaces the old one.
    frame.Velocity = frame.Forward() * RESET_TO_TRACK_START_SPEED;
}

} // namespace vellora
