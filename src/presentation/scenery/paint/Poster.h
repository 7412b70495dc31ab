#pragma once

#include "engine/render/Image.h"

#include <string_view>
#include <utility>

namespace vellora {

namespace engine {
class Font;
} // namespace engine

/// Paints flat shapes and lettering with soft edges into an image. Lengths are pixels, and y runs upward.
class Poster {
public:
    explicit Poster(engine::PixelSize size, engine::Color background = {0, 0, 0, 0})
        : image(size, engine::ToPixel(background)) {}

    /// `slant` shifts the top edge to the right.
    void Block(engine::Vector2 min, engine::Vector2 max, engine::Color color, float slant = 0);
    /// A line with round ends; a disc when they coincide.
    void Stroke(engine::Vector2 from, engine::Vector2 to, float radius, engine::Color color);
    /// One line of UTF-8, with capitals `height` high around `center`, made smaller if it is wider than `maxWidth`.
    void Letter(engine::Font& font, std::string_view text, engine::Vector2 center, float height, float maxWidth,
                engine::Color color);

    const engine::Image& Picture() const { return image; }
    engine::Image TakePicture() && { return std::move(image); }

private:
    template <typename Function>
    void Cover(engine::Vector2 min, engine::Vector2 max, engine::Color color, const Function& coverageAt);

    engine::Image image;
};

} // namespace vellora
