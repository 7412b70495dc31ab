#pragma once

#include "engine/animation/Animator.h"

namespace vellora {

/// For trying out clips: A and D lean the `Animator` on its object, W and S raise and lower it.
class AnimationControls : public engine::Component {
private:
    void OnStart() override;
    void OnFrame() override;

    engine::Vector2 mControl{0.0f};
    engine::Ref<engine::Animator> mAnimator;
};

} // namespace vellora
