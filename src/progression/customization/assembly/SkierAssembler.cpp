/*
 * Builds a skier's rig and keeps the objects attached to it in step with the parts that are
 * currently chosen. Every frame OnFrame rebuilds the rig if the body type has changed, and then
 * UpdateSlots compares each slot with its wanted part, starts loads and swaps what is ready. Bib
 * number and visibility are applied to the renderers afterwards, since a swap brings in new ones.
 * Other code changes the skier by writing the public slots and need not call anything here.
 */
#include "progression/customization/assembly/SkierAssembler.h"

#include "engine/render/Renderable.h"
#include "engine/scene/World.h"

namespace vellora {
namespace {

using engine::SceneObject;

/// The object and its active descendants, depth first.
void CollectActive(SceneObject& object, ObjectList& objects) {
    objects.emplace_back(object);
    for (const auto& child : object.Children()) {
        if (child->IsActive()) {
            CollectActive(*child, objects);
        }
    }
}

// Inactive children are included, so that they already have the right state when they are switched
// on. Objects that no longer exist are skipped.
std::vector<engine::Renderable*> RenderersOf(const InstantiatedPart& slot) {
    std::vector<engine::Renderable*> renderers;
    for (const auto& object : slot.InstantiatedObjects) {
        if (object) {
            const auto own = object->GetAllInChildren<engine::Renderable>(engine::Search::IncludeInactive);
            renderers.insert(renderers.end(), own.begin(), own.end());
        }
    }
    return renderers;
}

/// Effects that a render pass of their own draws stay on its layer.
bool KeepsItsLayer(const SceneObject& object) {
    const engine::LayerNames& layers = object.GetWorld().Layers();
    return object.Layer() == layers.Find("Downsample") || object.Layer() == layers.Find("Track Aligned Objects");
}

} // namespace

void InstantiatedPart::DestroyInstantiatedParts() {
    if (!Part) {
        return;
    }
    Part->UnloadAll();
    // The list is emptied before anything is destroyed. An object may already be gone, for
    // instance with the rig, which DestroyAllPreviewObjects removes first.
    for (const auto& object : std::exchange(InstantiatedObjects, {})) {
        if (object) {
            object->DestroyNow();
        }
    }
    Part = nullptr;
}

// The new part must not be null. The old one goes in any case; if the new one is not loaded for
// this body, the slot stays empty with a null Part, and UpdateSlots will try again.
void InstantiatedPart::InstantiateAndAttachParts(const CustomizationPart::AttachmentContext& context,
                                                 std::shared_ptr<const CustomizationPart> newPart) {
    DestroyInstantiatedParts();
    if (!newPart->IsLoaded(context.BodyType)) {
        return;
    }
    newPart->CreateAndAttachPart(context, InstantiatedObjects);
    ObjectList objects;
    for (const auto& object : InstantiatedObjects) {
        CollectActive(*object, objects);
    }
    for (const auto& object : objects) {
        if (!KeepsItsLayer(*object)) {
            object->SetLayer(context.Layer);
        }
    }
    // Set last, as it marks the slot as filled for UpdateSlots and DestroyInstantiatedParts.
    Part = std::move(newPart);
}

void InstantiatedPart::SetVisibility(bool visible) const {
    for (engine::Renderable* renderer : RenderersOf(*this)) {
        renderer->SetEnabled(visible);
    }
}

void InstantiatedPart::CopyMaterialProperties(engine::Material& materialToSet, const engine::Material& materialToCopy) {
    materialToSet.Merge(materialToCopy);
}

// The index is also the slot's place in mInstantiatedParts, so NPARTS and this list must grow
// together. Null means that the slot is to be empty.
std::shared_ptr<const CustomizationPart> SkierAssembler::GetPart(int index) const {
    switch (index) {
        case 0: return Gloves;
        case 1: return Goggles;
        case 2: return Head;
        case 3: return Helmet;
        case 4: return Medal;
        case 5: return Ski;
        case 6: return Suit;
        case 7: return Trail;
        default: return nullptr;
    }
}

void SkierAssembler::ApplyLayerToVisibleParts(int layer) const {
    for (const InstantiatedPart& slot : mInstantiatedParts) {
        for (const engine::Renderable* renderer : RenderersOf(slot)) {
            renderer->Object().SetLayer(layer);
        }
    }
}

// Leaves every slot with a null Part, so that UpdateSlots attaches the parts afresh to the next
// rig's bones.
void SkierAssembler::DestroyAllPreviewObjects() {
    if (mCurrentRig) {
        std::exchange(mCurrentRig, nullptr)->DestroyNow();
        CurrentRigChanged.Raise(nullptr);
    }
    bones.clear();
    boneNames.clear();
    for (InstantiatedPart& slot : mInstantiatedParts) {
        slot.DestroyInstantiatedParts();
    }
}

void SkierAssembler::OnFrame() {
    if (SkierType != mCurrentSkierType) {
        Rebuild();
    }
    if (mCurrentRig) {
        UpdateSlots();
    }
}

void SkierAssembler::Rebuild() {
    // Set first, because CreateRig picks the template by it.
    mCurrentSkierType = SkierType;
    DestroyAllPreviewObjects();
    CreateRig();
}

void SkierAssembler::CreateRig() {
    const engine::Template& rig = mCurrentSkierType == SkierBodyType::Female ? femaleRig : maleRig;
    // Without a template there is no rig, and OnFrame then leaves the slots alone.
    if (!rig) {
        return;
    }
    mCurrentRig = Object().Instantiate("Rig", rig);
    // Listeners receive the rig while the bone lists and the slots are still empty.
    CurrentRigChanged.Raise(mCurrentRig.Get());
    CollectActive(*mCurrentRig, bones);
    // The two lists run in parallel: boneNames[i] is the name of bones[i].
    for (const auto& bone : bones) {
        boneNames.push_back(bone->Name());
    }
    attachmentPointDef = mCurrentRig->GetInChildren<AttachmentPointTargetDefinition>();
}

void SkierAssembler::UpdateSlots() {
    const CustomizationPart::AttachmentContext context{
        bones, boneNames, Object(), attachmentPointDef.Get(), mCurrentSkierType, Object().Layer()};
    bool allLoaded = true;
    bool changed = false;
    for (int index = 0; index < NPARTS; ++index) {
        InstantiatedPart& slot = mInstantiatedParts[index];
        const auto wanted = GetPart(index);
        // Parts are compared by pointer, so a change inside a part that is already shown goes
        // unnoticed.
        if (slot.Part == wanted) {
            continue;
        }
        changed = true;
        if (!wanted) {
            slot.DestroyInstantiatedParts();
        } else if (wanted->LoadAssetsIfNeeded(mCurrentSkierType)) {
            slot.InstantiateAndAttachParts(context, wanted);
        } else if (slot.Part) {
            allLoaded = false;
        }
    }
    if (changed) {
        // New renderers have no bib number yet; an empty shownBib equals no number, so ShowBib
        // writes it again even if Bib is the same.
        shownBib.reset();
        OnPartsChanged.Raise();
    }
    ShowBib();
    SetAllPartsLoaded(allLoaded);
}

void SkierAssembler::ShowBib() {
    static constexpr engine::PropertyId BibId = "_Bib";
    if (shownBib == Bib) {
        return;
    }
    shownBib = Bib;
    // The number goes to the renderers of every slot, whichever part displays it.
    for (const InstantiatedPart& slot : mInstantiatedParts) {
        for (engine::Renderable* renderer : RenderersOf(slot)) {
            renderer->Properties.SetFloat(BibId, static_cast<float>(Bib));
        }
    }
}

void SkierAssembler::SetAllPartsLoaded(bool allLoaded) {
    // Goes on only when the state flips, so the event is raised once per completed change and not
    // each frame.
    if (std::exchange(areAllPartsLoaded, allLoaded) == allLoaded) {
        return;
    }
    if (onlyShowWhileAllPartsLoaded) {
        for (const InstantiatedPart& slot : mInstantiatedParts) {
            slot.SetVisibility(allLoaded);
        }
    }
    // After the visibility, so that listeners find the parts already showing.
    if (allLoaded) {
        OnAllPartsLoaded.Raise();
    }
}

} // namespace vellora
