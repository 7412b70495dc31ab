/*
 * Holds event parameters as names with a text, a 64-bit integer or a double.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vellora {

/// One named value of an analytics event.
struct EventParameter {
    // Copies the text, so the caller's view may end afterwards.
    EventParameter(std::string_view name, std::string_view text) : Name(name), Value(std::string(text)) {}
    // A bool is integral too and becomes 1 or 0. The braces refuse types that might not fit, such
    // as an unsigned 64-bit integer.
    EventParameter(std::string_view name, std::integral auto number) : Name(name), Value(std::int64_t{number}) {}
    EventParameter(std::string_view name, std::floating_point auto number) : Name(name), Value(double{number}) {}

    bool operator==(const EventParameter&) const = default;

    std::string Name;
    std::variant<std::string, std::int64_t, double> Value;
};

using EventParameters = std::vector<EventParameter>;

} // namespace vellora
