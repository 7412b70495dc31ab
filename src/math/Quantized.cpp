/*
 * Scales floats to 8-bit raw values, going through int32_t before the narrowing cast, which keeps
 * only the low eight bits.
 */
#include "math/Quantized.h"

#include "base/SimulationHooks.h"

namespace vellora {

int8_t SNorm8::FromFloatToRaw(float value) {
    // NaN fails this check too, as both comparisons are false.
    Simulation::Global::AssertThat(value >= -1 && value <= 1);
    const float scaled = value * MaxRawAbsoluteValue;
    if (scaled == std::numeric_limits<float>::infinity()) {
        return 0;
    }
    return static_cast<int8_t>(SaturatingCast<int32_t>(scaled));
}

uint8_t UNorm8::FromFloatToRaw(float value) {
    Simulation::Global::AssertThat(value >= 0 && value <= 1);
    return static_cast<uint8_t>(SaturatingCast<int32_t>(value * MaxRawValue));
}

} // namespace vellora
