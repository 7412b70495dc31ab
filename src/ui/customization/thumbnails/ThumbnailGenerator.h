#pragma once

#include "ui/customization/thumbnails/IThumbnailGenerator.h"
#include "ui/customization/thumbnails/ThumbnailStrategies.h"

#include <deque>
#include <mutex>

namespace vellora {

namespace engine {
class Camera;
class RenderTarget;
} // namespace engine

/// Puts each item on the stage below its object and takes one picture of it; items that have nothing to show bring a
/// stored one. The object needs an `AttachmentPointTargetDefinition`.
class ThumbnailGenerator final : public engine::Component, public IThumbnailGenerator {
public:
    static constexpr int ThumbnailResolutionSmall = 256;
    static constexpr int ThumbnailResolutionLarge = 512;

    /// The camera's object, with any light on or below it, is active only while a picture is taken.
    ThumbnailGenerator(engine::Camera& stageCamera, ThumbnailMountPoints mounts);

    /// Any thread may ask.
    std::shared_ptr<ThumbnailRequest> GetThumbnail(std::shared_ptr<const ItemDefinition> objectToRender,
                                                   InventoryItemType itemType, ThumbnailSize size,
                                                   ThumbnailCallback onFinished) override;

private:
    using Picture = std::shared_ptr<const engine::Texture>;

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    void ProcessNextRequest();
    engine::Task<> GenerateThumbnail();
    engine::Task<Picture> RenderThumbnail();
    /// False when the item has no template, or that cannot be loaded or placed.
    engine::Task<bool> SetCurrentObject();
    IThumbnailStrategy& GetPlacementStrategy(InventoryItemType itemType);
    /// A new target holds no pixels until it is drawn into, so the old ones' multisampled buffers go once no request
    /// is waiting.
    void RenewRenderTextures();
    void UpdateRenderTexture();
    Picture TakePicture();
    void ClearStage();
    void Finish(Picture texture);

    engine::Ref<engine::Camera> camera;
    ThumbnailMountPoints mountPoints;

    std::shared_ptr<ThumbnailRequest> _currentRequest;
    std::deque<std::shared_ptr<ThumbnailRequest>> _requests;
    std::mutex requestsMutex;

    std::unique_ptr<IThumbnailStrategy> _attachmentPointStrategy;
    std::unique_ptr<IThumbnailStrategy> _skinnedMeshStrategy;
    std::unique_ptr<IThumbnailStrategy> _trailStrategy;
    std::unique_ptr<IThumbnailStrategy> _simpleObjectStrategy;
    std::shared_ptr<const engine::RenderTarget> _renderTextureSmall;
    std::shared_ptr<const engine::RenderTarget> _renderTextureLarge;
    bool isRenderTextureUsed = false;
};

} // namespace vellora
