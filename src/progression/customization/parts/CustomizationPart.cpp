/*
 * Loads and releases a part's templates for each body type and turns loaded mesh templates into
 * tinted objects on a rig. Callers start the loading, ask again until `IsLoaded` holds, and then
 * create. The load flags and the list of created objects belong to the part, so they are shared by
 * every skier who wears it.
 */
#include "progression/customization/parts/CustomizationPart.h"

#include "engine/render/Renderable.h"
#include "framework/logging/Log.h"

namespace vellora {

bool CustomizationPart::IsLoaded(SkierBodyType skierType) const {
    for (int index = 0; index < TemplateReferenceCount(); ++index) {
        const TemplateReference& reference = GetTemplateReference(index, skierType);
        if (reference.IsSet() && !reference.Get()) {
            return false;
        }
    }
    return true;
}

void CustomizationPart::LoadAssets(SkierBodyType skierType) const {
    if (!NeedsLoading(skierType)) {
        return;
    }
    for (int index = 0; index < TemplateReferenceCount(); ++index) {
        const TemplateReference& reference = GetTemplateReference(index, skierType);
        // Caught for each reference, so that one failure does not keep the others from loading.
        // The flag below is set regardless, which makes later calls return early.
        try {
            reference.Load();
        } catch (const std::exception& error) {
            Korvel::Log::Error("Error while loading asset: {0}: {1}", reference.Address(), error.what());
        }
    }
    LoadStarted(skierType) = true;
}

bool CustomizationPart::LoadAssetsIfNeeded(SkierBodyType skierType) const {
    // Asked before the loading starts, so the call that starts it returns false even if the
    // templates were there at once.
    const bool loaded = IsLoaded(skierType);
    LoadAssets(skierType);
    return loaded;
}

void CustomizationPart::UnloadAssets(SkierBodyType skierType) const {
    if (IsLoaded(skierType)) {
        Release(skierType);
    }
}

void CustomizationPart::UnloadAll() const {
    // Asked first, because the body types may share references: releasing one then unloads the other too.
    const bool femaleLoaded = IsLoaded(SkierBodyType::Female);
    UnloadAssets(SkierBodyType::Male);
    // `UnloadAssets` would ask `IsLoaded` again. With shared references that is false by now, the
    // female flag would stay set, and a later `LoadAssets` would do nothing.
    if (femaleLoaded) {
        Release(SkierBodyType::Female);
    }
}

void CustomizationPart::Release(SkierBodyType skierType) const {
    LoadStarted(skierType) = false;
    for (int index = 0; index < TemplateReferenceCount(); ++index) {
        GetTemplateReference(index, skierType).Release();
    }
}

void MeshCustomizationPart::CreateAndAttachPart(const AttachmentContext& context, ObjectList& createdObjects) const {
    if (!IsLoaded(context.BodyType)) {
        return;
    }
    ObjectList created;
    for (int index = 0; index < TemplateReferenceCount(); ++index) {
        const TemplateReference& reference = GetTemplateReference(index, context.BodyType);
        // `IsLoaded` also accepts unset references, so these must be skipped before `Get` is
        // dereferenced.
        if (!reference.IsSet()) {
            continue;
        }
        engine::SceneObject& object = context.DefaultAttachment.Instantiate(reference.Address(), *reference.Get());
        created.emplace_back(object);
        // Bones are bound before anything moves to a mount: the search goes through the children
        // of `object`, and a mesh that had moved away would be missed.
        CustomizationUtils::AttachSkinnedMeshes(context.BoneTransforms, context.BoneNames, object);
        const auto* sources = object.Get<AttachmentPointSourceDefinition>();
        if (sources && context.AttachmentPointTargetDef) {
            const auto moved =
                CustomizationUtils::AttachToAttachmentPoints(*context.AttachmentPointTargetDef, *sources);
            // Moved objects are no longer below `object`, so they are listed on their own; tinting
            // would not reach them otherwise.
            created.insert(created.end(), moved.begin(), moved.end());
        }
    }
    createdObjects.insert(createdObjects.end(), created.begin(), created.end());
    mAllCreatedObjects.insert(mAllCreatedObjects.end(), created.begin(), created.end());
    ApplyColorVariant();
}

void MeshCustomizationPart::ApplyColorVariant() const {
    // Drops references that have become null, since the loop below dereferences each one.
    std::erase(mAllCreatedObjects, nullptr);
    if (!mCurrentColorVariant) {
        return;
    }
    for (const auto& object : mAllCreatedObjects) {
        for (auto* renderer : object->GetAllInChildren<engine::Renderable>()) {
            renderer->Properties.Merge(mCurrentColorVariant->PropertyBlock());
        }
    }
}

void MeshCustomizationPart::UpdateColors() {
    // Subscribes only when another variant was set; repeated calls with the same one just tint
    // again. The new connection takes the place of the former variant's.
    if (mCurrentColorVariant != ColorVariant) {
        mCurrentColorVariant = ColorVariant;
        variantChanged = ColorVariant
                             ? ColorVariant->OnValuesChanged.Subscribe(*this, &MeshCustomizationPart::ApplyColorVariant)
                             : Connection();
    }
    ApplyColorVariant();
}

} // namespace vellora
