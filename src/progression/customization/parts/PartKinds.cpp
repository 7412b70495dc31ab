/*
 * Answers which template stands at an index, which is how the shared code in `CustomizationPart`
 * loads, checks, creates and releases parts without knowing their fields. Trails also create their
 * own objects here, because they go straight onto mounts instead of being bound to bones.
 */
#include "progression/customization/parts/PartKinds.h"

namespace vellora {

const TemplateReference& SingleMeshPart::GetTemplateReference(int index, SkierBodyType skierType) const {
    if (index != 0) {
        throw std::invalid_argument("index must be 0");
    }
    return skierType == SkierBodyType::Female ? MeshFemale : MeshMale;
}

const TemplateReference& SkiCustomizationPart::GetTemplateReference(int index, SkierBodyType skierType) const {
    const SkiCustomizationSet& set = skierType == SkierBodyType::Female ? Female : Male;
    // The cases must cover every index below `TemplateReferenceCount`; the order is also the one
    // in which the objects are created.
    switch (index) {
        case 0: return set.Ski;
        case 1: return set.Sticks;
        case 2: return set.Bindings;
        default: throw std::invalid_argument("index must be 0-2");
    }
}

const TemplateReference& SuitCustomizationPart::GetTemplateReference(int index, SkierBodyType skierType) const {
    const SuitCustomizationSet& set = skierType == SkierBodyType::Female ? Female : Male;
    switch (index) {
        case 0: return set.Suit;
        case 1: return set.Boots;
        default: throw std::invalid_argument("index must be 0-1");
    }
}

const TemplateReference& TrailCustomizationPart::GetTemplateReference(int index, SkierBodyType) const {
    // A negative index becomes a huge unsigned number, so `at` throws for it too.
    return Attachments.at(static_cast<std::size_t>(index)).Template;
}

void TrailCustomizationPart::CreateAndAttachPart(const AttachmentContext& context, ObjectList& createdObjects) const {
    if (!IsLoaded(context.BodyType) || !context.AttachmentPointTargetDef) {
        return;
    }
    for (const auto& [reference, label] : Attachments) {
        // An element is skipped on its own when its mount is missing or its reference is unset,
        // which `IsLoaded` lets pass. Elements with the same label are all created on the same
        // mount.
        if (engine::SceneObject* mount = context.AttachmentPointTargetDef->Find(label); mount && reference.Get()) {
            createdObjects.emplace_back(mount->Instantiate(reference.Address(), *reference.Get()));
        }
    }
}

} // namespace vellora
