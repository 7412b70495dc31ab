/*
 * Feeds three pose values and a few triggers to the animator of whichever rig the skier has at the
 * moment. Each change of rig looks up the animator and the foot grounder anew, and every use of
 * either is guarded, so calls made without a rig do no harm to the values. Those stay in this
 * component, and a new animator receives them with the next `UpdatePoses`.
 */
#include "presentation/skier/SkierAnimation.h"

#include "engine/animation/FootGrounder.h"
#include "progression/customization/assembly/SkierAssembler.h"

namespace vellora {

void SkierAnimation::OnStart() {
    auto* assembler = Object().Get<SkierAssembler>();
    if (assembler) {
        WhileAlive(assembler->CurrentRigChanged.Subscribe(*this, &SkierAnimation::RigChanged));
    }
    // Covers a rig that was there before the subscription.
    RigChanged(assembler ? assembler->CurrentRig() : &Object());
    ResetAnimation();
}

void SkierAnimation::RigChanged(engine::SceneObject* rig) {
    mAnimator = rig ? rig->GetInChildren<engine::Animator>() : nullptr;
    mIkGrounder = rig ? rig->GetInChildren<engine::FootGrounder>() : nullptr;
    if (mAnimator) {
        mAnimator->Rebind();
        mAnimator->SetController(animationController);
    }
    UpdatePostTeleport();
}

void SkierAnimation::UpdatePoses() const {
    if (mAnimator) {
        mAnimator->SetFloat("Lean", Lean);
        // The animator's range is centred on 0: a height of 0.5 becomes 0, and 0.85 becomes 0.7.
        mAnimator->SetFloat("Height", engine::Clamp01(Height) * 2.0f - 1.0f);
        mAnimator->SetFloat("Jump", Jump);
    }
}

void SkierAnimation::ResetAnimation() {
    Jump = 0.0f;
    Height = 0.5f;
    Lean = 0.0f;
    UpdatePoses();
}

void SkierAnimation::TriggerStartState(StartMode mode) const {
    // Checked ahead of the animator, so a wrong mode throws even without a rig.
    if (mode != StartMode::Default && mode != StartMode::Instant) {
        throw std::invalid_argument("The start mode is not supported.");
    }
    if (mAnimator) {
        mAnimator->SetTrigger(mode == StartMode::Default ? "Start" : "InstantSwitchToRace");
    }
}

void SkierAnimation::TriggerFlagHit(bool isOnLeftSideOfFlag, bool isHardHit) const {
    if (mAnimator) {
        mAnimator->SetBool("HitFlagOnTheLeft", isOnLeftSideOfFlag);
        mAnimator->SetTrigger(isHardHit ? "FlagHitHard" : "FlagHitSoft");
    }
}

void SkierAnimation::ResetStateMachine() const {
    if (mAnimator) {
        mAnimator->Rebind();
    }
}

void SkierAnimation::UpdatePostTeleport() {
    if (mIkGrounder && mIkGrounder->IsInitialized()) {
        mIkGrounder->ResetPosition();
    }
    // Raised with or without a grounder, since the listeners don't depend on it.
    OnPostTeleportCalled.Raise();
}

} // namespace vellora
