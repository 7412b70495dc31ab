#pragma once

#include "race/controls/ControlScheme.h"

namespace vellora {

/// One thumb steers on a slider that appears under it; the other brakes. The skier tucks unless he brakes.
class MobileInput_ThumbControls final : public ControlScheme {
public:
    struct Parts {
        /// Each holds a steering and a braking `ThumbInputZone`; one of the two is shown.
        WidgetRef LeftSteeringLayout;
        WidgetRef RightSteeringLayout;
        WidgetRef TransparencyGroup;
        /// Holds the three below, each anchored at its centre.
        WidgetRef ThumbSlider;
        WidgetRef ThumbSliderBar;
        WidgetRef ThumbSliderDeadzone;
        WidgetRef ThumbSliderKnob;
    };

    explicit MobileInput_ThumbControls(Parts widgets) : parts(std::move(widgets)) {}

    void OnPointerDownSteering(engine::Vector2 position);
    void OnPointerMoveSteering(engine::Vector2 position, const engine::Rect& zone);
    void OnPointerUpSteering();
    /// Where the braking finger is; none when it lifts.
    void SetBrakeTouch(std::optional<engine::Vector2> position);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    void ResizeThumbSlider();

    Parts parts;
    engine::Vector2 startPos{0};
    bool isBraking = false;
};

/// The area of a widget that feeds the `MobileInput_ThumbControls` above it.
class ThumbInputZone final : public engine::Component, public engine::IPointerHandler {
public:
    enum class ZoneType { Steering, Braking };

    explicit ThumbInputZone(ZoneType type) : zoneType(type) {}

    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnPointerMove(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer& pointer) override;

private:
    void OnDisable() override { ResetInput(); }
    void ResetInput();

    ZoneType zoneType;
    engine::Ref<MobileInput_ThumbControls> thumbControls;
    HeldPointer finger;
};

} // namespace vellora
