#pragma once

#include "engine/widgets/Box.h"
#include "engine/widgets/Pointer.h"

namespace vellora {

/// What the player is doing to the controls right now, by touch or by key. Each axis runs from -1 to 1.
struct HeldControls {
    static HeldControls Of(engine::World& world);

    float Steer = 0.0f;
    float Throttle = 0.0f;
};

enum class ButtonControl { Left, Right, Accel, Brake };

/// One of the four buttons of the `Buttons` scheme. Letting go of it zeroes its axis, even if its opposite is held.
class MobileInputButton : public engine::Component, public engine::IPointerHandler {
public:
    explicit MobileInputButton(ButtonControl which) : control(which) {}

    void ChangeButtonStatus(bool pressed);
    void OnPointerDown(const engine::Pointer&) override { ChangeButtonStatus(true); }
    void OnPointerUp(const engine::Pointer&) override { ChangeButtonStatus(false); }

    /// Whether its control is applied, by this button or by a key.
    bool IsApplied() const;

private:
    ButtonControl control;
};

/// Shows the steering as two bars that grow from the middle, each with a glow at full lock.
class TiltVisualizerScript : public engine::Component {
public:
    void UpdateIndicator(float value, const engine::Ref<engine::Box>& fillImage,
                         const engine::Ref<engine::Box>& gradientImage) const;

    float fillAmountScale = 1.0f;
    float maxInputThreshold = 0.95f;
    engine::Ref<engine::Box> leftImage;
    engine::Ref<engine::Box> leftImageGradient;
    engine::Ref<engine::Box> rightImage;
    engine::Ref<engine::Box> rightImageGradient;

private:
    void OnFrame() override;
};

/// Keeps its object's box under the braking finger.
class BrakeIndicator : public engine::Component {
public:
    /// None when the finger lifts.
    void OnBrakeTouchUpdate(std::optional<engine::Vector2> touch);
    void ToggleBrake(bool braking) { image->SetEnabled(braking); }

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Ref<engine::Box> image;
};

} // namespace vellora
