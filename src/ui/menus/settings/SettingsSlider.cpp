/*
 * Couples a slider to a preference in both directions. Moves of the slider and changes of the
 * preference both end in UpdateSlider, which rounds, stores and redraws; Set swaps the preference
 * and drops the connection to the former one.
 */
#include "ui/menus/settings/SettingsSlider.h"

#include "engine/localization/Localization.h"

#include <cmath>

namespace vellora {

void SettingsSlider::Set(FloatPlayerPref* preference, float min, float max, float defaultValue) {
    preferenceChanges.Disconnect();
    _floatPlayerPref = nullptr;
    if (!preference) {
        return;
    }
    _max = max;
    _defaultValue = defaultValue;
    // Still unbound, because a new range moves the slider, and that must not reach the preference.
    slider->SetRange(min, max).SetValueWithoutNotify(preference->Value());
    _floatPlayerPref = preference;
    preferenceChanges = preference->ValueChanged.Subscribe([this](float value) { UpdateSlider(value); });
    // Rounds the stored value too, so binding alone can change the preference.
    UpdateSlider(slider->Value());
}

void SettingsSlider::UpdateSlider(float value) {
    // With a maximum of 1 and a step size of 10, a percentage step is 0.1, so 0.34 becomes 0.3. A
    // step of 0 turns rounding off.
    const float step = valueDisplayMode == ValueDisplayMode::Percentage ? _max / 100 * stepSize : stepSize;
    slider->SetValueWithoutNotify(step > 0 ? std::nearbyint(value / step) * step : value);
    if (_floatPlayerPref) {
        _floatPlayerPref->SetValue(slider->Value());
    }
    UpdateText();
}

void SettingsSlider::OnEnable() {
    WhileEnabled(slider->ValueChanged.Subscribe(*this, &SettingsSlider::UpdateSlider));
    WhileEnabled(Use<engine::Localization>().SelectedLocaleChanged().Subscribe([this](auto&) { UpdateText(); }));
    UpdateText();
}

void SettingsSlider::UpdateText() {
    sliderValueText->SetText(FormatValue(slider->Value()));
}

std::string SettingsSlider::FormatValue(float value) const {
    const engine::Culture& culture = Use<engine::Localization>().CurrentCulture();
    if (valueDisplayMode == ValueDisplayMode::ActualValue) {
        return culture.FormatNumber(value) + unit;
    }
    if (valueDisplayMode == ValueDisplayMode::Percentage) {
        return culture.FormatFixed(std::nearbyint(value * 100), 0) + "%";
    }
    // With a default of 2, a value of 3 gives 1.50 and shows as 1.5; only one zero goes, so 1.00
    // shows as 1.0.
    std::string factor = culture.FormatFixed(_defaultValue > 0 ? value / _defaultValue : value, 2);
    if (factor.ends_with('0')) {
        factor.pop_back();
    }
    return factor + unit;
}

} // namespace vellora
