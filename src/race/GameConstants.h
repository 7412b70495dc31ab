#pragma once

#include "math/DMath.h"
#include "track/Weather.h"

namespace vellora::GameConstants {

/// How far above the board the cameras aim at an upright and at a tucked skier, in metres.
inline constexpr F64 CAMTARGET_HEIGHT_MAX = DMath::FromInt(16) * DMath::TENTH;
inline constexpr F64 CAMTARGET_HEIGHT_MIN = DMath::ELEVEN * DMath::TENTH;

/// Every race is run in it.
inline constexpr Weather WEATHER = Weather::SUN;

} // namespace vellora::GameConstants
