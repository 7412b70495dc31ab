/*
 * Feeds the pose values to the current rig's animator every frame and lays the taunt clips over
 * its controller. A new rig from the assembler brings a new animator and a new override
 * controller; the taunt survives the change because this component keeps the clips itself.
 */
#include "progression/customization/poses/SkierFinishAnimation.h"

#include "progression/customization/OutfitSources.h"
#include "progression/customization/assembly/SkierAssembler.h"

namespace vellora {

void SkierFinishAnimation::OnStart() {
    if (auto* assembler = Object().Get<SkierAssembler>()) {
        WhileAlive(assembler->CurrentRigChanged.Subscribe(*this, &SkierFinishAnimation::RigChanged));
        // Applies the rig that is there now, so that the poses need not wait for the next change.
        RigChanged(assembler->CurrentRig());
    } else {
        RigChanged(&Object());
    }
}

void SkierFinishAnimation::UpdateHasWon() {
    if (const auto* race = TryUse<IRaceFacts>()) {
        HasWon = race->HasPlayerWon().value_or(HasWon);
    }
}

void SkierFinishAnimation::RigChanged(engine::SceneObject* newRig) {
    // Dropped first: with no rig, or a rig without an animator, `SetTaunt` then only stores the
    // clips for the next one.
    mOverrideController = nullptr;
    mAnimator = newRig ? newRig->GetInChildren<engine::Animator>() : nullptr;
    if (mAnimator) {
        mOverrideController = std::make_shared<engine::AnimatorOverrideController>(animationController);
        mOverrideController->ApplyOverrides(taunt);
        mAnimator->SetOverrideController(mOverrideController);
    }
}

void SkierFinishAnimation::SetTaunt(engine::SharedClip intro, engine::SharedClip loop) {
    taunt.front().Replacement = std::move(intro);
    taunt.back().Replacement = std::move(loop);
    if (mOverrideController) {
        mOverrideController->ApplyOverrides(taunt);
    }
}

void SkierFinishAnimation::UpdatePoses() const {
    if (mAnimator) {
        mAnimator->SetFloat("Lean", Lean);
        // Maps 0..1 to -1..1: 0.25 gives -0.5, and 1.5 is clamped and gives 1.
        mAnimator->SetFloat("Height", engine::Clamp01(Height) * 2.0f - 1.0f);
        mAnimator->SetBool("HasFinishedSweep", HasFinishedSweep);
        mAnimator->SetBool("HasWon", HasWon);
    }
}

} // namespace vellora
