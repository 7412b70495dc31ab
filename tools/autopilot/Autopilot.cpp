#include "autopilot/Autopilot.h"

#include "simulation/Parameters.h"
#include "track/SimFeatureMap.h"

#include <algorithm>
#include <cmath>

namespace vellora {
namespace {

using engine::Vector2;

constexpr float StepSeconds = 1.0f / 60;
/// The seconds in which the board's spin answers a key, and dies away after it.
constexpr float SpinLag = 0.25f;
/// No finger taps faster.
constexpr int StepsPerChoice = 5;
/// The share of one tap's turn by which the skis may point wrong before a key is pressed.
constexpr float TapTolerance = 0.6f;
/// The seconds of the wanted turn that the keys try to have begun already.
constexpr float KeysLead = 0.3f;
/// How far down the line the pilot aims, in seconds.
constexpr float SmoothLookAhead = 0.45f;
constexpr float KeysLookAhead = 0.65f;

/// How the skis answer on the snow under them, in the present stance.
struct Handling {
    float TurnRate;     ///< Radians a second, at full steering.
    float Grip;         ///< The sideways acceleration that they give without skidding.
    float SideFriction; ///< The sideways acceleration for each metre a second of skid.

    /// The angle between skis and path that it takes to turn at this rate.
    float SkidFor(float turnRate, float speed) const {
        const float strain = engine::InverseLerp(0.7f * Grip, Grip, std::abs(turnRate) * speed);
        return std::clamp(strain * turnRate / SideFriction, -0.6f, 0.6f);
    }
};

Handling HandlingAt(const SimulationState& frame, const Parameters& race, const SkiPhysicsSettingsManager& surfaces) {
    const SkiPhysicsSettings snow = race.GroundFeatureMap ? surfaces.GetSkiPhysicsSettingsByFeature(F64::Ratio(
                                                                race.GroundFeatureMap->GetFeature(frame.Position), 255))
                                                          : surfaces.GetSkiPhysicsSettings(race.Weather);
    const size_t stance = frame.Height.Float() > 0.3f ? 1 : 0;
    // The simulation applies each force twice in a step.
    return {engine::Radians(snow.Agility[stance].Float()) / 2, 2 * 9.81f * snow.MaxNoSlipAccel[stance].Float(),
            2 * snow.SideFriction[stance].Float()};
}

/// Radians, clockwise from +Z as seen from above.
float Bearing(Vector2 direction) {
    return DMath::Atan2(direction.x, direction.y);
}

Vector2 Heading(float bearing) {
    return {DMath::Sin(bearing), DMath::Cos(bearing)};
}

/// The short way round, positive to the right.
float AngleBetween(float from, float to) {
    const float angle = to - from;
    return angle - 2 * engine::Pi * std::floor(angle / (2 * engine::Pi) + 0.5f);
}

/// A skier as seen on the map.
struct Motion {
    explicit Motion(const SimulationState& frame)
        : Position(OnMap(frame.Position)), Speed(glm::length(OnMap(frame.Velocity))),
          Yaw(Bearing(OnMap(frame.Forward()))), Path(Speed > 1 ? Bearing(OnMap(frame.Velocity)) : Yaw),
          Spin(frame.RotationalVelocity.Y.Float()), Distance(frame.SplineDistanceMeter.Float()) {}

    /// A rough forecast of one step on the ground.
    void Advance(float steering, const Handling& handling) {
        Spin += (steering * handling.TurnRate - Spin) * StepSeconds / SpinLag;
        Yaw += Spin * StepSeconds;
        const float skid = AngleBetween(Path, Yaw);
        const float held = std::min(std::abs(skid), handling.Grip / std::max(Speed, 1.0f) * StepSeconds);
        Path += std::copysign(std::max(held, std::abs(skid) * handling.SideFriction * StepSeconds), skid);
        Position += Heading(Path) * (Speed * StepSeconds);
        Distance += Speed * StepSeconds;
    }

    /// The rate of turn that carries it onto the line, `seconds` further down.
    float TurnTowards(const RacingLine& line, float seconds) const {
        constexpr float MinLookAhead = 8;
        const Vector2 toTarget = line.PositionAt(Distance + std::max(MinLookAhead, Speed * seconds)) - Position;
        return 2 * std::max(Speed, 3.0f) * AngleBetween(Path, Bearing(toTarget)) / glm::length(toTarget);
    }

    Vector2 Position;
    float Speed;
    float Yaw;  ///< Where the skis point.
    float Path; ///< Where the skier goes.
    float Spin;
    float Distance;
};

/// The seconds to look ahead: longer where the skis take longer to bite.
float LookAhead(float onFirmSnow, const Handling& handling) {
    return onFirmSnow + 0.6f / handling.SideFriction;
}

} // namespace

SimulationInput ArrowKeys::ToInput() const {
    return {.SteeringDigital = Left    ? SNorm8::NegOne
                               : Right ? SNorm8::One
                                       : SNorm8::Zero,
            .Throttle = Up ? SNorm8::One : SNorm8::Zero};
}

Autopilot::Autopilot(const Parameters& race, const SkiSettings& skis, const Skill& skill)
    : race(race), skill(skill), line(race, skill.FlagClearance), pendingKeys(static_cast<size_t>(skill.ReactionSteps)) {
    surfaces.SetSkiSettings(skis);
}

SimulationInput Autopilot::Drive(const SimulationState& frame) {
    if (frame.SkierStatus == SkierStatus::CRASHING) {
        std::fill(pendingKeys.begin(), pendingKeys.end(), ArrowKeys{});
        return {.Respawn = true};
    }
    return skill.UsesKeys ? NextKeys(frame).ToInput() : SteerSmoothly(frame);
}

ArrowKeys Autopilot::KeysFor(const SimulationState& frame) const {
    return ChooseKeys(frame, {});
}

SimulationInput Autopilot::SteerSmoothly(const SimulationState& frame) const {
    constexpr float SkidGain = 5;
    const Motion motion(frame);
    const Handling handling = HandlingAt(frame, race, surfaces);
    const float turn = motion.TurnTowards(line, LookAhead(SmoothLookAhead, handling));
    const float skidError = handling.SkidFor(turn, motion.Speed) - AngleBetween(motion.Path, motion.Yaw);
    const float steering = frame.IsFlying ? 0 : (turn + SkidGain * skidError) / handling.TurnRate;
    return {.SteeringAnalog = SNorm8::FromFloat(std::clamp(steering, -1.0f, 1.0f)),
            .Throttle = WantsTuck(motion.Distance) ? SNorm8::One : SNorm8::Zero};
}

ArrowKeys Autopilot::NextKeys(const SimulationState& frame) {
    if (stepsToNextChoice-- == 0) {
        lastChoice = ChooseKeys(frame, pendingKeys);
        stepsToNextChoice = StepsPerChoice - 1;
    }
    pendingKeys.push_back(lastChoice);
    const ArrowKeys due = pendingKeys.front();
    pendingKeys.pop_front();
    return due;
}

/// Presses a key when, left alone, the skis would come to rest pointing too far from where they should.
ArrowKeys Autopilot::ChooseKeys(const SimulationState& frame, const std::deque<ArrowKeys>& onTheirWay) const {
    Motion motion(frame);
    const Handling handling = HandlingAt(frame, race, surfaces);
    for (const ArrowKeys& keys : onTheirWay) {
        motion.Advance(frame.IsFlying ? 0 : keys.ToInput().SteeringDigital.ToFloat(), handling);
    }
    const float turn = motion.TurnTowards(line, LookAhead(KeysLookAhead, handling));
    const float wantedYaw = motion.Path + handling.SkidFor(turn, motion.Speed) + turn * KeysLead;
    const float error = frame.IsFlying ? 0 : AngleBetween(motion.Yaw + motion.Spin * SpinLag, wantedYaw);
    const float tolerance = TapTolerance * handling.TurnRate * StepsPerChoice * StepSeconds;
    return {.Left = (error < -tolerance), .Right = (error > tolerance), .Up = WantsTuck(motion.Distance)};
}

bool Autopilot::WantsTuck(float distance) const {
    return line.BendRankAt(distance) < skill.TuckShare;
}

} // namespace vellora
