/*
 * Binds the player's settings to their keys in the preferences store and to the defaults that hold
 * until something is stored. Some defaults are fixed here, and the rest come from the tuning that
 * is passed in.
 */
#include "framework/settings/SettingsManager.h"

namespace vellora {

// The tuning is moved into the `InputSettings` member first, and the later defaults are read from
// there. Members are initialised in the order of their declaration, so it must stay declared ahead
// of the settings that use it. The control scheme is kept by name and not by number: `Thumbrect`
// gives the default "Thumbrect", whatever its place in the enumeration. Each key is the identity
// of a saved choice, so renaming one makes the setting start again from its default.
SettingsManager::SettingsManager(engine::Preferences& store, vellora::ControlType defaultControls,
                                 vellora::InputSettings tuning)
    : InputSettings(std::move(tuning)), MuteSfx(store, "MuteSfx", false), MuteMusic(store, "MuteMusic", false),
      ControlType(store, "ControlType", std::string(GetControlTypeName(defaultControls))),
      ThumbControlsSteerWithLeftThumb(store, "ThumbControlsSteerWithLeftThumb",
                                      InputSettings.thumbControlsSteerWithLeftThumbDefaultValue),
      ThumbControlsFollowThumbHorizontally(store, "ThumbControlsFollowThumbHorizontally",
                                           InputSettings.thumbControlsFollowHorizontallyDefaultValue),
      ThumbControlsSteeringDeadzone(store, "ThumbControlsSteeringDeadzone",
                                    InputSettings.defaultThumbControlsDeadZoneRatio),
      ThumbControlsSteeringZoneWidth(store, "ThumbControlsSteeringZoneWidth", InputSettings.defaultThumbControlsWidth),
      ThumbControlsVerticalOffset(store, "ThumbControlsVerticalOffset",
                                  InputSettings.defaultThumbControlsVerticalOffset),
      ThumbControlsTransparency(store, "ThumbControlsTransparency", InputSettings.defaultThumbControlsTransparency),
      ThumbrectSteeringDeadzone(store, "ThumbrectSteeringDeadzone", InputSettings.defaultThumbrectDeadZoneRatio),
      ThumbrectSteeringZoneHeight(store, "ThumbrectSteeringZoneHeight", InputSettings.defaultThumbrectHeight),
      ThumbrectSteeringZoneWidth(store, "ThumbrectSteeringZoneWidth", InputSettings.defaultThumbrectWidth),
      ThumbrectVerticalOffset(store, "ThumbrectVerticalOffset", InputSettings.defaultThumbrectVerticalOffset),
      ThumbrectTransparency(store, "ThumbrectTransparency", InputSettings.defaultThumbrectTransparency),
      TiltControlsSensitivity(store, "TiltControlsSensitivity", InputSettings.defaultTiltControlsSensitivity),
      TiltControlsTransparency(store, "TiltControlsTransparency", InputSettings.DefaultTiltControlsTransparency),
      ShowBrakeIndicator(store, "ShowBrakeIndicator", true), ShowOpponentTrail(store, "ShowOpponentTrail", true),
      ShowFlagIndicators(store, "ShowFlagIndicators", true),
      ShowProgressionIndicator(store, "ShowProgressionIndicator", true) {}

} // namespace vellora
