#pragma once

#include "engine/widgets/controls/Button.h"

namespace vellora {

/// A button that also tells when it goes down.
class ExtendedUIButton : public engine::Button {
public:
    using Button::Button;

    void OnPointerDown(const engine::Pointer& pointer) override {
        Button::OnPointerDown(pointer);
        onPointerDown.Raise(*this);
    }

    Event<ExtendedUIButton&> onPointerDown;
};

/// Lets only the last of several buttons to be pressed count as down.
class AggregateButtonState final : public engine::Component {
public:
    void SetMostRecentButton(ExtendedUIButton& button) { mostRecentButton = button; }

    bool IsButtonDown(const ExtendedUIButton& button) const {
        return mostRecentButton.Get() == &button && button.State() == engine::SelectionState::Pressed;
    }

private:
    engine::Ref<ExtendedUIButton> mostRecentButton;
};

} // namespace vellora
