/*
 * Decides in each step whether the skier has passed, missed or hit the next gate. UpdateGates has
 * CheckFlags test the move against the current gate; ScoreCrossing books a crossing, and
 * SkipGateLeftBehind gives up a gate that was left behind. They share the frame's CurrentFlagPair,
 * which names the gate to test and moves on once that gate is settled.
 */
#include "simulation/Gates.h"

#include "base/SimulationHooks.h"

#include <fmt/format.h>

namespace vellora {
namespace {

/// A gate this many metres behind the skier is missed, even though he never crossed its line.
constexpr F64 LeftBehindDistance = F64::Five;

/// Formats on the stack: a step allocates nothing.
template <typename... Args>
void LogGate(fmt::format_string<Args...> format, Args&&... args) {
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), format, std::forward<Args>(args)...);
    Simulation::Global::LogInfo(LogCat::PHYSICS, {line.data(), line.size()});
}

const char* SideName(const FlagPassResult& result) {
    return result.IsLeftSide ? "Left" : "Right";
}

const char* HitName(FlagHitType type) {
    constexpr const char* Names[] = {"None", "Aero", "Soft", "Hard"};
    return Names[int(type)];
}

DVector2 FromAbove(const DVector3& point) {
    return {point.X, point.Z};
}

FlagHitType ClassifyHit(F64 distanceToFlag, const SimulationConfig& config) {
    const auto isWithin = [&](F64 zoneWidth) {
        // A zone of 1 m and a player of 0.6 m reach 0.8 m from the flag, and exactly 0.8 is
        // outside. The hardest zone is asked first, so it wins where zones overlap.
        return distanceToFlag < (zoneWidth + config.PlayerWidthInMeters) * F64::Half;
    };
    if (isWithin(config.FlagHardHitWidthInMeters)) {
        return FlagHitType::Hard;
    }
    if (isWithin(config.FlagSoftHitWidthInMeters)) {
        return FlagHitType::Soft;
    }
    return isWithin(config.FlagAeroHitWidthInMeters) ? FlagHitType::Aero : FlagHitType::None;
}

std::optional<FlagPassResult> CheckFlags(const SimulationState& oldFrame, const SimulationState& frame,
                                         const Parameters& parameters) {
    if (!parameters.FlagPairs) {
        Simulation::Global::LogError(LogCat::PHYSICS,
                                     "Flags are null. Did you forget to generate the \"PhysicFlags.bytes\" file?");
    }
    const FlagPairBase* gate = CurrentGate(frame, parameters);
    return gate ? FlagPair::HasPassed(*gate, oldFrame, frame, parameters) : std::nullopt;
}

/// Moves on to the next gate; false when this one was missed.
bool ScoreCrossing(const FlagPassResult& result, SimulationState& frame, RaceEvents& events) {
    const int gate = frame.CurrentFlagPair++;
    // A hard hit between the flags is a miss, so such a step records both FlagMissed and FlagHit.
    const bool isPassed = result.IsInsideGate && result.HitType != FlagHitType::Hard;
    if (isPassed) {
        LogGate("Flag passed: Flag {}", gate);
        ++frame.PassedFlagCount;
    } else {
        LogGate("Flag missed: {} Flag {}", SideName(result), gate);
        events.FlagMissed = {gate, result.IsLeftSide};
    }
    if (result.HitType != FlagHitType::None) {
        LogGate("Flag hit: Flag {} {} - {} - {} Hit", gate, SideName(result),
                result.IsInsideGate ? "Inside" : "Outside", HitName(result.HitType));
        // The third value is true when the skier went by to the left of the flag he hit: outside
        // the left one or inside the right one.
        events.FlagHit = {gate, result.IsLeftSide, result.IsLeftSide != result.IsInsideGate, result.HitType};
    }
    return isPassed;
}

/// Goes by the distance of the step before, as the frame's own is not measured yet.
bool SkipGateLeftBehind(SimulationState& frame, const Parameters& parameters, RaceEvents& events) {
    const FlagPairBase* gate = CurrentGate(frame, parameters);
    // With a gate at 100, a skier at 105 has not missed it yet; beyond that he has.
    if (!gate || frame.SplineDistanceMeter - gate->SplinePos <= LeftBehindDistance) {
        return false;
    }
    events.FlagMissed = {frame.CurrentFlagPair++, false};
    return true;
}

} // namespace

std::optional<FlagPassResult> FlagPair::HasPassed(const FlagPairBase& pair, const SimulationState& oldFrame,
                                                  const SimulationState& frame, const Parameters& parameters) {
    const DVector3 gate = pair.Right - pair.Left;
    // The normal is perpendicular to the gate as seen from above, so the sign of the distance
    // tells the side.
    const Plane2 line({gate.Z, -gate.X}, FromAbove(pair.Left));
    if (line.WhichSide(FromAbove(oldFrame.Position)) == line.WhichSide(FromAbove(frame.Position))) {
        return std::nullopt;
    }

    // Intersects the move with the gate's line. A move along the line would make the divisor zero,
    // but it changes no side and has returned above. With flags at X 0 and 10, both at Z 0, a move
    // from (2, -1) to (2, 1) gives -4 / -20 = 0.2: inside, on the left, 2 m from the flag.
    const DVector3 move = frame.Position - oldFrame.Position;
    const DVector3 fromLeft = oldFrame.Position - pair.Left;
    // 0 at the left flag, 1 at the right one.
    const F64 across = -(fromLeft.X * move.Z - fromLeft.Z * move.X) / (move.X * gate.Z - gate.X * move.Z);
    const F64 width = gate.Length();
    const bool isLeftSide = across < F64::Half;
    const F64 distanceToFlag = DMath::Abs((isLeftSide ? F64::Zero : width) - width * across);
    return FlagPassResult{.IsInsideGate = DMath::Abs(across - F64::Half) < F64::Half,
                          .HitType = ClassifyHit(distanceToFlag, parameters.Config),
                          .IsLeftSide = isLeftSide};
}

const FlagPairBase* CurrentGate(const SimulationState& frame, const Parameters& parameters) {
    // A negative counter becomes a huge index, so the bounds test rejects it like one past the
    // last gate.
    const auto index = size_t(frame.CurrentFlagPair);
    return parameters.FlagPairs && index < parameters.FlagPairs->size() ? &(*parameters.FlagPairs)[index] : nullptr;
}

FlagHitType UpdateGates(const SimulationState& oldFrame, SimulationState& frame, const Parameters& parameters,
                        RaceEvents& events) {
    const auto crossing = CheckFlags(oldFrame, frame, parameters);
    // A missed crossing skips the second test, so a step books one miss at most. After a passed
    // gate, the second test looks at the next one.
    const bool isMissed =
        (crossing && !ScoreCrossing(*crossing, frame, events)) || SkipGateLeftBehind(frame, parameters, events);
    if (isMissed && parameters.Config.ShouldResetOnMissedFlags) {
        // Makes the missed gate the next one again: a miss at gate 3 moved the counter to 4, and
        // this returns it to 3.
        --frame.CurrentFlagPair;
    }
    return crossing ? crossing->HitType : FlagHitType::None;
}

} // namespace vellora
