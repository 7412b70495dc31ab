#pragma once

#include "race/controls/ControlScheme.h"

namespace vellora {

/// A rectangle hangs from the thumb: sideways steers, far enough down brakes, and anything else tucks.
class MobileInput_ThumbRect final : public ControlScheme, public engine::IPointerHandler {
public:
    struct Parts {
        /// The rectangle, with its pivot at the middle of its top edge. It holds the three below, anchored there.
        WidgetRef Thumbstick;
        /// These two are as large as the rectangle, and are scaled down about that point.
        WidgetRef ThumbStickCrouchThreshhold;
        WidgetRef ThumbStickDeadZone;
        WidgetRef ThumbstickKnob;
        WidgetRef TransparencyGroup;
    };

    /// A preview, for the settings, is always shown and neither listens nor steers.
    explicit MobileInput_ThumbRect(Parts widgets, bool isPreview = false)
        : parts(std::move(widgets)), isPreview(isPreview) {}

    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnPointerMove(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer& pointer) override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { ResetInput(); }
    void RefreshThumbstickSize();
    void ResetInput();

    Parts parts;
    bool isPreview;
    HeldPointer finger;
    SNorm8 steering;
    bool isBraking = false;
};

} // namespace vellora
