/*
 * Checks the listed hardware buttons every frame and runs the handlers of those just pressed,
 * provided the flag for the current platform is set.
 */
#include "ui/common/components/DetectHardwareButtons.h"

#include "engine/input/Input.h"

namespace vellora {

bool DetectHardwareButtons::IsActiveOnPlatform() const {
#if defined(__ANDROID__)
    return isActiveOnAndroid;
#elif defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
    return isActiveOnIOS;
#else
    // Covers every platform that the two tests above do not match.
    return isActiveOnWindows;
#endif
}

void DetectHardwareButtons::TriggerEventsIfNecessary() {
    const auto& input = Use<engine::Input>();
    for (const ButtonEvent& entry : ButtonEvents) {
        // An empty handler is skipped, since calling an empty std::function throws.
        if (entry.OnButton && input.WasPressed(entry.Button)) {
            entry.OnButton();
        }
    }
}

void DetectHardwareButtons::OnFrame() {
    if (IsActiveOnPlatform()) {
        TriggerEventsIfNecessary();
    }
}

} // namespace vellora
