#pragma once

#include "engine/render/Image.h"

#include <array>
#include <map>

namespace vellora {

/// A rectangle of a drawing's coordinates and the rectangle of the texture that it fills: left, bottom, right, top.
struct Panel {
    engine::Vector4 Area{0.0f, 0.0f, 1.0f, 1.0f};
    engine::Vector4 Texture{0.0f, 0.0f, 1.0f, 1.0f};

    engine::Vector2 ToTexture(engine::Vector2 point) const;
    engine::Vector2 FromTexture(engine::Vector2 uv) const;
};

using Panels = std::map<std::string, Panel>;

/// One of a colour variant's four colours, or a darkening of whatever lies below.
enum class Ink { Base, Accent1, Accent2, Accent3, Shade };

/// A filled polygon, or a line with round ends.
struct Mark {
    std::vector<engine::Vector2> Points;
    bool Filled = true;
    /// How far the ink reaches beyond the outline or the line, and over what distance it fades.
    float Radius = 0.0f;
    float Blur = 0.0f;
    vellora::Ink Ink = Ink::Accent1;
    float Opacity = 1.0f;
    /// Paints nothing: its points span the field where the figure prints its wearer's number, in `Ink::Shade`.
    bool IsNumberField = false;
};

/// Where a figure prints its wearer's number: a rectangle of the texture (left, bottom, right, top), the field's width
/// over its height in the drawing's units, and the opacity of the number's shade.
struct NumberField {
    engine::Vector4 Texture{0.0f};
    float Aspect = 1.0f;
    float Opacity = 1.0f;
};

/// A pattern in inks, so that one texture serves every colour variant: red, green and blue hold how much of each accent
/// covers the base colour, and alpha the light that the shading leaves.
class Drawing {
public:
    explicit Drawing(engine::PixelSize size) : mask(size, {0, 0, 0, 255}) {}

    void Paint(const Mark& mark, const Panel& panel);

    const engine::Image& Mask() const { return mask; }
    /// In the order in which they were painted.
    const std::vector<NumberField>& NumberFields() const { return numberFields; }

    /// The picture in these colours, for a drawing that is shown as it is.
    engine::Image Coloured(const std::array<engine::Color, 4>& inks) const;

private:
    engine::Image mask;
    std::vector<NumberField> numberFields;
};

} // namespace vellora
