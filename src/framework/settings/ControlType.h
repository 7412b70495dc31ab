/*
 * Ties each control scheme to its stored name and its report title through one constant table,
 * read by position from the enumeration and searched by name for the way back.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vellora {

// The values index the table below, so a new one needs its entry at the same position and a larger
// array size.
enum class ControlType { Buttons, Thumbstick, ThumbstickAutoCrouch, Thumbrect, TiltControls, ThumbControls };

struct ControlTypeInfo {
    ControlType Type;
    /// As stored in the preferences.
    std::string_view Name;
    /// As sent in analytics reports.
    std::string_view Title;
};

/// In the order of the enumeration.
inline constexpr std::array<ControlTypeInfo, 6> ControlTypes{{
    {ControlType::Buttons, "Buttons", "Buttons"},
    {ControlType::Thumbstick, "Thumbstick", "Thumbstick"},
    {ControlType::ThumbstickAutoCrouch, "ThumbstickAutoCrouch", "Thumbstick + Auto Crouch"},
    {ControlType::Thumbrect, "Thumbrect", "Thumbrect"},
    {ControlType::TiltControls, "TiltControls", "Tilt Controls"},
    {ControlType::ThumbControls, "ThumbControls", "Thumb Controls"},
}};

constexpr std::string_view GetControlTypeName(ControlType type) {
    // A value outside the table throws here, whereas the title falls back to question marks.
    return ControlTypes.at(static_cast<std::size_t>(type)).Name;
}

constexpr std::string_view GetControlTypeTitle(ControlType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < ControlTypes.size() ? ControlTypes[index].Title : "???";
}

/// Matches the name exactly, case included.
constexpr std::optional<ControlType> TryGetControlTypeByString(std::string_view name) {
    for (const ControlTypeInfo& info : ControlTypes) {
        // Titles are not matched: "Thumbstick + Auto Crouch" finds nothing, "ThumbstickAutoCrouch"
        // does.
        if (info.Name == name) {
            return info.Type;
        }
    }
    return std::nullopt;
}

} // namespace vellora
