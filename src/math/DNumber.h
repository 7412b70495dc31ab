#pragma once

#include "base/LittleEndian.h"
#include "math/F64.h"

namespace vellora {

/// An F64 as it lies in a binary blob: eight bytes, little-endian.
struct DNumber {
    static constexpr size_t SizeOf = 8;

    int64_t Raw = 0;

    constexpr DNumber() = default;
    constexpr DNumber(F64 value) : Raw(value.Raw) {}
    constexpr operator F64() const { return F64::FromRaw(Raw); }

    /// Throws std::invalid_argument when fewer than eight bytes follow `offset`.
    static constexpr DNumber FromBytes(ByteView data, size_t offset) {
        if (offset > data.size() || data.size() - offset < SizeOf) {
            throw std::invalid_argument("A fixed-point number takes eight bytes");
        }
        return F64::FromRaw(FromLittleEndian<int64_t>(data.subspan(offset).first<SizeOf>()));
    }

    static constexpr std::array<uint8_t, SizeOf> ToBytes(DNumber number) { return ToLittleEndian(number.Raw); }
};

} // namespace vellora
