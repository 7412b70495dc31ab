#pragma once

#include "ghost/InventoryItemType.h"

#include <functional>
#include <memory>

namespace vellora {

namespace engine {
class Texture;
} // namespace engine

class ItemDefinition;

/// 256 and 512 pixels square.
enum class ThumbnailSize { Small, Large };

/// Gets a square picture, or null when there is none to be had.
using ThumbnailCallback = std::function<void(std::shared_ptr<const engine::Texture>)>;

struct ThumbnailRequest {
    std::shared_ptr<const ItemDefinition> ObjectToRender;
    InventoryItemType ItemType = InventoryItemType::SkiPass;
    ThumbnailSize Size = ThumbnailSize::Small;
    ThumbnailCallback OnFinished;
    bool IsCanceled = false;

    /// From then on the callback is not called.
    void Cancel() { IsCanceled = true; }
};

/// Makes the pictures of items; a facility of the world, which may be missing.
class IThumbnailGenerator {
public:
    /// Requests are served one at a time in later frames, in order. Nothing is cached.
    virtual std::shared_ptr<ThumbnailRequest> GetThumbnail(std::shared_ptr<const ItemDefinition> objectToRender,
                                                           InventoryItemType itemType, ThumbnailSize size,
                                                           ThumbnailCallback onFinished) = 0;

protected:
    ~IThumbnailGenerator() = default;
};

} // namespace vellora
