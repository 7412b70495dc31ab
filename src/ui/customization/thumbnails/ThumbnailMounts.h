#pragma once

#include "ghost/InventoryItemType.h"
#include "progression/customization/parts/AttachmentPoints.h"

namespace vellora {

namespace engine {
class MeshRenderer;
} // namespace engine

/// Where on the thumbnail stage the items of a type are put.
struct ThumbnailTransformAssignment {
    InventoryItemType ItemType = InventoryItemType::SkiPass;
    engine::Ref<engine::SceneObject> Transform;
};

/// Gives one type of item other mounts than the stage's own.
class AttachmentPointOverride final : public engine::Component {
public:
    AttachmentPointOverride(InventoryItemType type, AttachmentPointTargetDefinition& mount)
        : itemType(type), itemMount(mount) {}

    InventoryItemType itemType;
    engine::Ref<AttachmentPointTargetDefinition> itemMount;
};

/// Shows a template's first skinned mesh without a skeleton, in the pose in which it was modelled.
class ThumbnailMesh final : public engine::Component {
public:
    explicit ThumbnailMesh(engine::MeshRenderer& display);

    void SetData(const engine::Template& part);
    /// Also drops the tint, which the next item may not replace.
    void Clear();

private:
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::SceneObject> _instantiatedObject;
};

/// For a mount whose items differ much in size: moves and scales it so that each one fills the picture, which runs from
/// -0.5 to 0.5 in its parent's space.
class ThumbnailFit final : public engine::Component {
public:
    /// `share` is how much of the picture's side an item takes.
    explicit ThumbnailFit(float share) : share(share) {}

    /// To the meshes on and below its object; nothing changes without any.
    void Fit() const;

private:
    float share;
};

/// Brings items of different lengths to one height.
class AlignmentPoint final : public engine::Component {
public:
    AlignmentPoint(engine::SceneObject& reference, engine::SceneObject& offset)
        : referenceTransform(reference), offsetTransform(offset) {}

    /// Raises or lowers the offset object, which carries `objects`, until their top is level with the reference.
    /// Nothing moves when none of them has a mesh.
    void Align(const ObjectList& objects) const;

private:
    engine::Ref<engine::SceneObject> referenceTransform;
    engine::Ref<engine::SceneObject> offsetTransform;
};

} // namespace vellora
