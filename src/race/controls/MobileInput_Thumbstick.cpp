/*
 * Keeps the thumb's push as a vector within the unit circle, which pointer events update and the
 * frame update turns into steering and throttle. The derived stick changes only how the push is
 * restricted and how it maps to throttle.
 */
#include "race/controls/MobileInput_Thumbstick.h"

namespace vellora {

using engine::Vector2;

void MobileInput_Thumbstick::OnPointerDown(const engine::Pointer& pointer) {
    if (!finger.IsDown()) {
        finger.Take(pointer);
        parts.Thumbstick->SetScreenPosition(pointer.Position);
        Show(true);
        OnPointerMove(pointer);
    }
}

void MobileInput_Thumbstick::OnPointerMove(const engine::Pointer& pointer) {
    if (!finger.Is(pointer)) {
        return;
    }
    const float reach = (parts.Thumbstick->Size().x - parts.ThumbstickKnob->Size().x) * 0.5f * PixelsPerUnit().x;
    const Vector2 offset = finger.Offset(pointer);
    // With a reach of 120 pixels, a drag of 60 gives 0.5 and one of 240 gives 1. The 1.0f keeps
    // the divisor above zero when the thumb has not moved.
    stick = Restrict(offset / std::max({glm::length(offset), reach, 1.0f}));
    parts.ThumbstickKnob->SetScreenPosition(pointer.Position - offset + stick * reach);
}

void MobileInput_Thumbstick::OnPointerUp(const engine::Pointer& pointer) {
    if (finger.Is(pointer)) {
        ResetInput();
    }
}

void MobileInput_Thumbstick::OnFrame() {
    if (finger.IsDown()) {
        Output().InputSteer = Quantize(stick.x);
        Output().InputThrottle = Quantize(stick.y);
    }
}

void MobileInput_Thumbstick::ResetInput() {
    if (finger.IsDown()) {
        finger.Release();
        stick = {0, 0};
        Show(false);
        Output().Reset();
    }
}

void MobileInput_Thumbstick::Show(bool isShown) {
    parts.Thumbstick->SetShown(isShown);
    parts.ThumbstickKnob->SetShown(isShown);
}

void MobileInput_ThumbstickAutoCrouch::OnFrame() {
    // Written without a finger too: the reset zeroes the stick, which gives throttle 1. Halfway
    // down gives 0, and all the way gives -1.
    Output().InputSteer = Quantize(stick.x);
    Output().InputThrottle = Quantize(1 + 2 * stick.y);
}

} // namespace vellora
