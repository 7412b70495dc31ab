#include "framework/util/Misc.h"

#include <fmt/core.h>

#include <stdexcept>

namespace vellora::Misc {

bool IsSimilar(engine::Color a, engine::Color b, float colorDistance) {
    return glm::length(engine::Vector4(a.R - b.R, a.G - b.G, a.B - b.B, a.A - b.A)) <= colorDistance;
}

engine::TimeSpan TimeOfDay(engine::TimeSpan time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time % std::chrono::days(1));
}

float TimeOfDay01(engine::TimeSpan time) {
    return static_cast<float>(std::chrono::duration<double>(TimeOfDay(time)) / std::chrono::days(1));
}

float Evaluate01(const engine::Curve& curve, float value01) {
    return curve.Evaluate((value01 - std::floor(value01)) * curve.EndTime());
}

void ThrowUnhandledCaseException(std::string_view argumentName, int argumentValue, std::string_view message) {
    throw std::out_of_range(fmt::format("{} ({} = {})", message, argumentName, argumentValue));
}

} // namespace vellora::Misc
