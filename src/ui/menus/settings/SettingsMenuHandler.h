#pragma once

#include "engine/widgets/controls/Button.h"
#include "ui/menus/settings/SettingsSlider.h"
#include "ui/menus/settings/ToggleButtonHandler.h"

namespace vellora {

namespace engine {
struct Locale;
} // namespace engine

/// Binds the controls of the settings screen to the player's settings. It does so once, when the screen is first
/// shown, which must be after start-up. Each control is optional.
class SettingsMenuHandler final : public engine::Component {
public:
    /// Drops the languages whose code marks them as placeholders; the order of the rest may change.
    static void RemovePlaceholderLanguagesInRetailBuild(std::vector<engine::Locale>& languages);

    /// Goes on to the next language, and after the last one to the system's.
    void CycleThroughLanguages();
    /// Opens a mail that already says which player, build and device it is about.
    void ContactSupport();
    /// Brings the newsletter switch up to date with the account and the connection.
    void Refresh();

    void ResetThumbrectControlsToDefault();
    void ResetThumbControlsToDefault();
    void ResetTiltControlsToDefault();

    using SwitchRef = engine::Ref<ToggleButtonHandler>;
    using SliderRef = engine::Ref<SettingsSlider>;

    SwitchRef SfxToggle;
    SwitchRef MusicToggle;
    SwitchRef AnalyticsToggle;
    engine::Ref<engine::Button> LocaleButton;
    engine::Ref<engine::Label> LocaleLabel;

    SwitchRef ThumbControlsSteerWithLeftThumbToggle;
    SwitchRef ThumbControlsFollowThumbHorizontallyToggle;
    SliderRef ThumbControlsSteeringZoneWidthSlider;
    SliderRef ThumbControlsVerticalOffsetSlider;
    SliderRef ThumbControlsTransparencySlider;
    SliderRef TiltSensitivitySlider;
    SliderRef TiltTransparencySlider;

    SwitchRef BrakeIndicatorToggle;
    SwitchRef OpponentTrailsToggle;
    SwitchRef FlagIndicatorsToggle;
    SwitchRef ProgressionIndicatorToggle;
    SwitchRef LowFidelityModeToggle;

    SwitchRef NewsNotificationToggle;
    SwitchRef GameplayNotificationToggle;
    SwitchRef SocialNotificationToggle;
    SwitchRef NewsletterToggle;

private:
    static constexpr int SystemLanguageIndex = -1;

    void OnStart() override;
    void OnEnable() override;

    void InitializeGeneralTab();
    void InitializeLanguage();
    void InitializeControlsTab();
    void InitializeVisualsTab();
    void InitializeNotificationsTab();
    void Bind(const SwitchRef& toggle, bool isOn, std::function<void(bool)> onPressed);
    void InitializeToggleButtonHandler(const SwitchRef& toggle, BoolPlayerPref& preference,
                                       void (*report)(bool) = nullptr);

    void UpdateLocaleLabel(engine::LocalizedString text);
    void SendLanguageAnalytics();
    void ListenToNewsletter();
    void UpdateNewsletterSubscription(bool subscribed);

    int currentLocaleIndex = SystemLanguageIndex;
    bool isBound = false;
};

} // namespace vellora
