#pragma once

#include "engine/platform/Threads.h"
#include "engine/render/gpu/Texture.h"
#include "engine/scene/World.h"

#include <future>

namespace vellora {

namespace detail {

template <engine::Image (*Paint)()>
struct PictureSlot {
    std::shared_ptr<const engine::Texture> Picture;
    /// Valid while the picture is painted ahead and not yet taken.
    std::shared_future<engine::Image> Painting;
};

} // namespace detail

/// The texture of what `Paint` paints, made once in a world: for the pictures that every course has in common.
template <engine::Image (*Paint)()>
std::shared_ptr<const engine::Texture> SharedPicture(engine::World& world, engine::Sampling sampling) {
    auto& slot = world.Shared<detail::PictureSlot<Paint>>();
    if (!slot.Picture) {
        slot.Picture = engine::Texture::GpuOnly(slot.Painting.valid() ? slot.Painting.get() : Paint(), sampling);
        slot.Painting = {};
    }
    return slot.Picture;
}

/// Begins to paint the picture of `SharedPicture` on a helper thread, unless the world has it or it is under way, so
/// that `SharedPicture` later finds it done. Only the painting leaves this thread, and it gives way to all else.
template <engine::Image (*Paint)()>
void PaintAhead(engine::World& world) {
    auto& slot = world.Shared<detail::PictureSlot<Paint>>();
    if (!slot.Picture && !slot.Painting.valid()) {
        slot.Painting = std::async(std::launch::async, [] {
                            engine::GiveWayToOtherThreads();
                            return Paint();
                        }).share();
    }
}

} // namespace vellora
