#pragma once

#include "math/DMath.h"

#include <cstdint>

namespace vellora {

/// The rules of a race. Every ghost stores them, and replays only under equal ones.
struct SimulationConfig {
    /// The simulation has only the mobile rules.
    static constexpr bool DesktopMode = false;
    /// Raise it with any change that moves one bit of any run: it retires every stored ghost.
    static constexpr int32_t CurrentPhysicsVersion = 12;

    /// A missed gate stays the current one.
    bool ShouldResetOnMissedFlags = false;
    /// The share of the velocity that a hard hit leaves, unless it is a crash.
    F64 HitFlagSpeedMultiplier;
    bool CrashOnHitFlags = false;
    /// Only stored and compared.
    F64 RespawnPenaltyDistance;
    F64 RespawnSpeedFactor;
    F64 OutsideTrackFrictionMultiplier;
    /// Only stored and compared.
    F64 FlagCenterOffset;
    F64 PlayerWidthInMeters;
    F64 FlagHardHitWidthInMeters;
    F64 FlagSoftHitWidthInMeters;
    F64 FlagAeroHitWidthInMeters;
    /// Only stored and compared: the step itself comes from the collision world.
    F64 SimulationTimeStep;
    int32_t PhysicsVersion = 0;

    /// The rules of a game whose configuration overrides nothing, for tools and tests.
    static SimulationConfig Standard() {
        return {.HitFlagSpeedMultiplier = DMath::HALF,
                .RespawnPenaltyDistance = DMath::FromInt(40),
                .RespawnSpeedFactor = DMath::HALF,
                .OutsideTrackFrictionMultiplier = DMath::FIVE,
                .PlayerWidthInMeters = FromMillimeters(400),
                .FlagHardHitWidthInMeters = FromMillimeters(333),
                .FlagSoftHitWidthInMeters = FromMillimeters(666),
                .FlagAeroHitWidthInMeters = FromMillimeters(1000),
                .SimulationTimeStep = DMath::FromFloat(1.0f / 60.0f),
                .PhysicsVersion = CurrentPhysicsVersion};
    }

    /// The one rounding by which a configured width becomes a rule.
    static constexpr F64 FromMillimeters(int millimeters) { return DMath::FromInt(millimeters) * DMath::THOUSANDTH; }

    bool operator==(const SimulationConfig&) const = default;
};

} // namespace vellora
