/*
 * Turns presses on two buttons into steps of one bounded number. The detectors' events reach
 * ButtonDown and ButtonUp, OnFrame times the press in between, and both a tap and a repeat end in
 * Pressed, which clamps, stores and reports the value. SetValue and SetMax go round Pressed, so a
 * listener may call them from inside OnValueChangedByUi without starting a loop.
 */
#include "ui/setup/ButtonSlider.h"

#include "ui/common/OptionalWidgets.h"

namespace vellora {

void ButtonSlider::SetValue(int value) {
    if (std::exchange(sliderValue, Clamped(value)) != Clamped(value)) {
        UpdateUi();
    }
}

void ButtonSlider::SetMax(int value) {
    max = value;
    SetValue(sliderValue);
}

void ButtonSlider::ButtonDown(ButtonType button) {
    if (pressedButton) {
        return;
    }
    // A press refused at a bound leaves pressedButton empty, so neither a repeat nor a click
    // follows it.
    if (button == ButtonType::Inc && sliderValue >= max) {
        OnIncrementPressedWhileMaxValue.Raise();
    } else if (button == ButtonType::Dec && sliderValue <= min) {
        OnDecrementPressedWhileMinValue.Raise();
    } else {
        pressedButton = button;
        elapsedHoldTriggerIncrements = 0;
        elapsedButtonDownTime = 0.0f;
        // The first repeat comes as soon as the press has become a hold.
        elapseTimeSinceLastHoldTrigger = holdTriggerIntervalSeconds;
    }
}

void ButtonSlider::ButtonUp(ButtonType button) {
    if (pressedButton != button) {
        return;
    }
    pressedButton.reset();
    // A tap counts on release. A longer press has already stepped through Repeat, and a click here
    // would add one step too many.
    if (elapsedButtonDownTime < holdSeconds) {
        Pressed(button, PressType::Click);
    }
}

void ButtonSlider::Pressed(ButtonType button, PressType press) {
    const int step = press == PressType::Hold ? holdTriggerValueChange : 1;
    const int value = Clamped(button == ButtonType::Inc ? sliderValue + step : sliderValue - step);
    if (std::exchange(sliderValue, value) != value) {
        OnValueChangedByUi.Raise(value);
        UpdateUi();
    }
}

void ButtonSlider::UpdateUi() const {
    UiUtils::Write(numberText, std::to_string(sliderValue));
}

void ButtonSlider::OnEnable() {
    Listen(*incrementBtn, ButtonType::Inc);
    Listen(*decrementBtn, ButtonType::Dec);
    UpdateUi();
}

void ButtonSlider::Listen(PressDetector& detector, ButtonType button) {
    WhileEnabled(detector.PointerDown.Subscribe([this, button](const engine::Pointer&) { ButtonDown(button); }));
    WhileEnabled(detector.PointerUp.Subscribe([this, button](const engine::Pointer&) { ButtonUp(button); }));
}

void ButtonSlider::OnFrame() {
    if (!pressedButton) {
        return;
    }
    elapsedButtonDownTime += GetTime().Delta;
    if (elapsedButtonDownTime <= holdSeconds) {
        return;
    }
    elapseTimeSinceLastHoldTrigger += GetTime().Delta;
    if (elapseTimeSinceLastHoldTrigger >= holdTriggerIntervalSeconds) {
        // Subtracting keeps the remainder, so the rhythm does not drift with the frame rate. By
        // default repeats come at about 0.5, 0.9, 1.3, 1.7 and 2.1 seconds by 1, and from 2.5 by
        // 10.
        elapseTimeSinceLastHoldTrigger -= holdTriggerIntervalSeconds;
        Repeat();
    }
}

void ButtonSlider::Repeat() {
    Pressed(*pressedButton, elapsedHoldTriggerIncrements >= holdTriggerClicks ? PressType::Hold : PressType::Click);
    ++elapsedHoldTriggerIncrements;
    if (sliderValue >= max || sliderValue <= min) {
        pressedButton.reset();
    }
}

} // namespace vellora
