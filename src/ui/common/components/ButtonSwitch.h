#pragma once

#include "engine/widgets/controls/Button.h"

namespace vellora {

/// Makes a button flip between two states. The event of the current state is raised at every enable.
class ButtonSwitch : public engine::Component {
public:
    void OnButtonClick();

    /// The button of its own object, unless this is set.
    engine::Ref<engine::Button> button;
    bool isOn = false;
    /// Goes back to the state it had when it was enabled.
    bool resetOnDisable = false;

    Event<> SwitchedOn;
    Event<> SwitchedOff;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool isInitialOn = false;
};

} // namespace vellora
