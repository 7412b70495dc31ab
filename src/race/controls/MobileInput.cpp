/*
 * Keeps one shared set of control values per world, and clears them when a known scheme is
 * selected so that no steering or throttle carries over from the previous one.
 */
#include "race/controls/MobileInput.h"

#include "engine/scene/World.h"
#include "framework/logging/Log.h"

namespace vellora {

MobileInput& MobileInput::Of(engine::World& world) {
    return world.Shared<MobileInput>();
}

void MobileInput::SetControlType(std::string_view name) {
    if (const auto type = TryGetControlTypeByString(name)) {
        currentControlType = *type;
        Reset();
    } else {
        Korvel::Log::Error("Could not find control type by string: \"{}\"", name);
    }
}

void MobileInput::Reset() {
    InputSteer = SNorm8::Zero;
    InputThrottle = SNorm8::Zero;
    RelativeInput = {0, 0};
}

} // namespace vellora
