/*
 * Turns hover, press and interactability into a state and into feedback that fades. `OnFrame`
 * moves two amounts between 0 and 1, which `WithFeedback` uses for tints and `CurrentMotion` for
 * the pressed scale.
 */
#include "engine/widgets/controls/Selectable.h"

#include "engine/widgets/WidgetSystem.h"

namespace vellora::engine {
namespace {

/// `top`, weakened to `amount`, over a `base` that may itself be translucent.
Color Overlay(Color base, Color top, float amount) {
    const float cover = top.A * amount;
    // Also keeps the division below from being 0 / 0 when both colours are transparent.
    if (cover <= 0.0f) {
        return base;
    }
    const float alpha = cover + base.A * (1.0f - cover);
    // Half of an opaque `top` over a base of alpha 0.5 gives alpha 0.75, with two thirds of the
    // colour from `top`.
    return Lerp(base, top, cover / alpha).WithAlpha(alpha);
}

} // namespace

SelectionState Selectable::State() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    return presses > 0 ? SelectionState::Pressed : hovered ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::OnFrame() {
    const bool engaged = (hovered || presses > 0) && IsInteractable();
    // The hover tint fades out while the press tint fades in, and returns on release if still
    // hovered.
    hoverAmount = MoveTowards(hoverAmount, engaged && presses == 0 ? 1.0f : 0.0f, FeedbackStep());
    pressAmount = MoveTowards(pressAmount, engaged && presses > 0 ? 1.0f : 0.0f, FeedbackStep());
}

void Selectable::OnDisable() {
    presses = 0;
    hoverAmount = 0.0f;
    pressAmount = 0.0f;
}

Motion Selectable::CurrentMotion() const {
    Motion current = Box::CurrentMotion();
    current.Scale *= Lerp(1.0f, feedback.PressedScale, pressAmount);
    current.Opacity *= feedback.DisabledOpacity < 1.0f && !IsInteractable() ? feedback.DisabledOpacity : 1.0f;
    return current;
}

BoxStyle Selectable::WithFeedback(BoxStyle style) const {
    const auto shade = [this](Color color) {
        return Overlay(Overlay(color, feedback.Hovered, hoverAmount), feedback.Pressed, pressAmount);
    };
    style.Fill = shade(style.Fill);
    if (style.FadeTo) {
        style.FadeTo = shade(*style.FadeTo);
    }
    return style;
}

float Selectable::FeedbackStep() const {
    // With `Seconds` at 0.1, a frame of 1/60 s moves a sixth of the way; at 0 the change is
    // immediate.
    return feedback.Seconds > 0.0f ? GetTime().RealDelta / feedback.Seconds : 1.0f;
}

void Selectable::AnnounceClick() {
    if (auto* system = TryUse<WidgetSystem>()) {
        system->Clicked.Raise(*this);
    }
}

} // namespace vellora::engine
