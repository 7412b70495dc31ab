#pragma once

#include "engine/animation/Animator.h"

namespace vellora {

/// Takes over the animator of the `SkierAssembler` on its object, or of the rig that it is on, for the poses after the
/// finish line. The taunt that a winner plays can be exchanged.
class SkierFinishAnimation : public engine::Component {
public:
    /// The two clips are those of `controller` that a taunt replaces.
    SkierFinishAnimation(engine::SharedController controller, engine::SharedClip tauntIntro,
                         engine::SharedClip tauntLoop)
        : animationController(std::move(controller)), taunt{{std::move(tauntIntro)}, {std::move(tauntLoop)}} {}

    float Lean = 0.0f;
    /// 0 crouched, 1 upright.
    float Height = 0.0f;
    bool HasFinishedSweep = false;
    bool HasWon = false;

    /// Anything but a lost race counts as won. Without a result nothing changes.
    void UpdateHasWon();
    void RigChanged(engine::SceneObject* newRig);
    /// Null plays the controller's own clip.
    void SetTaunt(engine::SharedClip intro, engine::SharedClip loop);
    void UpdatePoses() const;

private:
    void OnEnable() override { UpdateHasWon(); }
    void OnStart() override;
    void OnFrame() override { UpdatePoses(); }

    engine::SharedController animationController;
    /// The intro, then the loop.
    std::vector<engine::ClipOverride> taunt;
    engine::Ref<engine::Animator> mAnimator;
    std::shared_ptr<engine::AnimatorOverrideController> mOverrideController;
};

} // namespace vellora
