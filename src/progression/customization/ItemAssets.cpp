/*
 * Turns item records into definitions that can be loaded by id, and works out the addresses of the
 * art that they refer to. RegisterItems stores one factory per record; running it has a
 * DefinitionMaker pick the kind of part from the record's type, fill in its art references and
 * then copy the shop data. HasArtFor builds its addresses with the same ItemAddress functions, so
 * a change to the naming scheme reaches both sides. A name that a record leaves blank becomes a
 * reference with an empty address.
 */
#include "progression/customization/ItemAssets.h"

#include "engine/render/gpu/Texture.h"
#include "progression/customization/parts/Matcaps.h"
#include "progression/customization/parts/PartKinds.h"
#include "progression/customization/poses/TauntCustomization.h"

namespace vellora {
namespace {

// Builds one definition from one record. It holds both by reference, so it must not outlive the
// call that creates it.
class DefinitionMaker {
public:
    DefinitionMaker(engine::Assets& catalogue, const ItemRecord& record) : assets(catalogue), item(record) {}

    std::shared_ptr<ItemDefinition> Make() const {
        std::shared_ptr<ItemDefinition> definition = MakeKind();
        definition->GUID = item.Id;
        definition->displayName = engine::LocalizedString(item.NameKey);
        definition->Rarity = item.Rarity;
        definition->Price = item.Price;
        definition->VariantOf = item.VariantOf;
        definition->FreeForAll = item.FreeForAll;
        // Runs last, when the kind's own fields and the shared ones above are filled in.
        definition->OnValidate();
        return definition;
    }

private:
    // Only goggles, helmets, taunts and icons take the record's picture; for the other kinds the
    // icon name goes unused. A type outside the list throws when the definition is made, not when
    // the item is registered.
    std::shared_ptr<ItemDefinition> MakeKind() const {
        switch (item.Type) {
            case InventoryItemType::Gloves: return Single<GlovesCustomizationPart>();
            case InventoryItemType::Goggles: return WithIcon(Single<GogglesCustomizationPart>());
            case InventoryItemType::Head: return Single<HeadCustomizationPart>();
            case InventoryItemType::Helmet: return WithIcon(Single<HelmetCustomizationPart>());
            case InventoryItemType::Medal: return Single<MedalCustomizationPart>();
            case InventoryItemType::Ski: return Skis();
            case InventoryItemType::Suit: return Suit();
            case InventoryItemType::Trail: return Trail();
            case InventoryItemType::Taunt: return WithIcon(Taunt());
            case InventoryItemType::Icon: return WithIcon(std::make_shared<IconCustomizationPart>());
            default: throw std::invalid_argument("The item " + item.Id + " is no piece of an outfit.");
        }
    }

    // The index is the model's place in the record's list for that body. A list that is too short
    // gives an empty address instead of an error, so a suit that names one model gets an empty
    // second reference.
    TemplateReference Model(std::size_t index, SkierBodyType bodyType) const {
        const auto& models = bodyType == SkierBodyType::Female ? item.FemaleModels : item.Models;
        return {assets, index < models.size() ? ItemAddress::Model(models[index], bodyType) : ""};
    }

    AnimationClipReference Clip(const std::string& name) const {
        return {assets, name.empty() ? "" : ItemAddress::Clip(name)};
    }

    template <typename Kind>
    std::shared_ptr<Kind> WithIcon(std::shared_ptr<Kind> definition) const {
        definition->Icon = {assets, item.Icon.empty() ? "" : ItemAddress::Picture(item.Icon)};
        return definition;
    }

    // Without colours the part has no variant at all, and the record's matcaps are then ignored.
    template <typename Kind>
    std::shared_ptr<Kind> Tinted() const {
        auto part = std::make_shared<Kind>();
        part->ColorVariant = item.Colors.empty() ? nullptr : Variant();
        return part;
    }

    // The record needs at least as many colours as the variant has accents, or at() throws;
    // further colours are ignored.
    std::shared_ptr<ColorVariant> Variant() const {
        auto variant = std::make_shared<ColorVariant>();
        for (std::size_t index = 0; index < variant->Accents.size(); ++index) {
            ColorVariant::Accent& accent = variant->Accents[index];
            accent.Tint = item.Colors.at(index);
            // Matcaps are optional for each accent. The list may be shorter than the colours, and
            // an empty name skips one place: with "", "gold" the first accent keeps its default
            // matcap and strength, and the second gets a painted one at full strength.
            if (index < item.Matcaps.size() && !item.Matcaps[index].empty()) {
                accent.Matcap = std::make_shared<engine::Texture>(PaintMatcap(item.Matcaps[index]));
                accent.MatcapStrength = 1.0f;
            }
        }
        return variant;
    }

    // For kinds with one mesh per body: the first model of each list.
    template <typename Kind>
    std::shared_ptr<Kind> Single() const {
        auto part = Tinted<Kind>();
        part->MeshMale = Model(0, SkierBodyType::Male);
        part->MeshFemale = Model(0, SkierBodyType::Female);
        return part;
    }

    // The first three models of each list fill the set in the order of its members, so the order
    // in the content file matters.
    std::shared_ptr<ItemDefinition> Skis() const {
        const auto set = [this](SkierBodyType body) {
            return SkiCustomizationSet{Model(0, body), Model(1, body), Model(2, body)};
        };
        auto part = Tinted<SkiCustomizationPart>();
        part->Male = set(SkierBodyType::Male);
        part->Female = set(SkierBodyType::Female);
        return part;
    }

    std::shared_ptr<ItemDefinition> Suit() const {
        auto part = Tinted<SuitCustomizationPart>();
        part->Male = {Model(0, SkierBodyType::Male), Model(1, SkierBodyType::Male)};
        part->Female = {Model(0, SkierBodyType::Female), Model(1, SkierBodyType::Female)};
        return part;
    }

    // One template per attachment point, paired with the point's name. A trail takes neither
    // models nor colours from its record.
    std::shared_ptr<ItemDefinition> Trail() const {
        auto part = std::make_shared<TrailCustomizationPart>();
        for (const std::string& point : item.Attachments) {
            part->Attachments.push_back({{assets, ItemAddress::Trail(item.Id, point)}, {point}});
        }
        return part;
    }

    // The record names one intro and one loop, which go into the male clips; CompleteClips must
    // follow, since it works from them.
    std::shared_ptr<TauntCustomization> Taunt() const {
        auto taunt = std::make_shared<TauntCustomization>();
        taunt->MaleIntro = Clip(item.Intro);
        taunt->MaleLoop = Clip(item.Loop);
        taunt->CompleteClips();
        return taunt;
    }

    engine::Assets& assets;
    const ItemRecord& item;
};

} // namespace

void RegisterItems(engine::Assets& assets, const std::vector<ItemRecord>& items, const engine::Assets::Labels& labels) {
    for (const ItemRecord& item : items) {
        // The factory keeps its own copy of the record, because the vector may be gone when it
        // runs. The assets are held by reference.
        assets.Register<ItemDefinition>(
            item.Id, [&assets, item] { return DefinitionMaker(assets, item).Make(); }, labels);
    }
}

// Gathers the template addresses first, then checks them together with the clips and the picture.
// It has to cover the same names that DefinitionMaker turns into references. Matcaps are left out,
// as they are painted and not loaded.
bool HasArtFor(const engine::Assets& assets, const ItemRecord& item) {
    std::vector<std::string> templates;
    for (const std::string& model : item.Models) {
        templates.push_back(ItemAddress::Model(model, SkierBodyType::Male));
    }
    for (const std::string& model : item.FemaleModels) {
        templates.push_back(ItemAddress::Model(model, SkierBodyType::Female));
    }
    for (const std::string& point : item.Attachments) {
        templates.push_back(ItemAddress::Trail(item.Id, point));
    }
    const auto hasTemplate = [&assets](const std::string& address) {
        return assets.Contains<engine::Template>(address);
    };
    const auto hasClip = [&assets](const std::string& clip) {
        return clip.empty() || assets.Contains<engine::AnimationClip>(ItemAddress::Clip(clip));
    };
    // Blank clips and a blank icon count as present, and all_of is true for an empty list, so an
    // item that names no art passes.
    return std::all_of(templates.begin(), templates.end(), hasTemplate) && hasClip(item.Intro) && hasClip(item.Loop) &&
           (item.Icon.empty() || assets.Contains<engine::Texture>(ItemAddress::Picture(item.Icon)));
}

// The body is part of the address, so one model name can stand for two templates: "Cap" is
// Skier/Male/Cap or Skier/Female/Cap.
std::string ItemAddress::Model(const std::string& model, SkierBodyType bodyType) {
    return (bodyType == SkierBodyType::Female ? "Skier/Female/" : "Skier/Male/") + model;
}

std::string ItemAddress::Trail(const std::string& itemId, const std::string& attachmentPoint) {
    return "Skier/Trails/" + itemId + "/" + attachmentPoint;
}

std::string ItemAddress::Picture(const std::string& picture) {
    return "Skier/Pictures/" + picture;
}

std::string ItemAddress::Clip(const std::string& clip) {
    return "Skier/Clips/" + clip;
}

} // namespace vellora
