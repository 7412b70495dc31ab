#pragma once

#include "engine/animation/Animator.h"

namespace vellora {

namespace engine {
class FootGrounder;
} // namespace engine

/// A racing skier's link to the animator of its rig: that of the `SkierAssembler` on its object, else the object's own.
class SkierAnimation : public engine::Component {
public:
    enum class StartMode { Default, Instant };

    explicit SkierAnimation(engine::SharedController controller) : animationController(std::move(controller)) {}

    /// 0 crouched to 1 upright.
    float Height = 0.0f;
    /// -1 left to 1 right.
    float Lean = 0.0f;
    /// 0 on the snow to 1 in the air.
    float Jump = 0.0f;

    /// After every teleport and change of rig: whatever trails behind the skier cuts its history.
    Event<> OnPostTeleportCalled;

    /// These leave the animator out while there is no rig.
    void UpdatePoses() const;
    void ResetAnimation();
    void TriggerStartState(StartMode mode) const;
    void TriggerFlagHit(bool isOnLeftSideOfFlag, bool isHardHit) const;
    void ResetStateMachine() const;
    void UpdatePostTeleport();

    /// Takes over the rig's animator. Null leaves the skier without one.
    void RigChanged(engine::SceneObject* rig);

private:
    void OnStart() override;
    void OnFrame() override { UpdatePoses(); }
    /// After whatever works the values out.
    int ExecutionOrder() const override { return 10; }

    engine::SharedController animationController;
    engine::Ref<engine::Animator> mAnimator;
    engine::Ref<engine::FootGrounder> mIkGrounder;
};

} // namespace vellora
