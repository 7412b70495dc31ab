#pragma once

#include "progression/customization/parts/PartKinds.h"

namespace vellora {

namespace engine {
class Material;
} // namespace engine

/// What one of an assembler's slots shows.
struct InstantiatedPart {
    /// Null for an empty slot.
    std::shared_ptr<const CustomizationPart> Part;
    ObjectList InstantiatedObjects;

    /// Also unloads the part's templates.
    void DestroyInstantiatedParts();
    /// Leaves the slot empty when the part is not loaded for the context's body type.
    void InstantiateAndAttachParts(const CustomizationPart::AttachmentContext& context,
                                   std::shared_ptr<const CustomizationPart> newPart);
    void SetVisibility(bool visible) const;

    static void CopyMaterialProperties(engine::Material& materialToSet, const engine::Material& materialToCopy);
};

/// Builds a skier from a rig and eight parts. Anyone may write the slots and the body type: the figure follows over
/// the next frames, as the parts load.
class SkierAssembler : public engine::Component {
public:
    static constexpr int NPARTS = 8;

    /// An empty template leaves the skier without a figure.
    SkierAssembler(engine::Template male, engine::Template female)
        : maleRig(std::move(male)), femaleRig(std::move(female)) {}

    SkierBodyType SkierType = SkierBodyType::Male;
    /// The number on the suit's bib, 1 to 99; a blank bib at 0.
    int Bib = 0;
    /// Hides every part while a replacement for one is loading.
    bool onlyShowWhileAllPartsLoaded = true;

    std::shared_ptr<const GlovesCustomizationPart> Gloves;
    std::shared_ptr<const GogglesCustomizationPart> Goggles;
    std::shared_ptr<const HeadCustomizationPart> Head;
    std::shared_ptr<const HelmetCustomizationPart> Helmet;
    std::shared_ptr<const MedalCustomizationPart> Medal;
    std::shared_ptr<const SkiCustomizationPart> Ski;
    std::shared_ptr<const SuitCustomizationPart> Suit;
    std::shared_ptr<const TrailCustomizationPart> Trail;

    /// Raised in every frame in which a slot differed from what it shows.
    Event<> OnPartsChanged;
    /// No slot shows an outdated part any longer. Slots that were empty may still be loading.
    Event<> OnAllPartsLoaded;
    /// With null when the rig was destroyed.
    Event<engine::SceneObject*> CurrentRigChanged;

    /// The wanted part of a slot, in the order of the members above; null for any other index.
    std::shared_ptr<const CustomizationPart> GetPart(int index) const;
    /// Null while there is none.
    engine::SceneObject* CurrentRig() const { return mCurrentRig.Get(); }

    /// Moves the parts' renderers, and nothing of the rig, to that layer.
    void ApplyLayerToVisibleParts(int layer) const;

    /// Null when no slot shows a part of that kind.
    template <typename T>
    const InstantiatedPart* GetInstantiatedCustomization() const {
        const auto shows = [](const InstantiatedPart& slot) { return dynamic_cast<const T*>(slot.Part.get()); };
        const auto found = std::find_if(mInstantiatedParts.begin(), mInstantiatedParts.end(), shows);
        return found == mInstantiatedParts.end() ? nullptr : &*found;
    }

    /// Destroys the rig and all parts. They return when the body type changes or the component is enabled again.
    void DestroyAllPreviewObjects();

private:
    void OnEnable() override { Rebuild(); }
    void OnDisable() override { DestroyAllPreviewObjects(); }
    void OnFrame() override;
    /// Ahead of whatever animates the rig.
    int ExecutionOrder() const override { return -100; }

    void Rebuild();
    void CreateRig();
    void UpdateSlots();
    void SetAllPartsLoaded(bool allLoaded);
    void ShowBib();

    engine::Template maleRig;
    engine::Template femaleRig;

    SkierBodyType mCurrentSkierType = SkierBodyType::Male;
    engine::Ref<engine::SceneObject> mCurrentRig;
    ObjectList bones;
    std::vector<std::string> boneNames;
    engine::Ref<AttachmentPointTargetDefinition> attachmentPointDef;
    std::array<InstantiatedPart, NPARTS> mInstantiatedParts;
    bool areAllPartsLoaded = false;
    /// What the parts' renderers were last given; none before the first parts.
    std::optional<int> shownBib;
};

} // namespace vellora
