#pragma once

#include "engine/render/gpu/Texture.h"
#include "engine/scene/World.h"

namespace vellora {

/// The texture of what `Paint` paints, made once in a world: for the pictures that every course has in common.
template <engine::Image (*Paint)()>
std::shared_ptr<const engine::Texture> SharedPicture(engine::World& world, engine::Sampling sampling) {
    struct Slot {
        std::shared_ptr<const engine::Texture> Picture;
    };
    auto& picture = world.Shared<Slot>().Picture;
    if (!picture) {
        picture = engine::Texture::GpuOnly(Paint(), sampling);
    }
    return picture;
}

} // namespace vellora
