#pragma once

#include "base/Event.h"
#include "engine/scene/Math.h"
#include "framework/settings/ControlType.h"
#include "math/Quantized.h"

namespace vellora {

namespace engine {
class World;
} // namespace engine

/// What the on-screen controls last wrote. The race samples it once per simulation step.
class MobileInput {
public:
    using ControlType = vellora::ControlType;

    /// The world's one instance.
    static MobileInput& Of(engine::World& world);

    ControlType CurrentControlType() const { return currentControlType; }
    /// Selects a scheme by its name and lets go of the controls. An unknown name is logged and changes nothing.
    void SetControlType(std::string_view name);

    void Reset();
    void BroadcastBrakeTouch(std::optional<engine::Vector2> position) { OnBrakeTouch.Raise(position); }

    /// -1 is full left, +1 full right.
    SNorm8 InputSteer;
    /// +1 tucks, -1 brakes.
    SNorm8 InputThrottle;
    /// The thumb rectangle's deflection before shaping, for the debug lines.
    engine::Vector2 RelativeInput{0};
    /// The braking finger's screen position as it lands and moves; none when it lifts.
    Event<std::optional<engine::Vector2>> OnBrakeTouch;

private:
    ControlType currentControlType = ControlType::ThumbControls;
};

} // namespace vellora
