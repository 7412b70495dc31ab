#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/scene/Component.h"

namespace vellora {

class CustomizationSetter;
class ItemDefinition;
class SkierAssembler;
class SkierMenuAnimator;
class TauntCustomization;

/// A preview of the player's skier or the ghost's, which plays its wearer's taunt once it is dressed.
class TauntSkier final : public engine::Component {
public:
    /// `figure` is a child of this component's object, with an assembler, a setter and a menu animator.
    explicit TauntSkier(engine::SceneObject& figure);

    SkierAssembler& GetSkierAssembler() const { return *skierAssembler; }
    CustomizationSetter& GetCustomizationSetter() const { return *customizationSetter; }

    void LoadTaunt();
    /// Now, or as soon as the taunt is loaded.
    void PlayTaunt();

    bool playTauntAnimation = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    std::string TauntId() const;
    engine::Task<> AwaitTaunt();
    void TauntLoaded();

    engine::Ref<SkierAssembler> skierAssembler;
    engine::Ref<CustomizationSetter> customizationSetter;
    engine::Ref<SkierMenuAnimator> skierMenuAnimator;
    engine::AssetHandle<ItemDefinition> tauntHandle;
    std::shared_ptr<const TauntCustomization> tauntAnimation;
    Event<> tauntLoaded;
    Connection waitingForTaunt;
};

} // namespace vellora
