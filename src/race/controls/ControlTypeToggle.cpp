/*
 * Ties a toggle to the stored control type in both directions. At the start the toggle takes its
 * state from the preference; later, switching it on stores this type and reports the choice. Both
 * paths end in ShowSelected, which swaps the two optional objects.
 */
#include "race/controls/ControlTypeToggle.h"

#include "engine/widgets/controls/Toggle.h"
#include "framework/Systems.h"
#include "framework/logging/Log.h"
#include "framework/scene/ObjectUtil.h"
#include "framework/settings/SettingsManager.h"
#include "services/analytics/AllEvents.h"

namespace vellora {

void ControlTypeToggle::OnStart() {
    engine::Toggle& toggle = *engine::Ref<engine::Toggle>(Object().Get<engine::Toggle>());
    // Subscribed before the state is set, so a change raised by SetOn reaches OnValueChanged.
    WhileAlive(toggle.ValueChanged.Subscribe(*this, &ControlTypeToggle::OnValueChanged));
    if (Systems::Get().SettingsManager->ControlType.Value() == GetControlTypeName(controlType)) {
        toggle.SetOn(true);
    } else {
        // Set quietly, so that a toggle that merely starts unselected does not run the handler.
        // ShowSelected is therefore called directly below.
        toggle.SetOnWithoutNotify(false);
    }
    ShowSelected(toggle.IsOn());
}

void ControlTypeToggle::OnValueChanged(bool isOn) {
    if (isOn) {
        Systems::Get().SettingsManager->ControlType.SetValue(std::string(GetControlTypeName(controlType)));
        ReportChoice();
    } else {
        // Switching off leaves the preference alone, as the toggle that is switched on writes its
        // own type.
        Util::IfNotNullSetActive(parts.AdvancedTab, false);
    }
    ShowSelected(isOn);
}

void ControlTypeToggle::ShowSelected(bool isOn) const {
    Util::IfNotNullSetActive(parts.WhileSelected, isOn);
    Util::IfNotNullSetActive(parts.WhileNotSelected, !isOn);
}

void ControlTypeToggle::ReportChoice() const {
    switch (controlType) {
        case ControlType::TiltControls: AllEvents::SettingsTiltControl(); break;
        case ControlType::ThumbControls: AllEvents::SettingsThumb(); break;
        // The catalogue has no event for the keyboard.
        case ControlType::Buttons: break;
        default:
            // A new control type needs its own case above, or each choice of it ends in this
            // warning.
            Korvel::Log::Warn("Analytics handling of control type {} is not implemented",
                              GetControlTypeName(controlType));
    }
}

} // namespace vellora
