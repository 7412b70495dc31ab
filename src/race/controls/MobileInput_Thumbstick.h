#pragma once

#include "race/controls/ControlScheme.h"

namespace vellora {

/// A round stick appears under the thumb: sideways steers, up tucks and down brakes, all in proportion.
class MobileInput_Thumbstick : public ControlScheme, public engine::IPointerHandler {
public:
    /// Side by side, each with a fixed size; the knob is the smaller.
    struct Parts {
        WidgetRef Thumbstick;
        WidgetRef ThumbstickKnob;
    };

    explicit MobileInput_Thumbstick(Parts widgets) : parts(std::move(widgets)) {}

    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnPointerMove(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer& pointer) override;

protected:
    /// From the thumb's push, which lies within the unit circle, to where the knob goes.
    virtual engine::Vector2 Restrict(engine::Vector2 push) const { return push; }
    void OnFrame() override;

    HeldPointer finger;
    engine::Vector2 stick{0};

private:
    void OnCreate() override { Show(false); }
    void OnDisable() override { ResetInput(); }
    void ResetInput();
    void Show(bool isShown);

    Parts parts;
};

/// The same stick, which only moves down: the skier tucks while it rests, and brakes when it is pulled all the way.
class MobileInput_ThumbstickAutoCrouch final : public MobileInput_Thumbstick {
public:
    using MobileInput_Thumbstick::MobileInput_Thumbstick;

private:
    engine::Vector2 Restrict(engine::Vector2 push) const override { return {push.x, std::min(push.y, 0.0f)}; }
    void OnFrame() override;
};

} // namespace vellora
