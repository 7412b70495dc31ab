/*
 * Steers by the device's sideways acceleration and brakes while a touch is held, writing both to
 * the output each frame. Pointer events only record and broadcast the touch.
 */
#include "race/controls/MobileInput_TiltControls.h"

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

namespace vellora {

void MobileInput_TiltControls::OnCreate() {
    FollowTransparency(Settings().TiltControlsTransparency, transparencyGroup);
}

void MobileInput_TiltControls::OnEnable() {
    // Disabling does not clear the touch, so one that was still held then must not go on braking
    // now.
    SetBrakeTouch(std::nullopt);
    Use<engine::Platform>().SetKeepAwake(true);
}

void MobileInput_TiltControls::OnDisable() {
    Use<engine::Platform>().SetKeepAwake(false);
}

void MobileInput_TiltControls::OnPointerMove(const engine::Pointer& pointer) {
    // A move with no touch held must not start the brake, as SetBrakeTouch would do for any
    // position.
    if (pointerIsDown) {
        SetBrakeTouch(pointer.Position);
    }
}

void MobileInput_TiltControls::OnFrame() {
    const InputSettings& tuning = Settings().InputSettings;
    // Stored as a percentage or as a fraction.
    const float stored = Settings().TiltControlsSensitivity.Value();
    // With a maximum of 100, a stored 50 and a stored 0.5 both give 0.5.
    const float sensitivity = stored > 1 ? stored / tuning.maxTiltControlsSensitivity : stored;
    const float tilt = tuning.tiltSensitivityCurve.Evaluate(sensitivity) * Use<engine::Input>().Acceleration().x;

    Output().InputSteer = Quantize(Deflection(tilt, std::max(tuning.tiltDeadzoneRatio, 0.0f)));
    Output().InputThrottle = pointerIsDown ? SNorm8::NegOne : SNorm8::One;
}

void MobileInput_TiltControls::SetBrakeTouch(std::optional<engine::Vector2> position) {
    Output().BroadcastBrakeTouch(position);
    pointerIsDown = position.has_value();
}

} // namespace vellora
