#pragma once

#include "framework/settings/ControlType.h"
#include "framework/settings/InputSettings.h"
#include "framework/settings/PlayerPref.h"

namespace vellora {

/// The player's settings on this device. The notification settings live on the back end: see `NotificationSettings`.
class SettingsManager {
public:
    static constexpr std::string_view HighQualitySettingName = "High";
    static constexpr std::string_view LowQualitySettingName = "Low";

    /// `defaultControls` is the scheme until the player picks one.
    explicit SettingsManager(engine::Preferences& store,
                             vellora::ControlType defaultControls = vellora::ControlType::ThumbControls,
                             vellora::InputSettings tuning = {});

    vellora::InputSettings InputSettings;

    BoolPlayerPref MuteSfx;
    BoolPlayerPref MuteMusic;
    /// The name of a `vellora::ControlType`.
    StringPlayerPref ControlType;

    BoolPlayerPref ThumbControlsSteerWithLeftThumb;
    BoolPlayerPref ThumbControlsFollowThumbHorizontally;
    FloatPlayerPref ThumbControlsSteeringDeadzone;
    FloatPlayerPref ThumbControlsSteeringZoneWidth;
    FloatPlayerPref ThumbControlsVerticalOffset;
    FloatPlayerPref ThumbControlsTransparency;

    FloatPlayerPref ThumbrectSteeringDeadzone;
    FloatPlayerPref ThumbrectSteeringZoneHeight;
    FloatPlayerPref ThumbrectSteeringZoneWidth;
    FloatPlayerPref ThumbrectVerticalOffset;
    FloatPlayerPref ThumbrectTransparency;

    FloatPlayerPref TiltControlsSensitivity;
    FloatPlayerPref TiltControlsTransparency;

    BoolPlayerPref ShowBrakeIndicator;
    BoolPlayerPref ShowOpponentTrail;
    BoolPlayerPref ShowFlagIndicators;
    BoolPlayerPref ShowProgressionIndicator;

    /// Whether the quality level is "Low".
    bool EnableLowFideltyMode = false;
};

} // namespace vellora
