/*
 * Serves queued requests for item pictures one at a time. OnFrame takes the next request when none
 * is current, and a coroutine then either loads the item's stored icon or places its model on the
 * stage and renders it. Finish empties _currentRequest, which is what lets the next request start.
 * GetThumbnail can run on another thread, so the queue is touched only under requestsMutex; the
 * rest of the state is not guarded by it.
 */
#include "ui/customization/thumbnails/ThumbnailGenerator.h"

#include "base/Console.h"
#include "engine/render/Renderer.h"
#include "engine/render/cameras/Camera.h"
#include "engine/tasks/Waits.h"
#include "progression/customization/parts/PartKinds.h"
#include "progression/customization/poses/TauntCustomization.h"

#include <utility>

namespace vellora {

using engine::Task;

namespace {

std::shared_ptr<const engine::RenderTarget> SquareTarget(int side) {
    constexpr int Samples = 4;
    return std::make_shared<engine::RenderTarget>(engine::PixelSize{side, side}, Samples);
}

// Null when the item is null, is of another kind or has its icon unset; the cast of a null pointer
// gives null as well.
template <typename Kind>
const TextureReference* IconOf(const ItemDefinition* item) {
    const auto* kind = dynamic_cast<const Kind*>(item);
    return kind && kind->Icon.IsSet() ? &kind->Icon : nullptr;
}

/// Null for an item without one. Of the helmets and goggles, only the choice to wear none has one.
const TextureReference* StoredIcon(const ItemDefinition* item) {
    for (const TextureReference* icon :
         {IconOf<IconCustomizationPart>(item), IconOf<TauntCustomization>(item), IconOf<HelmetCustomizationPart>(item),
          IconOf<GogglesCustomizationPart>(item)}) {
        if (icon) {
            return icon;
        }
    }
    return nullptr;
}

/// Null when the load fails. It keeps a hold of its own, as a skier who takes the item off releases the reference's.
template <typename Asset>
Task<std::shared_ptr<const Asset>> LoadReference(const engine::AssetReference<Asset>& reference) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy of its own outlasts the waits
    const engine::AssetHandle<Asset> load = reference.Load();
    while (!load.IsDone()) {
        co_await engine::NextFrame();
    }
    co_return load.Result();
}

// Merges the colour into the renderers' own properties, so the materials stay as they are. Parts
// without a colour variant are left alone.
void UpdateColorVariant(const CustomizationPart& part, const ObjectList& objects) {
    const auto* meshes = dynamic_cast<const MeshCustomizationPart*>(&part);
    if (!meshes || !meshes->ColorVariant) {
        return;
    }
    for (const auto& object : objects) {
        for (engine::Renderable* renderer : object->GetAllInChildren<engine::Renderable>()) {
            renderer->Properties.Merge(meshes->ColorVariant->PropertyBlock());
        }
    }
}

void FitToPicture(const ObjectList& objects) {
    // The fit is looked for above the first object only, so the objects of one placement are taken
    // to share a mount.
    if (const auto* fit = objects.empty() ? nullptr : objects.front()->GetInParents<ThumbnailFit>()) {
        fit->Fit();
    }
}

} // namespace

ThumbnailGenerator::ThumbnailGenerator(engine::Camera& stageCamera, ThumbnailMountPoints mounts)
    : camera(stageCamera), mountPoints(std::move(mounts)) {}

std::shared_ptr<ThumbnailRequest> ThumbnailGenerator::GetThumbnail(std::shared_ptr<const ItemDefinition> objectToRender,
                                                                   InventoryItemType itemType, ThumbnailSize size,
                                                                   ThumbnailCallback onFinished) {
    const std::lock_guard lock(requestsMutex);
    // The caller gets the very object that is queued, so a later Cancel is seen here, whether the
    // request is waiting or under way.
    return _requests.emplace_back(std::make_shared<ThumbnailRequest>(
        ThumbnailRequest{std::move(objectToRender), itemType, size, std::move(onFinished)}));
}

void ThumbnailGenerator::OnCreate() {
    camera->Object().SetActive(false);
    RenewRenderTextures();

    _attachmentPointStrategy = std::make_unique<AttachmentPointStrategy>(
        *Object().Get<AttachmentPointTargetDefinition>(), Object().GetAllInChildren<AttachmentPointOverride>());
    _skinnedMeshStrategy = std::make_unique<SkinnedMeshStrategy>(mountPoints);
    _trailStrategy = std::make_unique<TrailStrategy>(mountPoints);
    _simpleObjectStrategy = std::make_unique<SimpleObjectStrategy>(mountPoints);
}

void ThumbnailGenerator::OnFrame() {
    if (!_currentRequest) {
        ProcessNextRequest();
    }
}

void ThumbnailGenerator::OnDisable() {
    // The request under way ends without a call to its callback. Those still waiting stay in the
    // queue.
    _currentRequest.reset();
    ClearStage();
}

void ThumbnailGenerator::ProcessNextRequest() {
    std::unique_lock lock(requestsMutex);
    if (_requests.empty()) {
        // The exchange resets the flag, so the targets are renewed once after a run of pictures
        // and not in every idle frame.
        if (std::exchange(isRenderTextureUsed, false)) {
            RenewRenderTextures();
        }
        return;
    }
    std::shared_ptr<ThumbnailRequest> next = std::move(_requests.front());
    _requests.pop_front();
    // Released before the work starts, so threads in GetThumbnail wait only while a request is
    // taken out.
    lock.unlock();
    // A cancelled request leaves _currentRequest null, so the one after it is taken in the next
    // frame.
    if (!next->IsCanceled) {
        _currentRequest = std::move(next);
        WhileEnabled(GenerateThumbnail());
    }
}

Task<> ThumbnailGenerator::GenerateThumbnail() {
    co_await engine::EndOfFrame();
    Picture picture;
    try {
        if (const TextureReference* icon = StoredIcon(_currentRequest->ObjectToRender.get())) {
            picture = co_await LoadReference(*icon);
        } else {
            picture = co_await RenderThumbnail();
        }
    } catch (...) {
        Console::ReportCurrentException(Object().Path());
    }
    // The stage is cleared before Finish, so the callback runs with the camera off and the item
    // gone.
    ClearStage();
    Finish(std::move(picture));
}

Task<ThumbnailGenerator::Picture> ThumbnailGenerator::RenderThumbnail() {
    const bool isPlaced = co_await SetCurrentObject();
    co_return isPlaced ? TakePicture() : nullptr;
}

Task<bool> ThumbnailGenerator::SetCurrentObject() {
    const auto* part = dynamic_cast<const CustomizationPart*>(_currentRequest->ObjectToRender.get());
    if (!part || part->TemplateReferenceCount() == 0) {
        co_return false;
    }
    // The first template for the male body stands for the item, whatever others it has.
    const auto model = co_await LoadReference(part->GetTemplateReference(0, SkierBodyType::Male));
    if (!model) {
        co_return false;
    }
    IThumbnailStrategy& strategy = GetPlacementStrategy(_currentRequest->ItemType);
    strategy.PlaceObject(_currentRequest->ItemType, *model);
    // Only after PlaceObject does the strategy have objects to tint and to fit.
    UpdateColorVariant(*part, strategy.GetUsedObjects());
    // Placed objects are drawn as they stand, so the picture is taken in the same frame.
    FitToPicture(strategy.GetUsedObjects());
    co_return true;
}

IThumbnailStrategy& ThumbnailGenerator::GetPlacementStrategy(InventoryItemType itemType) {
    using enum InventoryItemType;
    switch (itemType) {
        case Helmet:
        case Ski:
        case Goggles: return *_attachmentPointStrategy;
        case Suit:
        case Gloves: return *_skinnedMeshStrategy;
        case Trail: return *_trailStrategy;
        // Types without a placement of their own, including ones added later, are put up as simple
        // objects.
        default: return *_simpleObjectStrategy;
    }
}

void ThumbnailGenerator::RenewRenderTextures() {
    _renderTextureSmall = SquareTarget(ThumbnailResolutionSmall);
    _renderTextureLarge = SquareTarget(ThumbnailResolutionLarge);
    // The camera must leave the old target, and the small one serves until UpdateRenderTexture
    // chooses by the request's size.
    camera->Target = _renderTextureSmall;
}

void ThumbnailGenerator::UpdateRenderTexture() {
    isRenderTextureUsed = true;
    camera->Target = _currentRequest->Size == ThumbnailSize::Large ? _renderTextureLarge : _renderTextureSmall;
}

ThumbnailGenerator::Picture ThumbnailGenerator::TakePicture() {
    // The target is chosen before the camera draws. The camera then stays active until ClearStage.
    UpdateRenderTexture();
    camera->Object().SetActive(true);
    return engine::Renderer::Of(*this).RenderToTexture(*camera);
}

void ThumbnailGenerator::ClearStage() {
    camera->Object().SetActive(false);
    // All strategies are cleared, whichever one placed the item, so this also works after a
    // failure and when nothing was placed. They must exist by then, which OnCreate sees to.
    for (IThumbnailStrategy* strategy : {_attachmentPointStrategy.get(), _skinnedMeshStrategy.get(),
                                         _trailStrategy.get(), _simpleObjectStrategy.get()}) {
        strategy->Clear();
    }
}

void ThumbnailGenerator::Finish(Picture texture) {
    // Taken out before the callback runs, so the generator is already free, while the local
    // pointer keeps the request alive. Cancellation is tested again because it may have come
    // during the loading.
    const std::shared_ptr<ThumbnailRequest> request = std::exchange(_currentRequest, nullptr);
    if (!request->IsCanceled && request->OnFinished) {
        request->OnFinished(std::move(texture));
    }
}

} // namespace vellora
