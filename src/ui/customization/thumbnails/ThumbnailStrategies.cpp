/*
 * Puts an item's template in front of the thumbnail camera in one of four ways and takes it away
 * again. `PlaceObject` begins with `Clear` in all four, so a strategy shows one item at a time.
 * Three of them copy the part through `Create`, which records the copy in `_createdObjects` for
 * `Clear` to destroy. The skinned one hands the template to a mesh on the mount instead, and
 * remembers that mesh.
 */
#include "ui/customization/thumbnails/ThumbnailStrategies.h"

#include "presentation/SceneLayers.h"
#include "ui/customization/thumbnails/ThumbnailTrailHelper.h"

namespace vellora {

using engine::SceneObject;

namespace {

/// Null for a type without a mount.
SceneObject* MountOf(const ThumbnailMountPoints& mountPoints, InventoryItemType itemType) {
    const auto found = std::find_if(mountPoints.begin(), mountPoints.end(),
                                    [itemType](const auto& mount) { return mount.ItemType == itemType; });
    return found == mountPoints.end() ? nullptr : found->Transform.Get();
}

} // namespace

void BaseThumbnailStrategy::Clear() {
    // The member is emptied before the first object goes, so it holds no reference to something
    // half destroyed.
    for (const auto& object : std::exchange(_createdObjects, {})) {
        if (object) {
            object->DestroyNow();
        }
    }
}

void BaseThumbnailStrategy::SetLayer(SceneObject& object) {
    object.SetLayerRecursively(SceneLayer::Thumbnail);
}

SceneObject& BaseThumbnailStrategy::Create(SceneObject& parent, const engine::Template& part) {
    SceneObject& object = parent.Instantiate("Item", part);
    _createdObjects.emplace_back(object);
    SetLayer(object);
    return object;
}

AttachmentPointStrategy::AttachmentPointStrategy(AttachmentPointTargetDefinition& itemMounts,
                                                 const std::vector<AttachmentPointOverride*>& overrides)
    : _itemMounts(itemMounts), _itemMountOverrides(overrides.begin(), overrides.end()) {}

void AttachmentPointStrategy::PlaceObject(InventoryItemType itemType, const engine::Template& part) {
    Clear();
    SceneObject& root = Create(_itemMounts->Object(), part);
    // The copy itself stays hidden, as what shows is the labelled pieces moved out of it. A part
    // without a source definition thus leaves the stage empty, and its copy waits for `Clear`.
    root.SetActive(false);
    const auto* sources = root.Get<AttachmentPointSourceDefinition>();
    if (!sources) {
        return;
    }
    const ObjectList moved = CustomizationUtils::AttachToAttachmentPoints(MountsFor(itemType), *sources);
    // Alignment comes after attaching, because the `AlignmentPoint` is looked for above the place
    // where the piece now hangs.
    if (itemType == InventoryItemType::Ski && !moved.empty()) {
        if (const auto* alignment = moved.front()->GetInParents<AlignmentPoint>()) {
            alignment->Align(moved);
        }
    }
    for (const auto& object : moved) {
        // A moved piece no longer hangs below the hidden copy and would outlive it, so it needs an
        // entry of its own.
        _createdObjects.push_back(object);
        object->SetActive(true);
    }
}

const AttachmentPointTargetDefinition& AttachmentPointStrategy::MountsFor(InventoryItemType itemType) const {
    // Searched from the back, so that the last override of a type wins: of Goggles, Ski, Goggles,
    // the third entry serves the goggles.
    const auto last = std::find_if(_itemMountOverrides.rbegin(), _itemMountOverrides.rend(),
                                   [itemType](const auto& other) { return other->itemType == itemType; });
    return last == _itemMountOverrides.rend() ? *_itemMounts : *(*last)->itemMount;
}

void SkinnedMeshStrategy::PlaceObject(InventoryItemType itemType, const engine::Template& part) {
    Clear();
    const SceneObject* mount = MountOf(_mountPoints, itemType);
    _lastMeshPoint = mount ? mount->Get<ThumbnailMesh>() : nullptr;
    if (_lastMeshPoint) {
        _lastMeshPoint->SetData(part);
    }
}

void SkinnedMeshStrategy::Clear() {
    if (const auto last = std::exchange(_lastMeshPoint, nullptr)) {
        last->Clear();
    }
}

ObjectList SkinnedMeshStrategy::GetUsedObjects() const {
    return _lastMeshPoint ? ObjectList{_lastMeshPoint->Object()} : ObjectList();
}

TrailStrategy::TrailStrategy(const ThumbnailMountPoints& mountPoints)
    : _mount(MountOf(mountPoints, InventoryItemType::Trail)) {}

void TrailStrategy::PlaceObject(InventoryItemType /*itemType*/, const engine::Template& part) {
    Clear();
    if (const auto* helper = _mount ? _mount->Get<ThumbnailTrailHelper>() : nullptr) {
        _mount->SetActive(true);
        // The helper looks for effects below this mount, so the copy must be there before `Handle`
        // runs.
        Create(*_mount, part);
        helper->Handle();
    }
}

void TrailStrategy::Clear() {
    BaseThumbnailStrategy::Clear();
    if (_mount) {
        _mount->SetActive(false);
    }
}

void SimpleObjectStrategy::PlaceObject(InventoryItemType itemType, const engine::Template& part) {
    Clear();
    if (SceneObject* mount = MountOf(_mountPoints, itemType)) {
        Create(*mount, part);
    }
}

} // namespace vellora
