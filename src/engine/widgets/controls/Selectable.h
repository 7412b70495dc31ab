#pragma once

#include "engine/widgets/Box.h"
#include "engine/widgets/Pointer.h"

namespace vellora::engine {

/// `Selected` is a text field with the caret.
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

/// How a control shows its state.
struct Feedback {
    /// Laid over the fill.
    Color Hovered = Transparent;
    Color Pressed = Transparent;
    float PressedScale = 1.0f;
    float DisabledOpacity = 1.0f;
    /// How long a change of state takes.
    float Seconds = 0.08f;
};

/// A box that the player can point at and press.
class Selectable : public Box, public IPointerHandler {
public:
    explicit Selectable(const BoxStyle& look = {}, const Feedback& states = {}) : Box(look), feedback(states) {}

    virtual SelectionState State() const;

    void OnPointerDown(const Pointer&) override { ++presses; }
    void OnPointerUp(const Pointer&) override { presses = std::max(presses - 1, 0); }
    void OnHoverChanged(bool isHovered) override { hovered = isHovered; }

protected:
    void OnFrame() override;
    void OnDisable() override;
    Motion CurrentMotion() const override;
    void Paint(Painter& painter) override { PaintWith(painter, WithFeedback(Style)); }

    BoxStyle WithFeedback(BoxStyle style) const;
    /// How far something that takes `Feedback::Seconds` moves in this frame.
    float FeedbackStep() const;
    /// Tells `WidgetSystem::Clicked`.
    void AnnounceClick();

private:
    Feedback feedback;
    int presses = 0;
    bool hovered = false;
    float hoverAmount = 0.0f;
    float pressAmount = 0.0f;
};

} // namespace vellora::engine
