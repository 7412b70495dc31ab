#pragma once

#include "engine/animation/AnimationClip.h"
#include "progression/customization/parts/CustomizationPart.h"

namespace vellora {

using AnimationClipReference = engine::AssetReference<engine::AnimationClip>;

/// An item that is played instead of worn: an intro once, then a loop.
class TauntCustomization final : public ItemDefinition {
public:
    struct Clips {
        engine::SharedClip Intro;
        engine::SharedClip Loop;
    };

    InventoryItemType ItemType() const override { return InventoryItemType::Taunt; }

    /// Fills in the clips that were not authored: from the other body type, else an intro from its loop. A taunt
    /// without any loop is left as it is.
    void CompleteClips();

    /// Unset references count as loaded.
    bool IsLoaded(SkierBodyType bodyType) const;
    /// A load that fails is not repeated.
    void LoadAssets(SkierBodyType skierType) const;
    /// Does nothing while the clips are still loading.
    void UnloadAssets(SkierBodyType skierType) const;
    /// Both null until the body type is loaded.
    Clips GetClips(SkierBodyType bodyType) const;

    TextureReference Icon;
    AnimationClipReference MaleIntro;
    AnimationClipReference MaleLoop;
    AnimationClipReference FemaleIntro;
    AnimationClipReference FemaleLoop;

private:
    /// The intro and the loop.
    std::array<const AnimationClipReference*, 2> GetClipRefs(SkierBodyType bodyType) const;
};

} // namespace vellora
