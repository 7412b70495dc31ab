#pragma once

#include "engine/animation/Animator.h"

namespace vellora {

class SkierAssembler;
class TauntCustomization;

/// Plays taunts on a menu skier, in place of the two clips with which its rig idles.
class SkierMenuAnimator final : public engine::Component {
public:
    explicit SkierMenuAnimator(SkierAssembler& skier);

    /// Also from then on whenever the rig is replaced; a taunt is not carried over to the new one.
    void AddOrUpdateOverrideController();
    /// As soon as its clips are loaded, unless another is played first.
    void Play(std::shared_ptr<const TauntCustomization> taunt);
    /// Back to idling.
    void SetOriginalAnims();
    void ClearOverrideController() { _skierAnimatorOverride.reset(); }
    /// Gives the animator its own controller back.
    void RemoveOverrideController();
    void OnRigChanged(engine::SceneObject* rig);

    std::string TauntChangedTrigger = "taunt";

private:
    void OnEnable() override;
    engine::Task<> LoadAndPlay(std::shared_ptr<const TauntCustomization> taunt);
    void ShowClips(const engine::SharedClip& intro, const engine::SharedClip& loop);

    engine::Ref<SkierAssembler> skierModel;
    engine::Ref<engine::Animator> _skierAnimator;
    engine::SharedController _originalAnimator;
    std::shared_ptr<engine::AnimatorOverrideController> _skierAnimatorOverride;
    engine::TaskHandle _loadAndPlayRoutine;
    engine::SharedClip _originalIntro;
    engine::SharedClip _originalLoop;
    bool _wantsOverride = false;
};

} // namespace vellora
