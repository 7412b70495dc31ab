/*
 * Declares a control scheme whose pointer handlers all feed one brake state, while steering is
 * read from the device each frame.
 */
#pragma once

#include "race/controls/ControlScheme.h"

namespace vellora {

/// Tilting the device steers, and a touch brakes. The screen stays awake meanwhile.
class MobileInput_TiltControls final : public ControlScheme, public engine::IPointerHandler {
public:
    explicit MobileInput_TiltControls(WidgetRef transparencyGroup = {})
        : transparencyGroup(std::move(transparencyGroup)) {}

    void OnPointerDown(const engine::Pointer& pointer) override { SetBrakeTouch(pointer.Position); }
    void OnPointerMove(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer&) override { SetBrakeTouch(std::nullopt); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void SetBrakeTouch(std::optional<engine::Vector2> position);

    WidgetRef transparencyGroup;
    // Changed only by SetBrakeTouch, so that it agrees with the position last broadcast. OnFrame
    // reads it to choose between full brake and full tuck.
    bool pointerIsDown = false;
};

} // namespace vellora
