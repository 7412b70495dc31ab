/*
 * Turns two thumbs into steering and throttle. Each ThumbInputZone follows a finger and passes it
 * to the MobileInput_ThumbControls among its parents, which moves the slider and writes the
 * steering at once. Braking is only remembered there, and OnFrame turns it into the throttle.
 */
#include "race/controls/MobileInput_ThumbControls.h"

namespace vellora {

using engine::Vector2;

void MobileInput_ThumbControls::OnCreate() {
    const SettingsManager& settings = Settings();
    Follow(settings.ThumbControlsSteerWithLeftThumb, [this](bool withLeftThumb) {
        parts.LeftSteeringLayout->SetShown(withLeftThumb);
        parts.RightSteeringLayout->SetShown(!withLeftThumb);
    });
    FollowTransparency(settings.ThumbControlsTransparency, parts.TransparencyGroup);
    // Both preferences lead to the same resize, because the dead zone's bar is a share of the full
    // width.
    Follow(settings.ThumbControlsSteeringZoneWidth, [this](float) { ResizeThumbSlider(); });
    Follow(settings.ThumbControlsSteeringDeadzone, [this](float) { ResizeThumbSlider(); });
    parts.ThumbSlider->SetShown(false);
}

void MobileInput_ThumbControls::OnFrame() {
    // Written anew every frame, so a brake touch takes effect at the next frame and lifting the
    // finger returns to the tuck.
    Output().InputThrottle = isBraking ? SNorm8::NegOne : SNorm8::One;
}

void MobileInput_ThumbControls::OnDisable() {
    OnPointerUpSteering();
    // Also clears isBraking, so the brake is not still held when the component is enabled again.
    SetBrakeTouch(std::nullopt);
    Rest(ControlType::ThumbControls, SNorm8::One);
}

void MobileInput_ThumbControls::ResizeThumbSlider() {
    const float width = Settings().ThumbControlsSteeringZoneWidth.Value();
    parts.ThumbSliderBar->SetWidth(width);
    parts.ThumbSliderDeadzone->SetWidth(width * Settings().ThumbControlsSteeringDeadzone.Value());
}

void MobileInput_ThumbControls::OnPointerDownSteering(Vector2 position) {
    startPos = position;
}

void MobileInput_ThumbControls::OnPointerMoveSteering(Vector2 position, const engine::Rect& zone) {
    const SettingsManager& settings = Settings();
    const float halfWidth = HalfWidth(settings.ThumbControlsSteeringZoneWidth);
    const float scale = PixelsPerUnit().x;
    const float x = std::clamp(position.x, zone.Min.x - halfWidth, zone.Max.x + halfWidth);
    const float y = std::clamp(position.y + settings.ThumbControlsVerticalOffset.Value(), zone.Min.y, zone.Max.y);

    // From here on the offset is in widget units, not pixels, and is limited to the slider's half
    // width.
    const float offset = std::clamp((x - startPos.x) / scale, -halfWidth, halfWidth);
    if (settings.ThumbControlsFollowThumbHorizontally.Value() && std::abs(offset) >= halfWidth) {
        // Drags the slider along once the thumb passes its end, so that turning back responds at
        // once. With a half width of 100, a scale of 2, the start at 500 and the thumb at 800, the
        // offset is held at 100 and the start moves to 600.
        startPos.x = x - offset * scale;
    }
    const float deflection = Deflection(offset / halfWidth, settings.ThumbControlsSteeringDeadzone.Value());
    // Braking is read from the throttle last written, which selects the brake multiplier.
    Output().InputSteer = Steering(deflection, Output().InputThrottle < SNorm8::Zero);

    const float sliderY = settings.InputSettings.thumbControlsFollowVertically ? y : startPos.y;
    parts.ThumbSlider->SetScreenPosition({startPos.x, sliderY}).SetShown(true);
    parts.ThumbSliderKnob->SetPosition({offset, 0});
}

void MobileInput_ThumbControls::OnPointerUpSteering() {
    parts.ThumbSlider->SetShown(false);
    Output().InputSteer = SNorm8::Zero;
}

void MobileInput_ThumbControls::SetBrakeTouch(std::optional<Vector2> position) {
    Output().BroadcastBrakeTouch(position);
    isBraking = position.has_value();
}

void ThumbInputZone::OnPointerDown(const engine::Pointer& pointer) {
    thumbControls = Object().GetInParents<MobileInput_ThumbControls>();
    // Without a parent to feed, the finger is not taken, so the later handlers have nothing to
    // follow.
    if (!thumbControls) {
        return;
    }
    finger.Take(pointer);
    if (zoneType == ZoneType::Steering) {
        thumbControls->OnPointerDownSteering(pointer.Position);
    }
    // Handled as a move straight away, so that the slider appears or the brake engages before the
    // finger travels. The steering start must already be set, as the offset is measured from it.
    OnPointerMove(pointer);
}

void ThumbInputZone::OnPointerMove(const engine::Pointer& pointer) {
    if (zoneType == ZoneType::Braking && finger.IsDown()) {
        thumbControls->SetBrakeTouch(pointer.Position);
    } else if (finger.Is(pointer)) {
        thumbControls->OnPointerMoveSteering(pointer.Position, Object().Get<engine::Widget>()->ScreenRect());
    }
}

void ThumbInputZone::OnPointerUp(const engine::Pointer& pointer) {
    if (finger.Is(pointer)) {
        ResetInput();
    }
}

void ThumbInputZone::ResetInput() {
    // Also runs when the zone is disabled. An idle zone must not release anything, since the other
    // layout has zones feeding the same controls.
    if (finger.IsDown() && thumbControls) {
        zoneType == ZoneType::Braking ? thumbControls->SetBrakeTouch(std::nullopt)
                                      : thumbControls->OnPointerUpSteering();
    }
    finger.Release();
}

} // namespace vellora
