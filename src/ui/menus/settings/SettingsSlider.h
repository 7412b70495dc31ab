#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Slider.h"
#include "framework/settings/PlayerPref.h"

namespace vellora {

enum class ValueDisplayMode { ActualValue, Percentage, RelativeToDefault };

/// Keeps a slider and a preference equal, in steps, and shows the value.
class SettingsSlider final : public engine::Component {
public:
    SettingsSlider(engine::Slider& control, engine::Label& valueText) : slider(control), sliderValueText(valueText) {}

    /// The preference must outlive the slider. Null only lets go of the one before.
    void Set(FloatPlayerPref* preference, float min, float max, float defaultValue);
    /// Snaps to the nearest step; halves go to the even one.
    void UpdateSlider(float value);

    ValueDisplayMode valueDisplayMode = ValueDisplayMode::Percentage;
    /// For `Percentage` in hundredths of the maximum, else in the value's own units.
    float stepSize = 10;
    std::string unit;

private:
    void OnEnable() override;
    void UpdateText();
    std::string FormatValue(float value) const;

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Label> sliderValueText;
    FloatPlayerPref* _floatPlayerPref = nullptr;
    Connection preferenceChanges;
    float _max = 1;
    float _defaultValue = 1;
};

} // namespace vellora
