#pragma once

#include "engine/widgets/controls/Toggle.h"
#include "ui/common/kit/Parent.h"

namespace vellora {

/// A switch of the settings. It tells the player's presses apart from changes that are only shown.
class ToggleButtonHandler final : public engine::Component {
public:
    explicit ToggleButtonHandler(engine::Toggle& control) : toggle(control) {}

    bool IsOn() const { return isOn; }
    void TogglePressed();
    /// Raises no event.
    void SetToggleState(bool value);
    /// While false, presses are ignored.
    void SetInteractable(bool value) { isInteractable = value; }

    engine::Ref<engine::SceneObject> on;
    engine::Ref<engine::SceneObject> off;
    Event<bool> OnToggleButtonPressed;

private:
    void OnEnable() override;
    void UpdateUi();

    engine::Ref<engine::Toggle> toggle;
    bool isOn = false;
    bool isInteractable = true;
};

/// A `Switch` that also says "On" or "Off".
ToggleButtonHandler& SettingsSwitch(Parent parent, std::string name, LocalizedString text);

} // namespace vellora
