/*
 * Builds one simulation input from touch and keyboard. Touch is copied first, and the keyboard is
 * read only if that left both steering and throttle at zero.
 */
#include "race/controls/SkierControls.h"

#include "engine/input/Input.h"
#include "race/controls/MobileInput.h"

namespace vellora::SkierControls {
namespace {

using engine::Key;

bool UpdateMobileInput(const MobileInput& touch, SimulationInput& input) {
    input.SteeringAnalog = touch.InputSteer;
    input.Throttle = touch.InputThrottle;
    // This result decides whether the keyboard is read at all, so while touch steers or sets the
    // throttle, the jump and checkpoint keys are ignored too.
    return input.SteeringAnalog != SNorm8::Zero || input.Throttle != SNorm8::Zero;
}

void UpdateKeyboard(const engine::Input& keys, SimulationInput& input) {
    // Up wins over Down, and below Left wins over Right, when both are held.
    input.Throttle = keys.IsHeld(Key::Up) ? SNorm8::One : keys.IsHeld(Key::Down) ? SNorm8::NegOne : SNorm8::Zero;
    input.SteeringDigital = keys.IsHeld(Key::Left)    ? SNorm8::NegOne
                            : keys.IsHeld(Key::Right) ? SNorm8::One
                                                      : SNorm8::Zero;
    input.QuickCheckpoint = !VELLORA_RETAIL && keys.IsHeld(Key::F5);
    input.Jump = keys.IsHeld(Key::Space);
}

} // namespace

SimulationInput GetCurrentInput(const MobileInput& touch, const engine::Input* keyboard) {
    SimulationInput input;
    if (!UpdateMobileInput(touch, input) && keyboard) {
        UpdateKeyboard(*keyboard, input);
    }
    return input;
}

} // namespace vellora::SkierControls
