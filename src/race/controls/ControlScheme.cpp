/*
 * Holds the arithmetic and settings access that the control schemes share. A scheme turns a
 * pointer's offset into a ratio, passes it through Deflection and then Steering, and gets a
 * quantized value to write to `MobileInput`.
 */
#include "race/controls/ControlScheme.h"

#include "framework/Systems.h"

namespace vellora {

SettingsManager& ControlScheme::Settings() {
    SettingsManager* settings = Systems::Get().SettingsManager;
    return settings ? *settings : throw std::logic_error("A control scheme needs the settings manager");
}

void ControlScheme::Rest(ControlType ownType, SNorm8 throttle) const {
    if (Output().CurrentControlType() == ownType) {
        Output().Reset();
        Output().InputThrottle = throttle;
    }
}

engine::Vector2 ControlScheme::PixelsPerUnit() const {
    return WidgetRef(Object().GetInParents<engine::Widget>())->ScreenScale();
}

void ControlScheme::FollowTransparency(const FloatPlayerPref& transparency, WidgetRef group) {
    Follow(transparency, [group](float value) {
        if (group) {
            group->SetOpacity(1 - value);
        }
    });
}

float ControlScheme::HalfWidth(const FloatPlayerPref& width) {
    // The floor of 0.01 keeps callers that divide by the result away from zero.
    return std::max(width.Value(), 0.01f) * 0.5f;
}

float ControlScheme::Deflection(float ratio, float deadZone) {
    ratio = std::clamp(ratio, -1.0f, 1.0f);
    deadZone = std::min(deadZone, 0.99f);
    // Subtracting the dead zone avoids a jump at its edge: with a dead zone of 0.2, a ratio of 0.6
    // gives 0.5 and a full 1 still gives 1. The cap of 0.99 keeps the divisor above zero.
    return std::abs(ratio) < deadZone ? 0 : (ratio - std::copysign(deadZone, ratio)) / (1 - deadZone);
}

SNorm8 ControlScheme::Steering(float deflection, bool isBraking) {
    const InputSettings& tuning = Settings().InputSettings;
    // The curve sees only the magnitude and the sign is put back afterwards, so left and right
    // respond alike.
    const float shaped = std::copysign(tuning.steeringCurve.Evaluate(std::abs(deflection)), deflection);
    return Quantize((isBraking ? tuning.breakMultiplier : 1) * shaped);
}

SNorm8 ControlScheme::Quantize(float value) {
    return SNorm8::FromFloat(std::clamp(value, -1.0f, 1.0f));
}

} // namespace vellora
