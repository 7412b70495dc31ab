#pragma once

#include "engine/animation/Curve.h"
#include "engine/platform/DateTime.h"
#include "engine/scene/Math.h"

namespace vellora::Misc {

/// The remainder in [0, numElements), also for a negative value.
constexpr int Wrap(int value, int numElements) {
    const int remainder = value % numElements;
    return remainder < 0 ? remainder + numElements : remainder;
}

/// Scales the brightness, past 1 if need be, keeping hue and saturation. The result is opaque.
constexpr engine::Color MultiplyValue(engine::Color color, float factor) {
    return {color.R * factor, color.G * factor, color.B * factor, 1.0f};
}

/// By the distance over all four channels.
bool IsSimilar(engine::Color a, engine::Color b, float colorDistance);

/// Drops the days and the fraction of a second.
engine::TimeSpan TimeOfDay(engine::TimeSpan time);
float TimeOfDay01(engine::TimeSpan time);

/// Evaluates at a fraction of the curve's duration; the fraction wraps.
float Evaluate01(const engine::Curve& curve, float value01);

[[noreturn]] void ThrowUnhandledCaseException(std::string_view argumentName, int argumentValue,
                                              std::string_view message = "Unhandled value in switch/case");

} // namespace vellora::Misc
