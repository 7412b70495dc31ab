/*
 * Chooses whose outfit a figure wears and writes it into the slots of its SkierAssembler.
 * Enabling, or a newly loaded profile, leads to ApplyCustomization, which picks the ghost's or the
 * player's outfit; the overload sets body type and bib at once and starts loading the parts.
 * ApplyWhenLoaded waits for those loads and then writes the slots together.
 */
#include "progression/customization/assembly/CustomizationSetter.h"

namespace vellora {

// Must run before anything is applied, as the slots are overwritten later and these copies are the
// way back.
void CustomizationSetter::OnCreate() {
    skierAssembler = Object().Get<SkierAssembler>();
    helmet.Default = skierAssembler->Helmet;
    goggles.Default = skierAssembler->Goggles;
    suit.Default = skierAssembler->Suit;
    ski.Default = skierAssembler->Ski;
    gloves.Default = skierAssembler->Gloves;
    trail.Default = skierAssembler->Trail;
}

void CustomizationSetter::OnEnable() {
    if (!AutoApplyCustomization) {
        return;
    }
    ApplyCustomization();
    // If the profile was not ready for the call above, this event brings the outfit later.
    if (const auto* player = TryUse<IPlayerOutfit>()) {
        WhileEnabled(player->PlayerLoaded().Subscribe(*this, &CustomizationSetter::RefreshCustomization));
    }
}

std::optional<Outfit> CustomizationSetter::PlayerOutfit() const {
    const auto* player = TryUse<IPlayerOutfit>();
    return player ? player->PlayerOutfit() : std::nullopt;
}

void CustomizationSetter::ApplyCustomization() {
    const auto* race = TryUse<IRaceFacts>();
    std::optional<Outfit> outfit =
        race && (IsGhostOverride || race->IsGhost(Object())) ? race->GhostOutfit() : std::nullopt;
    // A ghost without an outfit falls through to the player's. With neither, the figure stays as
    // it is.
    if (outfit || (outfit = PlayerOutfit())) {
        // Set first, because the overload hands this member to the assembler.
        Bib = outfit->Bib;
        ApplyCustomization(outfit->BodyType, outfit->Loadout ? &*outfit->Loadout : nullptr);
    }
}

void CustomizationSetter::ApplyCustomization(SkierBodyType bodyType, const PlayerLoadout* loadout) {
    skierAssembler->SkierType = bodyType;
    skierAssembler->Bib = Bib;
    if (!loadout) {
        return;
    }
    helmet.Handle = LoadPart(loadout->HelmetGUID);
    goggles.Handle = LoadPart(loadout->GogglesGUID);
    suit.Handle = LoadPart(loadout->SuitGUID);
    ski.Handle = LoadPart(loadout->SkisGUID);
    gloves.Handle = LoadPart(loadout->GlovesGUID);
    trail.Handle = LoadPart(loadout->TrailGUID);
    WhileAlive(ApplyWhenLoaded());
}

engine::AssetHandle<ItemDefinition> CustomizationSetter::LoadPart(const std::string& id) const {
    // Ids also come from strangers' ghosts, so an unknown one is no error.
    auto& assets = Use<engine::Assets>();
    return assets.Contains<ItemDefinition>(id) ? assets.Load<ItemDefinition>(id)
                                               : engine::AssetHandle<ItemDefinition>();
}

engine::Task<> CustomizationSetter::ApplyWhenLoaded() {
    // Copies, because a later call replaces the handles while these loads still have to finish.
    const std::array loads{helmet.Handle, goggles.Handle, suit.Handle, ski.Handle, gloves.Handle, trail.Handle};
    // The results are ignored, so one failed load does not keep the other slots from being
    // written.
    for (const auto& load : loads) {
        const engine::Future<bool> completed = load.Completed();
        co_await completed;
    }
    // ApplyPart reads the members and not the copies above, so when calls overlap, an earlier run
    // also writes from the newest handles.
    helmet.ApplyPart(skierAssembler->Helmet);
    goggles.ApplyPart(skierAssembler->Goggles);
    suit.ApplyPart(skierAssembler->Suit);
    ski.ApplyPart(skierAssembler->Ski);
    gloves.ApplyPart(skierAssembler->Gloves);
    // Tested after the wait. When off, the trail slot is left as it is, not emptied.
    if (TrailEnabled) {
        trail.ApplyPart(skierAssembler->Trail);
    }
    OnCustomizationApplied.Raise();
}

} // namespace vellora
