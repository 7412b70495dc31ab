#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vellora::engine {

struct Guid {
    /// In the order in which the text shows them.
    std::array<std::uint8_t, 16> Bytes{};

    /// A version 4 GUID from the system's secure source.
    static Guid New();
    /// Reads the hyphenated form or 32 bare digits, in either case.
    static std::optional<Guid> Parse(std::string_view text);

    /// 36 characters, hyphenated, in lower case.
    std::string ToString() const;

    auto operator<=>(const Guid&) const = default;
};

} // namespace vellora::engine
