/*
 * Joins newly created parts to a rig in two independent ways: the bones of skinned meshes are
 * exchanged for the rig's by name, and other objects are moved onto mounts by label. What finds no
 * match is no error.
 */
#include "progression/customization/parts/AttachmentPoints.h"

#include "engine/render/meshes/SkinnedMeshRenderer.h"

namespace vellora {

using engine::Ref;
using engine::SceneObject;

SceneObject* AttachmentPointTargetDefinition::Find(const AttachmentPointLabel& label) const {
    for (const AttachmentPointTarget& target : Targets) {
        if (target.Transform && target.Label.Matches(label)) {
            return target.Transform.Get();
        }
    }
    return nullptr;
}

void CustomizationUtils::AttachSkinnedMeshes(std::span<const Ref<SceneObject>> boneTransforms,
                                             std::span<const std::string> boneNames, SceneObject& instantiatedObject) {
    // A position found among the names is used as the index into the transforms below, so lists of
    // unequal length could lead past the end.
    if (boneTransforms.size() != boneNames.size()) {
        throw std::invalid_argument("Every bone needs one name.");
    }
    for (auto* renderer : instantiatedObject.GetAllInChildren<engine::SkinnedMeshRenderer>()) {
        // Each bone is a reference into the renderer's own list, so assigning rebinds the mesh in
        // place. With the names "hip" and "knee", a bone called "knee" is found at offset 1 and
        // becomes `boneTransforms[1]`. Of duplicate names the first wins.
        for (Ref<SceneObject>& bone : renderer->Bones) {
            const auto name = bone ? std::find(boneNames.begin(), boneNames.end(), bone->Name()) : boneNames.end();
            bone = name == boneNames.end() ? nullptr : boneTransforms[name - boneNames.begin()];
        }
    }
}

ObjectList CustomizationUtils::AttachToAttachmentPoints(const AttachmentPointTargetDefinition& targetDef,
                                                        const AttachmentPointSourceDefinition& sourceDef) {
    ObjectList moved;
    for (const AttachmentPointSource& source : sourceDef.Sources) {
        // A source without a mount stays below its part's object and is not reported as moved.
        if (SceneObject* mount = targetDef.Find(source.Label); mount && source.Transform) {
            source.Transform->SetParent(*mount);
            moved.push_back(source.Transform);
        }
    }
    return moved;
}

} // namespace vellora
