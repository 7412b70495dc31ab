#pragma once

#include "engine/widgets/Pointer.h"
#include "engine/widgets/Widget.h"
#include "framework/settings/SettingsManager.h"
#include "race/controls/MobileInput.h"

namespace vellora {

/// The base of the components that turn touches and tilt into `MobileInput`. Each sits on the object of a widget that
/// covers the area it listens to, and needs the settings manager in `Systems`.
class ControlScheme : public engine::Component {
protected:
    using WidgetRef = engine::Ref<engine::Widget>;

    MobileInput& Output() const { return MobileInput::Of(GetWorld()); }
    static SettingsManager& Settings();
    /// Lets go of the controls, unless another scheme is the chosen one: a tuck left behind would shut out its keys.
    void Rest(ControlType ownType, SNorm8 throttle) const;
    /// Pixels for each unit of the scheme's widgets.
    engine::Vector2 PixelsPerUnit() const;

    /// Calls `apply` with the preference's value now and at every change.
    template <typename T, typename Apply>
    void Follow(const PlayerPref<T>& preference, Apply apply) {
        apply(preference.Value());
        WhileAlive(preference.ValueChanged.Subscribe(std::move(apply)));
    }
    void FollowTransparency(const FloatPlayerPref& transparency, WidgetRef group);

    /// Half of a slider's width, which is never zero.
    static float HalfWidth(const FloatPlayerPref& width);
    /// -1 to 1: 0 within the dead zone, and rising evenly from its edge.
    static float Deflection(float ratio, float deadZone);
    /// The steering for a deflection, by the curve of the input settings.
    static SNorm8 Steering(float deflection, bool isBraking);
    static SNorm8 Quantize(float value);
};

/// The one pointer that a control follows.
class HeldPointer {
public:
    bool IsDown() const { return id.has_value(); }
    bool Is(const engine::Pointer& pointer) const { return id == pointer.Id; }
    /// In pixels from where it went down.
    engine::Vector2 Offset(const engine::Pointer& pointer) const { return pointer.Position - start; }

    void Take(const engine::Pointer& pointer) {
        id = pointer.Id;
        start = pointer.Position;
    }
    void Release() { id.reset(); }

private:
    std::optional<int> id;
    engine::Vector2 start{0};
};

} // namespace vellora
