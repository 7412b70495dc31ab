#pragma once

#include "math/DVector2.h"
#include "simulation/Parameters.h"
#include "simulation/RaceEvents.h"
#include "simulation/SimulationState.h"

namespace vellora {

/// The line of the points p with Dot(Normal, p) == Constant.
struct Plane2 {
    F64 Constant;
    DVector2 Normal;

    Plane2(DVector2 normal, F64 constant) : Constant(constant), Normal(normal) {}
    Plane2(DVector2 normal, DVector2 point) : Plane2(normal, DVector2::Dot(normal, point)) {}

    /// Signed, and scaled by the normal's length.
    F64 DistanceTo(DVector2 point) const { return DVector2::Dot(Normal, point) - Constant; }
    /// -1, 1, or 0 on the line.
    int WhichSide(DVector2 point) const { return DMath::Sign(DistanceTo(point)); }
};

/// How the skier crossed the line through a gate's flags.
struct FlagPassResult {
    /// Strictly between the flags.
    bool IsInsideGate = false;
    /// With the nearer flag.
    FlagHitType HitType = FlagHitType::None;
    /// The left flag was the nearer one.
    bool IsLeftSide = false;

    bool operator==(const FlagPassResult&) const = default;
};

namespace FlagPair {

/// None unless the skier crossed the gate's endless line, seen from above; arriving on it or leaving it counts.
std::optional<FlagPassResult> HasPassed(const FlagPairBase& pair, const SimulationState& oldFrame,
                                        const SimulationState& frame, const Parameters& parameters);

} // namespace FlagPair

/// The gate to pass next; null when none is left.
const FlagPairBase* CurrentGate(const SimulationState& frame, const Parameters& parameters);

/// Advances the frame's gate counters, records misses and hits, and returns how hard a flag was hit.
FlagHitType UpdateGates(const SimulationState& oldFrame, SimulationState& frame, const Parameters& parameters,
                        RaceEvents& events);

} // namespace vellora
