/*
 * Eases a two-axis control towards the keys held and passes it to the animator in every frame.
 */
#include "progression/customization/poses/AnimationControls.h"

#include "engine/input/Input.h"

namespace vellora {

void AnimationControls::OnStart() {
    mAnimator = Object().Get<engine::Animator>();
    mAnimator->SetTrigger("Start");
}

void AnimationControls::OnFrame() {
    using engine::Key;
    constexpr float SharePerFrame = 1.0f / 32.0f;
    const auto& input = Use<engine::Input>();
    // Opposite keys cancel out: A and D together give 0.
    const engine::Vector2 target(input.IsHeld(Key::D) - input.IsHeld(Key::A),
                                 input.IsHeld(Key::W) - input.IsHeld(Key::S));
    // Covers 1/32 of what remains: from 0 towards 1 it reaches about 0.03 after one frame and 0.64
    // after 32.
    mControl += (target - mControl) * SharePerFrame;
    if (mAnimator) {
        mAnimator->SetFloat("Lean", mControl.x);
        mAnimator->SetFloat("Height", mControl.y);
    }
}

} // namespace vellora
