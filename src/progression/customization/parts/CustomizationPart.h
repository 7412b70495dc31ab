#pragma once

#include "engine/assets/AssetReference.h"
#include "ghost/SkierBodyType.h"
#include "progression/customization/parts/AttachmentPoints.h"
#include "progression/customization/parts/ColorVariant.h"
#include "progression/inventory/ItemDefinition.h"

namespace vellora {

using TemplateReference = engine::AssetReference<engine::Template>;
using TextureReference = engine::AssetReference<engine::Texture>;

/// An item that is worn. It loads its object templates on demand, for each body type apart, and puts them on a rig.
/// Every skier who wears the item shares this one object.
class CustomizationPart : public ItemDefinition {
public:
    struct AttachmentContext {
        /// The rig's objects and, in the same order, their names.
        std::span<const engine::Ref<engine::SceneObject>> BoneTransforms;
        std::span<const std::string> BoneNames;
        /// New objects become its children.
        engine::SceneObject& DefaultAttachment;
        /// Null for a rig without mounts.
        const AttachmentPointTargetDefinition* AttachmentPointTargetDef = nullptr;
        SkierBodyType BodyType = SkierBodyType::Male;
        int Layer = 0;
    };

    virtual int TemplateReferenceCount() const = 0;
    /// Throws for an index outside the count.
    virtual const TemplateReference& GetTemplateReference(int index, SkierBodyType skierType) const = 0;

    /// Adds what it creates or moves to `createdObjects`. Does nothing unless the body type's templates are loaded.
    virtual void CreateAndAttachPart(const AttachmentContext& context, ObjectList& createdObjects) const = 0;

    /// Unset references count as loaded.
    bool IsLoaded(SkierBodyType skierType) const;
    bool NeedsLoading(SkierBodyType skierType) const { return !IsLoaded(skierType) && !LoadStarted(skierType); }

    /// A load that fails is not repeated.
    void LoadAssets(SkierBodyType skierType) const;
    /// Whether the part is loaded; when it is not, its loading is started.
    bool LoadAssetsIfNeeded(SkierBodyType skierType) const;

    /// These leave a body type alone while it is still loading.
    void UnloadAssets(SkierBodyType skierType) const;
    void UnloadAll() const;

private:
    bool& LoadStarted(SkierBodyType skierType) const { return loadStarted[skierType == SkierBodyType::Female]; }
    void Release(SkierBodyType skierType) const;

    mutable std::array<bool, 2> loadStarted{};
};

/// A part made of meshes, which are bound to the rig's bones or mounted on them, and tinted.
class MeshCustomizationPart : public CustomizationPart {
public:
    void CreateAndAttachPart(const AttachmentContext& context, ObjectList& createdObjects) const override;
    void OnValidate() override { UpdateColors(); }

    /// Tints what the part has created, on every skier.
    void ApplyColorVariant() const;
    /// Follows the changes of `ColorVariant` from now on, and tints.
    void UpdateColors();

    /// Null leaves the materials' own colours. It takes effect at `UpdateColors`.
    std::shared_ptr<vellora::ColorVariant> ColorVariant;

private:
    std::shared_ptr<vellora::ColorVariant> mCurrentColorVariant;
    Connection variantChanged;
    mutable ObjectList mAllCreatedObjects;
};

} // namespace vellora
