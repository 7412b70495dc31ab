#include "engine/render/meshes/SkinnedMeshRenderer.h"

#include "engine/scene/SceneObject.h"

#include <glm/matrix.hpp>

namespace vellora::engine {

void SkinnedMeshRenderer::RebindTo(SceneObject& skeleton) {
    for (Ref<SceneObject>& bone : Bones) {
        if (!bone) {
            continue;
        }
        if (SceneObject* match = skeleton.Name() == bone->Name() ? &skeleton : skeleton.Find(bone->Name())) {
            bone = match;
        }
    }
}

Bounds SkinnedMeshRenderer::GetBounds() const {
    Bounds bounds;
    for (const Ref<SceneObject>& bone : Bones) {
        if (const SceneObject* object = bone.Get()) {
            bounds.Include(object->GetTransform().Position());
        }
    }
    return IsSkinned() && !bounds.IsEmpty() ? bounds.Grown(BoundsMargin) : MeshRenderer::GetBounds();
}

void SkinnedMeshRenderer::Collect(const View& view, DrawList& draws) {
    if (!IsSkinned()) {
        MeshRenderer::Collect(view, draws);
        return;
    }
    const std::vector<Matrix4>& bindPoses = GetMesh()->Data().BindPoses;
    boneRows.clear();
    for (std::size_t index = 0; index < std::min(bindPoses.size(), MaxBones); ++index) {
        const SceneObject* bone = index < Bones.size() ? Bones[index].Get() : nullptr;
        const Matrix4 rows = glm::transpose(bone ? bone->GetTransform().LocalToWorld() * bindPoses[index]
                                                 : GetTransform().LocalToWorld());
        boneRows.insert(boneRows.end(), {rows[0], rows[1], rows[2]});
    }
    AddDraws(view, {.Options = {.Skinned = true}, .ObjectToWorld = GetTransform().LocalToWorld(), .Bones = boneRows},
             draws);
}

bool SkinnedMeshRenderer::IsSkinned() const {
    return GetMesh() && !GetMesh()->Data().Skin.empty() && !GetMesh()->Data().BindPoses.empty();
}

} // namespace vellora::engine
