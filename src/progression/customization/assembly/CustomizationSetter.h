#pragma once

#include "progression/customization/OutfitSources.h"
#include "progression/customization/assembly/SkierAssembler.h"

namespace vellora {

/// Dresses the `SkierAssembler` on its object from a loadout. Where an id is blank, unknown or of another kind, the
/// slot gets the part that it held when this component was created. The head and the medal are left alone.
class CustomizationSetter : public engine::Component {
public:
    /// Dress as the player, or as the ghost, whenever enabled and whenever the profile is replaced.
    bool AutoApplyCustomization = true;
    /// Dress as the race's ghost, though this figure is not the racing one.
    bool IsGhostOverride = false;
    bool TrailEnabled = true;
    /// The number that the next dressing with a given outfit puts on the bib (see `SkierAssembler::Bib`); dressing as
    /// the player or the ghost sets it to the wearer's.
    int Bib = 0;

    /// The slots have been written.
    Event<> OnCustomizationApplied;

    /// As the ghost if this is one and the race has one, else as the player.
    void ApplyCustomization();
    /// The body type and `Bib` change at once, the parts when their definitions are loaded. Null changes no part.
    void ApplyCustomization(SkierBodyType bodyType, const PlayerLoadout* loadout);
    void RefreshCustomization() { ApplyCustomization(); }

private:
    /// One slot's way back to its default, and the hold on the item that it was last asked to show.
    template <typename Kind>
    struct Choice {
        std::shared_ptr<const Kind> Default;
        engine::AssetHandle<ItemDefinition> Handle;

        void ApplyPart(std::shared_ptr<const Kind>& slot) const {
            const auto loaded = std::dynamic_pointer_cast<const Kind>(Handle.Result());
            slot = loaded ? loaded : Default;
        }
    };

    void OnCreate() override;
    void OnEnable() override;
    /// Ahead of the assembler, so that its first rig is of the right body type.
    int ExecutionOrder() const override { return -110; }

    std::optional<Outfit> PlayerOutfit() const;
    engine::AssetHandle<ItemDefinition> LoadPart(const std::string& id) const;
    engine::Task<> ApplyWhenLoaded();

    engine::Ref<SkierAssembler> skierAssembler;
    Choice<HelmetCustomizationPart> helmet;
    Choice<GogglesCustomizationPart> goggles;
    Choice<SuitCustomizationPart> suit;
    Choice<SkiCustomizationPart> ski;
    Choice<GlovesCustomizationPart> gloves;
    Choice<TrailCustomizationPart> trail;
};

} // namespace vellora
