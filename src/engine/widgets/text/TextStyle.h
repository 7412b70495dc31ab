#pragma once

#include "engine/widgets/Geometry.h"

#include <span>
#include <string_view>

namespace vellora::engine {

/// What `<style="Name">` does to the text inside it.
struct MarkupStyle {
    std::string_view Name;
    Color Tint;
    bool Underlined = false;
};

/// How text looks. What the views point at must outlive the label, as a theme's constants do.
struct TextStyle {
    /// A file of the font folder.
    std::string_view FontFile;
    /// The em, in canvas units.
    float Size = 32.0f;
    Color Tint;
    /// These two are in ems.
    float LineHeight = 1.25f;
    float LetterSpacing = 0.0f;
    bool Capitals = false;
    /// Digits of equal width, for numbers that change or stand in columns.
    bool TabularDigits = false;
    /// A drop shadow, for text that stands on the scene with no panel behind it.
    Color Shadow{0.0f, 0.0f, 0.0f, 0.0f};
    std::span<const MarkupStyle> Markup;

    constexpr TextStyle Sized(float size) const {
        TextStyle style = *this;
        style.Size = size;
        return style;
    }

    constexpr TextStyle Tinted(Color tint) const {
        TextStyle style = *this;
        style.Tint = tint;
        return style;
    }
};

} // namespace vellora::engine
