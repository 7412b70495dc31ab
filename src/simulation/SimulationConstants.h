#pragma once

#include "math/DMath.h"

/// Each value is formed the way that stored ghosts need it: 25 x TENTH is not 2.5.
namespace vellora::SimulationConstants {

/// Air friction in ten-thousandths per metre.
inline constexpr F64 AIRFIRCT_MOBILE = DMath::FromInt(25) * DMath::TENTH;
inline constexpr F64 AIRFRICT = DMath::FromInt(75) * DMath::TENTH;
inline constexpr F64 AIRFRICT_JUMP = DMath::FromInt(15);
inline constexpr F64 GLOBAL_AIRFRICTION_FACTOR = DMath::ONE;

/// How fast the stance changes, per second.
inline constexpr F64 CHANGE_WHEIGHT_MUL = DMath::FromInt(135) * DMath::HUNDREDTH;

/// Metres above the ground at which a flight begins. The mobile value applies everywhere.
inline constexpr F64 LIFT_OFF_HEIGHT = DMath::THREE * DMath::TENTH;
inline constexpr F64 LIFT_OFF_HEIGHT_MOBILE = DMath::HALF;

/// Values of PhysicsMaterial::ColMaterial.
inline constexpr int COLLIDEE_GROUND = 0;
inline constexpr int COLLIDEE_OBSTACLE = 1;

/// Metres per second.
inline constexpr F64 RESET_TO_TRACK_START_SPEED = DMath::FIVE;
inline constexpr F64 CRASH_BACKWARDS_SPEED_THRESHOLD = -DMath::TEN;

/// Seconds of world time: no input until the first, a forced tuck until the second.
inline constexpr F64 START_NOACCEL_TIME = DMath::ONE;
inline constexpr F64 START_ACCEL_TIME = DMath::THREE;
/// Seconds of start animation, before world time begins.
inline constexpr F64 START_ANIMATION_TIMOUT = DMath::ONE;

} // namespace vellora::SimulationConstants
