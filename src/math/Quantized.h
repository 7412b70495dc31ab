#pragma once

#include "math/F64.h"

namespace vellora {

/// A control value in [-1, 1] in steps of 1/64. Input is quantised before it is simulated, so a replay sees exactly
/// what the player's own run saw.
struct SNorm8 {
    static constexpr int MaxRawAbsoluteValue = 64;
    static constexpr int UniqueValues = 2 * MaxRawAbsoluteValue + 1;
    static constexpr float Quantum = 1.0f / MaxRawAbsoluteValue;
    static const SNorm8 Zero, One, NegOne;

    int8_t Raw = 0;

    static constexpr SNorm8 FromRaw(int8_t raw) { return {raw}; }
    /// Truncates toward zero. The caller clamps: a value out of range fails an assertion and wraps.
    static SNorm8 FromFloat(float value) { return FromRaw(FromFloatToRaw(value)); }
    static int8_t FromFloatToRaw(float value);
    static constexpr float FromRawToFloat(int8_t raw) { return raw * Quantum; }

    constexpr float ToFloat() const { return FromRawToFloat(Raw); }
    constexpr F64 ToF64() const { return F64::Ratio(Raw, MaxRawAbsoluteValue); }
    std::string ToString() const { return ToF64().ToString(); }

    constexpr auto operator<=>(const SNorm8&) const = default;
};

inline constexpr SNorm8 SNorm8::Zero{0};
inline constexpr SNorm8 SNorm8::One{MaxRawAbsoluteValue};
inline constexpr SNorm8 SNorm8::NegOne{-MaxRawAbsoluteValue};

/// A value in [0, 1] in steps of 1/128.
struct UNorm8 {
    static constexpr int MaxRawValue = 128;
    static constexpr int UniqueValues = MaxRawValue + 1;
    static constexpr float Quantum = 1.0f / MaxRawValue;
    static const UNorm8 Zero, One;

    uint8_t Raw = 0;

    static constexpr UNorm8 FromRaw(uint8_t raw) { return {raw}; }
    /// Truncates toward zero. The caller clamps: a value out of range fails an assertion and wraps.
    static UNorm8 FromFloat(float value) { return FromRaw(FromFloatToRaw(value)); }
    static uint8_t FromFloatToRaw(float value);
    static constexpr float FromRawToFloat(uint8_t raw) { return raw * Quantum; }

    constexpr float ToFloat() const { return FromRawToFloat(Raw); }
    constexpr F64 ToF64() const { return F64::Ratio(Raw, MaxRawValue); }
    std::string ToString() const { return ToF64().ToString(); }

    constexpr auto operator<=>(const UNorm8&) const = default;
};

inline constexpr UNorm8 UNorm8::Zero{0};
inline constexpr UNorm8 UNorm8::One{MaxRawValue};

} // namespace vellora
