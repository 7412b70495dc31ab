#include "ui/race/controls/ControlWidgets.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "race/controls/MobileInput.h"
#include "race/controls/SkierControls.h"

namespace vellora {
namespace {

bool Steers(ButtonControl control) {
    return control == ButtonControl::Left || control == ButtonControl::Right;
}

SNorm8 ValueOf(ButtonControl control) {
    return control == ButtonControl::Left || control == ButtonControl::Brake ? SNorm8::NegOne : SNorm8::One;
}

} // namespace

HeldControls HeldControls::Of(engine::World& world) {
    const SimulationInput input = SkierControls::GetCurrentInput(MobileInput::Of(world), world.TryUse<engine::Input>());
    return {input.SteeringAnalog.ToFloat() + input.SteeringDigital.ToFloat(), input.Throttle.ToFloat()};
}

void MobileInputButton::ChangeButtonStatus(bool pressed) {
    MobileInput& input = MobileInput::Of(GetWorld());
    (Steers(control) ? input.InputSteer : input.InputThrottle) = pressed ? ValueOf(control) : SNorm8::Zero;
}

bool MobileInputButton::IsApplied() const {
    const HeldControls held = HeldControls::Of(GetWorld());
    return (Steers(control) ? held.Steer : held.Throttle) == ValueOf(control).ToFloat();
}

void TiltVisualizerScript::UpdateIndicator(float value, const engine::Ref<engine::Box>& fillImage,
                                           const engine::Ref<engine::Box>& gradientImage) const {
    if (fillImage) {
        fillImage->SetFillAmount(fillAmountScale * value);
    }
    if (gradientImage) {
        gradientImage->SetOpacity(value > maxInputThreshold ? 1.0f : 0.0f);
    }
}

void TiltVisualizerScript::OnFrame() {
    const float steer = HeldControls::Of(GetWorld()).Steer;
    UpdateIndicator(std::max(-steer, 0.0f), leftImage, leftImageGradient);
    UpdateIndicator(std::max(steer, 0.0f), rightImage, rightImageGradient);
}

void BrakeIndicator::OnCreate() {
    image = Object().Get<engine::Box>();
    ToggleBrake(false);
}

void BrakeIndicator::OnStart() {
    const MobileInput& input = MobileInput::Of(GetWorld());
    WhileAlive(input.OnBrakeTouch.Subscribe(*this, &BrakeIndicator::OnBrakeTouchUpdate));
    ToggleBrake(input.InputThrottle < SNorm8::Zero);
}

void BrakeIndicator::OnBrakeTouchUpdate(std::optional<engine::Vector2> touch) {
    ToggleBrake(touch.has_value());
    if (touch) {
        image->SetScreenPosition(*touch);
    }
}

} // namespace vellora
