#include "engine/platform/Guid.h"

#include "engine/platform/Random.h"

#include <fmt/core.h>

#include <charconv>

namespace vellora::engine {
namespace {

bool FollowsHyphen(std::size_t byteIndex) {
    return byteIndex == 4 || byteIndex == 6 || byteIndex == 8 || byteIndex == 10;
}

} // namespace

Guid Guid::New() {
    Guid guid;
    FillSecureRandom(guid.Bytes);
    guid.Bytes[6] = static_cast<std::uint8_t>((guid.Bytes[6] & 0x0f) | 0x40);
    guid.Bytes[8] = static_cast<std::uint8_t>((guid.Bytes[8] & 0x3f) | 0x80);
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    const bool isHyphenated = text.size() == 36;
    if (!isHyphenated && text.size() != 32) {
        return std::nullopt;
    }
    Guid guid;
    const char* next = text.data();
    for (std::size_t index = 0; index < guid.Bytes.size(); ++index, next += 2) {
        if (isHyphenated && FollowsHyphen(index) && *next++ != '-') {
            return std::nullopt;
        }
        if (std::from_chars(next, next + 2, guid.Bytes[index], 16).ptr != next + 2) {
            return std::nullopt;
        }
    }
    return guid;
}

std::string Guid::ToString() const {
    std::string text;
    for (std::size_t index = 0; index < Bytes.size(); ++index) {
        text += fmt::format("{}{:02x}", FollowsHyphen(index) ? "-" : "", Bytes[index]);
    }
    return text;
}

} // namespace vellora::engine
