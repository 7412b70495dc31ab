#pragma once

#include "engine/widgets/Label.h"
#include "ui/common/components/SmallComponents.h"

namespace vellora {

/// A whole number with a plus and a minus button. A tap steps it once; holding repeats, and after a while in larger
/// steps.
class ButtonSlider final : public engine::Component {
public:
    enum class ButtonType { Inc, Dec };
    enum class PressType { Click, Hold };

    int GetValue() const { return sliderValue; }
    /// These two keep the value within the bounds, and raise no event.
    void SetValue(int value);
    void SetMax(int value);

    /// One press is followed at a time.
    void ButtonDown(ButtonType button);
    void ButtonUp(ButtonType button);
    void Pressed(ButtonType button, PressType press);
    void UpdateUi() const;

    Event<int> OnValueChangedByUi;
    Event<> OnIncrementPressedWhileMaxValue;
    Event<> OnDecrementPressedWhileMinValue;

    engine::Ref<PressDetector> incrementBtn, decrementBtn;
    engine::Ref<engine::Label> numberText;

    float holdSeconds = 0.5f;
    float holdTriggerIntervalSeconds = 0.4f;
    /// This many repeats step by 1, and those after them by `holdTriggerValueChange`.
    int holdTriggerClicks = 5;
    int holdTriggerValueChange = 10;

private:
    void OnEnable() override;
    void OnDisable() override { pressedButton.reset(); }
    void OnFrame() override;

    void Listen(PressDetector& detector, ButtonType button);
    void Repeat();
    int Clamped(int value) const { return std::max(min, std::min(value, max)); }

    int min = 0;
    int max = 100;
    int sliderValue = 0;
    std::optional<ButtonType> pressedButton;
    float elapsedButtonDownTime = 0.0f;
    float elapseTimeSinceLastHoldTrigger = 0.0f;
    int elapsedHoldTriggerIncrements = 0;
};

} // namespace vellora
