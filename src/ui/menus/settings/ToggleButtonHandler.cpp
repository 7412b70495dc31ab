/*
 * Keeps the switch's state itself and uses the control to display it: a press goes through
 * TogglePressed, which flips the state, updates the control and raises the event, while
 * SetToggleState stops after the update.
 */
#include "ui/menus/settings/ToggleButtonHandler.h"

#include "framework/scene/ObjectUtil.h"
#include "ui/common/Kit.h"

namespace vellora {

void ToggleButtonHandler::TogglePressed() {
    if (!isInteractable) {
        // The control has flipped by itself.
        UpdateUi();
        return;
    }
    SetToggleState(!isOn);
    OnToggleButtonPressed.Raise(isOn);
}

void ToggleButtonHandler::SetToggleState(bool value) {
    isOn = value;
    UpdateUi();
}

void ToggleButtonHandler::OnEnable() {
    WhileEnabled(toggle->ValueChanged.Subscribe([this](bool) { TogglePressed(); }));
    UpdateUi();
}

void ToggleButtonHandler::UpdateUi() {
    // Must not notify, since the control's ValueChanged leads to TogglePressed, which would flip
    // the state again.
    toggle->SetOnWithoutNotify(isOn);
    Util::IfNotNullSetActive(on, isOn);
    Util::IfNotNullSetActive(off, !isOn);
}

ToggleButtonHandler& SettingsSwitch(Parent parent, std::string name, LocalizedString text) {
    auto& toggle = Switch(parent, std::move(name), std::move(text));
    auto& handler = toggle.Object().Add<ToggleButtonHandler>(toggle);
    auto& state = Stack(toggle, "State");
    state.Object().SetSiblingIndex(1);
    // UpdateUi shows one of these two captions at a time.
    handler.on = Named("On", Caption(state, Text("Settings: On"))).SetColor(Theme::Ice).Object();
    handler.off = Named("Off", Caption(state, Text("Settings: Off"))).Object();
    return handler;
}

} // namespace vellora
