#pragma once

#include "base/Event.h"
#include "engine/animation/Curve.h"

namespace vellora {

/// The tuning of the control schemes. Lengths are canvas units. A `default` seeds a preference; `min` and `max` only
/// bound its slider in the settings.
struct InputSettings {
    float defaultThumbrectDeadZoneRatio = 0.1f;
    float minThumbrectDeadZoneRatio = 0.2f;
    float maxThumbrectDeadZoneRatio = 0.5f;
    float defaultThumbrectWidth = 600;
    float minThumbrectWidth = 300;
    float maxThumbrectWidth = 1200;
    float defaultThumbrectHeight = 600;
    float minThumbrectHeight = 300;
    float maxThumbrectHeight = 1200;
    float defaultThumbrectVerticalOffset = 0;
    float minThumbrectVerticalOffset = 0;
    float maxThumbrectVerticalOffset = 300;
    float defaultThumbrectTransparency = 0;

    bool thumbControlsSteerWithLeftThumbDefaultValue = true;
    bool thumbControlsFollowHorizontallyDefaultValue = false;
    float defaultThumbControlsDeadZoneRatio = 0.1f;
    float minThumbControlsDeadZoneRatio = 0.2f;
    float maxThumbControlsDeadZoneRatio = 0.5f;
    float defaultThumbControlsWidth = 600;
    float minThumbControlsWidth = 300;
    float maxThumbControlsWidth = 1200;
    float defaultThumbControlsVerticalOffset = 0;
    float minThumbControlsVerticalOffset = 0;
    float maxThumbControlsVerticalOffset = 300;
    float defaultThumbControlsTransparency = 0;
    bool thumbControlsFollowVertically = true;

    /// Percentages.
    float defaultTiltControlsSensitivity = 55;
    float minTiltControlsSensitivity = 15;
    float maxTiltControlsSensitivity = 90;
    /// From the sensitivity as a fraction of its maximum to steering per g. The default needs about 23 degrees of
    /// tilt for full lock, the lowest setting 50 and the highest 14.
    engine::Curve tiltSensitivityCurve = engine::Curve::Linear({{0.0f, 1.0f}, {0.5f, 2.0f}, {1.0f, 4.0f}});
    float tiltDeadzoneRatio = 0.05f;
    float DefaultTiltControlsTransparency = 0;

    /// The fraction of the thumb rectangle's height beyond which a downward drag brakes.
    float crouchThreshhold = 0.2f;
    /// Scales the steering while braking.
    float breakMultiplier = 1;
    /// Shapes the deflection, which is 0 at the dead zone's edge and 1 at the slider's end.
    engine::Curve steeringCurve = engine::Curve::Linear({{0.0f, 0.0f}, {1.0f, 1.0f}});

    bool enableDebugUI = false;
    /// The testers' menu switches these two, outside retail builds.
    bool enableSkierDebugLines = false;
    bool enableSteeringPowerDebugLine = false;
    /// Raised by whoever changes the switches above.
    Event<> OnChanged;
};

} // namespace vellora
