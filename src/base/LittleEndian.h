/*
 * Converts integers to and from bytes with the lowest byte first, using shifts so that the
 * machine's own byte order does not matter.
 */
#pragma once

#include "base/Bytes.h"

#include <array>
#include <concepts>
#include <type_traits>

namespace vellora {

template <std::integral Integer>
constexpr std::array<uint8_t, sizeof(Integer)> ToLittleEndian(Integer value) {
    std::array<uint8_t, sizeof(Integer)> bytes{};
    for (size_t index = 0; index < bytes.size(); ++index) {
        // 0x0102 as a 16-bit value gives 02, then 01.
        bytes[index] = static_cast<uint8_t>(value >> 8 * index);
    }
    return bytes;
}

template <std::integral Integer>
constexpr Integer FromLittleEndian(std::span<const uint8_t, sizeof(Integer)> bytes) {
    // Unsigned while assembling; the final cast restores the sign, so FF FF becomes -1 for
    // int16_t.
    std::make_unsigned_t<Integer> value = 0;
#pragma GCC unroll 8
    for (size_t index = 0; index < sizeof(Integer); ++index) {
        value |= static_cast<decltype(value)>(bytes[index]) << 8 * index;
    }
    return static_cast<Integer>(value);
}

} // namespace vellora
