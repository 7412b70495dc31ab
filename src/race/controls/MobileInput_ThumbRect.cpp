/*
 * Turns one finger's drag into steering and a throttle that is either full tuck or full brake.
 * Pointer events work out and store both, and the frame update writes them to the output. Lifting
 * the finger and disabling the scheme share one reset. A preview takes no input and only reflects
 * the settings.
 */
#include "race/controls/MobileInput_ThumbRect.h"

namespace vellora {

using engine::Vector2;

void MobileInput_ThumbRect::OnCreate() {
    const SettingsManager& settings = Settings();
    for (const FloatPlayerPref* geometry : {&settings.ThumbrectSteeringZoneWidth, &settings.ThumbrectSteeringZoneHeight,
                                            &settings.ThumbrectSteeringDeadzone, &settings.ThumbrectVerticalOffset}) {
        Follow(*geometry, [this](float) { RefreshThumbstickSize(); });
    }
    FollowTransparency(settings.ThumbrectTransparency, parts.TransparencyGroup);
    parts.Thumbstick->SetShown(isPreview);
}

void MobileInput_ThumbRect::OnFrame() {
    if (isPreview) {
        return;
    }
    Output().InputThrottle = isBraking ? SNorm8::NegOne : SNorm8::One;
    if (finger.IsDown()) {
        Output().InputSteer = steering;
    }
}

void MobileInput_ThumbRect::OnPointerDown(const engine::Pointer& pointer) {
    if (isPreview || finger.IsDown()) {
        return;
    }
    // Taken before OnPointerMove is called below, which ignores a pointer that the finger does not
    // hold. That call also replaces the steering left from the last touch.
    finger.Take(pointer);
    const Vector2 lift(0, Settings().ThumbrectVerticalOffset.Value());
    parts.Thumbstick->SetScreenPosition(pointer.Position + lift).SetShown(true);
    OnPointerMove(pointer);
}

void MobileInput_ThumbRect::OnPointerMove(const engine::Pointer& pointer) {
    if (!finger.Is(pointer)) {
        return;
    }
    const SettingsManager& settings = Settings();
    const float halfWidth = HalfWidth(settings.ThumbrectSteeringZoneWidth);
    const float height = 2 * HalfWidth(settings.ThumbrectSteeringZoneHeight);
    const Vector2 offset =
        glm::clamp(finger.Offset(pointer) / PixelsPerUnit(), Vector2(-halfWidth, -height), Vector2(halfWidth, 0));

    const float deflection = Deflection(offset.x / halfWidth, settings.ThumbrectSteeringDeadzone.Value());
    // Depth counts as a share of the height: with a height of 200 and a threshold of 0.6, braking
    // starts 120 units down. It is settled before the next line, which passes it to Steering.
    isBraking = -offset.y / height >= settings.InputSettings.crouchThreshhold;
    steering = Steering(deflection, isBraking);
    Output().RelativeInput = {deflection, isBraking ? -1 : 1};
    parts.ThumbstickKnob->SetPosition(offset);
}

void MobileInput_ThumbRect::OnPointerUp(const engine::Pointer& pointer) {
    if (finger.Is(pointer)) {
        ResetInput();
    }
}

void MobileInput_ThumbRect::ResetInput() {
    if (!isPreview) {
        finger.Release();
        isBraking = false;
        parts.Thumbstick->SetShown(false);
        Rest(ControlType::Thumbrect, SNorm8::One);
    }
}

void MobileInput_ThumbRect::RefreshThumbstickSize() {
    const SettingsManager& settings = Settings();
    const float threshold = settings.InputSettings.crouchThreshhold;
    parts.Thumbstick->SetSize(settings.ThumbrectSteeringZoneWidth.Value(),
                              settings.ThumbrectSteeringZoneHeight.Value());
    parts.ThumbStickCrouchThreshhold->SetScale({parts.ThumbStickCrouchThreshhold->Scale().x, threshold});
    // As wide as the deadzone's share and as tall as the part that does not brake. At 0.1, a
    // rectangle 300 wide shows a strip of 30, which is 15 to either side.
    parts.ThumbStickDeadZone->SetScale({settings.ThumbrectSteeringDeadzone.Value(), threshold});
    if (isPreview) {
        parts.Thumbstick->SetPosition({0, settings.ThumbrectVerticalOffset.Value()});
    }
}

} // namespace vellora
