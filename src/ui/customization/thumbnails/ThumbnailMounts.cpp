/*
 * Prepares models on the thumbnail stage: one component shows a skinned mesh through a plain
 * renderer, one fits a mount to the picture and one levels the tops of items. The last two measure
 * what is already placed, so they must run after the meshes are set.
 */
#include "ui/customization/thumbnails/ThumbnailMounts.h"

#include "engine/render/meshes/SkinnedMeshRenderer.h"

namespace vellora {

ThumbnailMesh::ThumbnailMesh(engine::MeshRenderer& display) : meshRenderer(display) {}

void ThumbnailMesh::SetData(const engine::Template& part) {
    _instantiatedObject = Object().Instantiate("Source", part);
    // The copy serves only as the source of mesh and material and must not be drawn itself, which
    // is why the search below has to include inactive objects.
    _instantiatedObject->SetActive(false);
    using Skinned = engine::SkinnedMeshRenderer;
    if (const auto* skinned = _instantiatedObject->GetInChildren<Skinned>(engine::Search::IncludeInactive)) {
        meshRenderer->SetMesh(skinned->GetMesh());
        meshRenderer->SetMaterial(skinned->GetMaterial());
    }
}

void ThumbnailMesh::Clear() {
    meshRenderer->SetMesh(nullptr);
    meshRenderer->Materials.clear();
    meshRenderer->Properties.Clear();
    if (_instantiatedObject) {
        _instantiatedObject->DestroyNow();
    }
}

void ThumbnailFit::Fit() const {
    // Measured in the parent's space, where the picture's limits are fixed, and from the vertices,
    // as a turned bounding box would come out too large.
    const engine::Matrix4 worldToPicture = Object().Parent()->GetTransform().WorldToLocal();
    engine::Bounds shown;
    for (const auto* renderer : Object().GetAllInChildren<engine::MeshRenderer>()) {
        if (renderer->GetMesh()) {
            const engine::Matrix4 toPicture = worldToPicture * renderer->GetTransform().LocalToWorld();
            for (const engine::Vector3 vertex : renderer->GetMesh()->Data().Positions) {
                shown.Include(engine::Vector3(toPicture * engine::Vector4(vertex, 1.0f)));
            }
        }
    }
    if (const float side = shown.IsEmpty() ? 0.0f : std::max(shown.Size().x, shown.Size().y); side > 0.0f) {
        engine::Transform& mount = GetTransform();
        // With a share of 0.9, an item 2 wide and 1 high centred on x = 0.5 gives a factor of
        // 0.45. A mount at 0 moves to x = -0.225 and its scale shrinks to 0.45, so the item is
        // centred and 0.9 wide. Depth does not count towards the side.
        mount.SetLocalPosition((mount.LocalPosition() - shown.Center()) * (share / side));
        mount.SetLocalScale(mount.LocalScale() * (share / side));
    }
}

void AlignmentPoint::Align(const ObjectList& objects) const {
    engine::Bounds all;
    for (const auto& object : objects) {
        if (const auto* renderer = object->Get<engine::MeshRenderer>(); renderer && renderer->GetMesh()) {
            all.Include(renderer->GetBounds());
        }
    }
    if (!all.IsEmpty()) {
        engine::Transform& offset = offsetTransform->GetTransform();
        // With the reference at a height of 2 and the highest top at 1.5, the offset rises by 0.5;
        // a higher top gives a negative rise and lowers it.
        const float rise = referenceTransform->GetTransform().Position().y - all.Max.y;
        offset.SetPosition(offset.Position() + engine::Axis::Up * rise);
    }
}

} // namespace vellora
