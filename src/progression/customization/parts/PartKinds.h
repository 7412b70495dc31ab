/*
 * Defines the kinds of item by pairing an item type with the templates it consists of. The worn
 * kinds only hold references and hand them out by index; the base classes do the loading, and for
 * all but trails the creating and tinting. Most differ in how many templates they have: one for
 * each body type, a fixed set for each, or a free list for trails.
 */
#pragma once

#include "progression/customization/parts/CustomizationPart.h"

namespace vellora {

/// A part with one template for each body type.
class SingleMeshPart : public MeshCustomizationPart {
public:
    // Must agree with `GetTemplateReference`: the base class asks for every index below this
    // count, and one too many would throw in the middle of loading.
    int TemplateReferenceCount() const override { return 1; }
    const TemplateReference& GetTemplateReference(int index, SkierBodyType skierType) const override;

    // Either may be unset. The part then counts as loaded for that body type and creates nothing.
    TemplateReference MeshMale;
    TemplateReference MeshFemale;
};

class GlovesCustomizationPart final : public SingleMeshPart {
public:
    InventoryItemType ItemType() const override { return InventoryItemType::Gloves; }
};

// `Icon` is not among the template references, so loading and unloading the part leaves it alone.
class GogglesCustomizationPart final : public SingleMeshPart {
public:
    InventoryItemType ItemType() const override { return InventoryItemType::Goggles; }

    /// Set only where it stands in for a rendered thumbnail.
    TextureReference Icon;
};

class HeadCustomizationPart final : public SingleMeshPart {
public:
    InventoryItemType ItemType() const override { return InventoryItemType::Head; }
};

class HelmetCustomizationPart final : public SingleMeshPart {
public:
    InventoryItemType ItemType() const override { return InventoryItemType::Helmet; }

    /// Set only where it stands in for a rendered thumbnail.
    TextureReference Icon;
};

class MedalCustomizationPart final : public SingleMeshPart {
public:
    InventoryItemType ItemType() const override { return InventoryItemType::Medal; }
};

// What is put on together for one body type. Each field becomes an object of its own, and an unset
// one is left out.
struct SkiCustomizationSet {
    TemplateReference Ski;
    TemplateReference Sticks;
    TemplateReference Bindings;
};

class SkiCustomizationPart final : public MeshCustomizationPart {
public:
    InventoryItemType ItemType() const override { return InventoryItemType::Ski; }
    // A further field in the set needs a higher count here and a case of its own in
    // `GetTemplateReference`.
    int TemplateReferenceCount() const override { return 3; }
    const TemplateReference& GetTemplateReference(int index, SkierBodyType skierType) const override;

    SkiCustomizationSet Male;
    SkiCustomizationSet Female;
};

// The boots come with the suit: the assembler has no slot for them, so they change whenever the
// suit does.
struct SuitCustomizationSet {
    TemplateReference Suit;
    TemplateReference Boots;
};

class SuitCustomizationPart final : public MeshCustomizationPart {
public:
    InventoryItemType ItemType() const override { return InventoryItemType::Suit; }
    int TemplateReferenceCount() const override { return 2; }
    const TemplateReference& GetTemplateReference(int index, SkierBodyType skierType) const override;

    SuitCustomizationSet Male;
    SuitCustomizationSet Female;
};

// `CreateAndAttachPart` unpacks the fields by position, so their order matters.
struct TrailCustomizationPartElement {
    TemplateReference Template;
    AttachmentPointLabel AttachmentPoint;
};

/// Effects that are created on the rig's mounts, the same for both body types, and not tinted.
class TrailCustomizationPart final : public CustomizationPart {
public:
    InventoryItemType ItemType() const override { return InventoryItemType::Trail; }
    // Follows the list, so a trail without attachments has nothing to load, counts as loaded and
    // creates nothing.
    int TemplateReferenceCount() const override { return static_cast<int>(Attachments.size()); }
    // Gives the same reference for both body types, so loading or releasing one does it for the
    // other as well.
    const TemplateReference& GetTemplateReference(int index, SkierBodyType skierType) const override;
    void CreateAndAttachPart(const AttachmentContext& context, ObjectList& createdObjects) const override;

    std::vector<TrailCustomizationPartElement> Attachments;
};

/// A profile picture.
class IconCustomizationPart final : public ItemDefinition {
public:
    InventoryItemType ItemType() const override { return InventoryItemType::Icon; }

    // This item is no `CustomizationPart`, so none of the template loading applies to it; the
    // picture is loaded through this reference.
    TextureReference Icon;
};

} // namespace vellora
