#pragma once

#include "ui/customization/thumbnails/ThumbnailMounts.h"

namespace vellora {

using ThumbnailMountPoints = std::vector<ThumbnailTransformAssignment>;

/// One way of putting an item in front of the thumbnail camera.
class IThumbnailStrategy {
public:
    virtual ~IThumbnailStrategy() = default;

    /// Replaces what it showed before. The stage stays empty for an item that it has no place for.
    virtual void PlaceObject(InventoryItemType itemType, const engine::Template& part) = 0;
    virtual void Clear() = 0;
    /// What is to be tinted.
    virtual ObjectList GetUsedObjects() const = 0;
};

class BaseThumbnailStrategy : public IThumbnailStrategy {
public:
    void Clear() override;
    ObjectList GetUsedObjects() const override { return _createdObjects; }

    /// Shows the object and all below it to the thumbnail camera alone.
    static void SetLayer(engine::SceneObject& object);

protected:
    /// A copy of the part that lasts until `Clear`.
    engine::SceneObject& Create(engine::SceneObject& parent, const engine::Template& part);

    ObjectList _createdObjects;
};

/// Moves the part's labelled pieces onto mounts, as a rig wears them.
class AttachmentPointStrategy final : public BaseThumbnailStrategy {
public:
    AttachmentPointStrategy(AttachmentPointTargetDefinition& itemMounts,
                            const std::vector<AttachmentPointOverride*>& overrides);

    void PlaceObject(InventoryItemType itemType, const engine::Template& part) override;

private:
    const AttachmentPointTargetDefinition& MountsFor(InventoryItemType itemType) const;

    engine::Ref<AttachmentPointTargetDefinition> _itemMounts;
    std::vector<engine::Ref<AttachmentPointOverride>> _itemMountOverrides;
};

/// Hands the part to the `ThumbnailMesh` on its type's mount.
class SkinnedMeshStrategy final : public BaseThumbnailStrategy {
public:
    explicit SkinnedMeshStrategy(ThumbnailMountPoints mountPoints) : _mountPoints(std::move(mountPoints)) {}

    void PlaceObject(InventoryItemType itemType, const engine::Template& part) override;
    void Clear() override;
    ObjectList GetUsedObjects() const override;

private:
    ThumbnailMountPoints _mountPoints;
    engine::Ref<ThumbnailMesh> _lastMeshPoint;
};

/// Has the `ThumbnailTrailHelper` on the trail mount play the effect. The mount, which may carry snow for it to lie on,
/// is active only meanwhile.
class TrailStrategy final : public BaseThumbnailStrategy {
public:
    explicit TrailStrategy(const ThumbnailMountPoints& mountPoints);

    void PlaceObject(InventoryItemType itemType, const engine::Template& part) override;
    void Clear() override;

private:
    engine::Ref<engine::SceneObject> _mount;
};

/// Puts the whole part below its type's mount.
class SimpleObjectStrategy final : public BaseThumbnailStrategy {
public:
    explicit SimpleObjectStrategy(ThumbnailMountPoints mountPoints) : _mountPoints(std::move(mountPoints)) {}

    void PlaceObject(InventoryItemType itemType, const engine::Template& part) override;

private:
    ThumbnailMountPoints _mountPoints;
};

} // namespace vellora
