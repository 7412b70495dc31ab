/*
 * Swaps the two idle clips of a menu skier for those of a taunt, by putting an override controller
 * over the one its animator came with. A taunt is waited for frame by frame, then the override is
 * put in place and given the clips. The same two original clips serve as keys throughout, so
 * mapping them to themselves brings the idling back. Once an override has been asked for, a new
 * rig gets its own while this component is enabled.
 */
#include "ui/menus/stage/SkierMenuAnimator.h"

#include "engine/tasks/Waits.h"
#include "progression/customization/assembly/SkierAssembler.h"
#include "progression/customization/poses/TauntCustomization.h"

namespace vellora {

SkierMenuAnimator::SkierMenuAnimator(SkierAssembler& skier) : skierModel(skier) {}

void SkierMenuAnimator::OnEnable() {
    WhileEnabled(skierModel->CurrentRigChanged.Subscribe(*this, &SkierMenuAnimator::OnRigChanged));
}

void SkierMenuAnimator::OnRigChanged(engine::SceneObject* /*rig*/) {
    if (_wantsOverride) {
        AddOrUpdateOverrideController();
    }
}

void SkierMenuAnimator::AddOrUpdateOverrideController() {
    _wantsOverride = true;
    auto* animator = skierModel->Object().GetInChildren<engine::Animator>();
    // This runs for each taunt played, so an animator that already has its override is left alone
    // and not bound again.
    if (animator && animator == _skierAnimator.Get() && _skierAnimatorOverride) {
        return;
    }
    ClearOverrideController();
    _skierAnimator = animator;
    if (!animator || !animator->Controller()) {
        return;
    }
    _originalAnimator = animator->Controller();
    _skierAnimatorOverride = std::make_shared<engine::AnimatorOverrideController>(_originalAnimator);
    // A clip whose name ends in "_intro" is the intro and any other the loop, so the last of each
    // kind counts.
    for (const engine::SharedClip& clip : _originalAnimator->Clips()) {
        (clip->Name.ends_with("_intro") ? _originalIntro : _originalLoop) = clip;
    }
    animator->SetOverrideController(_skierAnimatorOverride);
    animator->Rebind();
}

void SkierMenuAnimator::RemoveOverrideController() {
    if (_skierAnimatorOverride && _skierAnimator) {
        _skierAnimator->SetController(_originalAnimator);
        _skierAnimator->Rebind();
    }
    ClearOverrideController();
}

void SkierMenuAnimator::Play(std::shared_ptr<const TauntCustomization> taunt) {
    // Otherwise an earlier taunt that loads late would replace this one.
    _loadAndPlayRoutine.Cancel();
    _loadAndPlayRoutine = WhileEnabled(LoadAndPlay(std::move(taunt)));
}

engine::Task<> SkierMenuAnimator::LoadAndPlay(std::shared_ptr<const TauntCustomization> taunt) {
    while (!taunt->IsLoaded(skierModel->SkierType)) {
        // Asked for each time, since the body type can change during the wait.
        taunt->LoadAssets(skierModel->SkierType);
        co_await engine::NextFrame();
    }
    // The rig may have been replaced during the wait, and ShowClips does nothing without an
    // override on the animator.
    AddOrUpdateOverrideController();
    const TauntCustomization::Clips clips = taunt->GetClips(skierModel->SkierType);
    ShowClips(clips.Intro, clips.Loop);
}

void SkierMenuAnimator::SetOriginalAnims() {
    // A taunt that is still loading would otherwise begin after the return to idling.
    _loadAndPlayRoutine.Cancel();
    ShowClips(_originalIntro, _originalLoop);
}

void SkierMenuAnimator::ShowClips(const engine::SharedClip& intro, const engine::SharedClip& loop) {
    if (_skierAnimatorOverride && _skierAnimator) {
        _skierAnimatorOverride->ApplyOverrides({{_originalIntro, intro}, {_originalLoop, loop}});
        _skierAnimator->SetTrigger(TauntChangedTrigger);
    }
}

} // namespace vellora
