#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"

#include <functional>

namespace vellora {

/// Acts on keys for as long as it is enabled, whatever covers its screen. A key that stands for a button on the
/// screen is better given to that button as a hotkey.
class DetectHardwareButtons : public engine::Component {
public:
    struct ButtonEvent {
        engine::Key Button = engine::Key::Escape;
        std::function<void()> OnButton;
    };

    explicit DetectHardwareButtons(std::vector<ButtonEvent> events = {}) : ButtonEvents(std::move(events)) {}

    bool IsActiveOnPlatform() const;
    void TriggerEventsIfNecessary();

    bool isActiveOnAndroid = true;
    /// Every desktop counts as this one.
    bool isActiveOnWindows = true;
    bool isActiveOnIOS = true;
    std::vector<ButtonEvent> ButtonEvents;

private:
    void OnFrame() override;
};

} // namespace vellora
