#pragma once

#include "engine/scene/SceneObject.h"

#include <span>

namespace vellora {

using ObjectList = std::vector<engine::Ref<engine::SceneObject>>;

/// Names a place on a rig. One without an id is unset and matches nothing.
struct AttachmentPointLabel {
    std::string Id;

    bool Matches(const AttachmentPointLabel& other) const { return !Id.empty() && Id == other.Id; }
};

/// An object of a part's template that belongs on the rig's mount of the same label.
struct AttachmentPointSource {
    AttachmentPointLabel Label;
    engine::Ref<engine::SceneObject> Transform;
};

struct AttachmentPointTarget {
    AttachmentPointLabel Label;
    engine::Ref<engine::SceneObject> Transform;
};

/// On the root of a part's template.
class AttachmentPointSourceDefinition : public engine::Component {
public:
    std::vector<AttachmentPointSource> Sources;
};

/// Inside a rig or a thumbnail stage.
class AttachmentPointTargetDefinition : public engine::Component {
public:
    /// The first mount of that label; null when there is none.
    engine::SceneObject* Find(const AttachmentPointLabel& label) const;

    std::vector<AttachmentPointTarget> Targets;
};

namespace CustomizationUtils {

/// Binds the skinned meshes on and below the object to the rig's bones of the same names. A bone that the rig lacks
/// is left empty.
void AttachSkinnedMeshes(std::span<const engine::Ref<engine::SceneObject>> boneTransforms,
                         std::span<const std::string> boneNames, engine::SceneObject& instantiatedObject);

/// Moves each source onto its mount, keeping its local pose, and gives the objects that moved.
ObjectList AttachToAttachmentPoints(const AttachmentPointTargetDefinition& targetDef,
                                    const AttachmentPointSourceDefinition& sourceDef);

} // namespace CustomizationUtils

} // namespace vellora
