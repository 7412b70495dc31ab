/*
 * Flips a flag on each click and raises the matching event, also using that path to announce the
 * state on enable and to restore it on disable.
 */
#include "ui/common/components/ButtonSwitch.h"

namespace vellora {

void ButtonSwitch::OnButtonClick() {
    isOn = !isOn;
    if (isOn) {
        SwitchedOn.Raise();
    }
    // A listener may have switched it off again.
    if (!isOn) {
        SwitchedOff.Raise();
    }
}

void ButtonSwitch::OnEnable() {
    if (!button) {
        button = Object().Get<engine::Button>();
    }
    if (button) {
        WhileEnabled(button->Clicked.Subscribe(*this, &ButtonSwitch::OnButtonClick));
    }
    isInitialOn = isOn;
    // Inverted so that the click below restores it: true becomes false, then true again, raising
    // SwitchedOn.
    isOn = !isOn;
    OnButtonClick();
}

void ButtonSwitch::OnDisable() {
    if (resetOnDisable && isOn != isInitialOn) {
        OnButtonClick();
    }
}

} // namespace vellora
