#pragma once

#include "engine/render/Image.h"

namespace vellora {

namespace engine {
class FontLibrary;
} // namespace engine

/// One brand of content/adverts.toml.
struct Brand {
    std::string Name;
    std::string Slogan;
    std::string Emblem;
    engine::Color Ground;
    engine::Color Ink;
    engine::Color Accent;
};

/// In the shape of an advert board. Throws for an unknown emblem.
engine::Image PaintBrandPoster(const Brand& brand, engine::FontLibrary& fonts);

} // namespace vellora
