/*
 * Plays the taunt of a preview's wearer, who is the player or the ghost. Enabling starts the load
 * of the taunt that the wearer's loadout names and listens for the outfit being applied. The
 * animation needs both, so it begins with whichever comes last. A ghost without an outfit has its
 * figure hidden, while the player's figure is shown in any case.
 */
#include "ui/menus/stage/TauntSkier.h"

#include "engine/assets/Assets.h"
#include "progression/customization/assembly/CustomizationSetter.h"
#include "progression/customization/poses/TauntCustomization.h"
#include "ui/menus/stage/SkierMenuAnimator.h"

namespace vellora {
namespace {

std::optional<Outfit> OutfitOf(const CustomizationSetter& setter) {
    if (setter.IsGhostOverride) {
        const auto* race = setter.TryUse<IRaceFacts>();
        return race ? race->GhostOutfit() : std::nullopt;
    }
    const auto* player = setter.TryUse<IPlayerOutfit>();
    return player ? player->PlayerOutfit() : std::nullopt;
}

} // namespace

TauntSkier::TauntSkier(engine::SceneObject& figure)
    : skierAssembler(figure.Get<SkierAssembler>()), customizationSetter(figure.Get<CustomizationSetter>()),
      skierMenuAnimator(figure.Get<SkierMenuAnimator>()) {}

void TauntSkier::OnEnable() {
    const bool hasWearer = !customizationSetter->IsGhostOverride || OutfitOf(*customizationSetter);
    if (hasWearer && playTauntAnimation) {
        LoadTaunt();
        WhileEnabled(customizationSetter->OnCustomizationApplied.Subscribe(*this, &TauntSkier::PlayTaunt));
    }
    // Comes after the subscription, so that an outfit applied as the figure wakes would still be
    // heard.
    customizationSetter->Object().SetActive(hasWearer);
}

void TauntSkier::OnDisable() {
    tauntAnimation.reset();
    tauntHandle.Release();
    // A wait left over would let the next load start the taunt before the outfit is applied.
    waitingForTaunt.Disconnect();
}

std::string TauntSkier::TauntId() const {
    const std::optional<Outfit> outfit = OutfitOf(*customizationSetter);
    return outfit && outfit->Loadout ? outfit->Loadout->TauntGUID : std::string();
}

void TauntSkier::LoadTaunt() {
    auto& assets = Use<engine::Assets>();
    // An id that the assets do not hold starts no load, and the skier keeps idling.
    if (const std::string id = TauntId(); assets.Contains<ItemDefinition>(id)) {
        tauntHandle = assets.Load<ItemDefinition>(id);
        WhileEnabled(AwaitTaunt());
    }
}

engine::Task<> TauntSkier::AwaitTaunt() {
    const engine::Future<bool> completed = tauntHandle.Completed();
    co_await completed;
    TauntLoaded();
}

void TauntSkier::TauntLoaded() {
    // An item of another kind becomes null here, and then nothing is raised.
    tauntAnimation = std::dynamic_pointer_cast<const TauntCustomization>(tauntHandle.Result());
    if (tauntAnimation) {
        tauntLoaded.Raise();
    }
}

void TauntSkier::PlayTaunt() {
    if (tauntAnimation) {
        // The wait serves once; a later load must not start the taunt through it again.
        waitingForTaunt.Disconnect();
        skierMenuAnimator->Play(tauntAnimation);
    } else {
        waitingForTaunt = tauntLoaded.Subscribe(*this, &TauntSkier::PlayTaunt);
    }
}

} // namespace vellora
