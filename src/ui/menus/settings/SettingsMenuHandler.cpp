/*
 * Connects the controls of the settings screen to where the values live: preferences, the
 * analytics and notification managers, the localization and the online profile. OnStart binds each
 * tab once; from then on a press runs the handler given to Bind, while changed preferences flow
 * back into the switches and sliders that watch them. The newsletter switch differs, since its
 * state depends on the account and the connection: it is connected again on later enables and
 * recomputed by Refresh. The language button steps an index through the offered languages, with -1
 * for the system's.
 */
#include "ui/menus/settings/SettingsMenuHandler.h"

#include "engine/localization/Localization.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "framework/Systems.h"
#include "framework/phases/Phases.h"
#include "framework/settings/SettingsManager.h"
#include "framework/util/Lists.h"
#include "framework/util/StringExtensions.h"
#include "progression/profile/PlayerProfileManager.h"
#include "services/NotificationSettings.h"
#include "services/Services.h"
#include "services/analytics/AllEvents.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/menus/settings/SupportMail.h"

namespace vellora {

namespace {

using engine::Localization;

SettingsManager& PlayerSettings() {
    return *Systems::Get().SettingsManager;
}

LocalizedString LocalizedNameFor(const engine::Locale& language) {
    if (language.Code == "en-GB") {
        return LocalizedString("Language: English");
    }
    return language.Code == "de" ? LocalizedString("Language: German") : LocalizedString::Verbatim(language.Name);
}

std::vector<engine::Locale> OfferedLanguages(const Localization& localization) {
    // A copy, so that dropping placeholders leaves the localization's own list alone. It is
    // rebuilt for each use, and currentLocaleIndex fits it because the same available locales give
    // the same order each time.
    std::vector languages(localization.AvailableLocales().begin(), localization.AvailableLocales().end());
    SettingsMenuHandler::RemovePlaceholderLanguagesInRetailBuild(languages);
    return languages;
}

void InitializeSlider(const SettingsMenuHandler::SliderRef& slider, FloatPlayerPref& preference, float min, float max,
                      float defaultValue) {
    if (slider) {
        slider->Set(&preference, min, max, defaultValue);
    }
}

} // namespace

// Must run once only: Bind adds a subscription that lasts as long as this component, so a second
// pass would run the handlers twice per press.
void SettingsMenuHandler::OnStart() {
    InitializeGeneralTab();
    InitializeControlsTab();
    InitializeVisualsTab();
    InitializeNotificationsTab();
    isBound = true;
}

// An enable that comes before OnStart does nothing, since OnStart connects the newsletter switch
// itself. Later ones must connect it again, because those connections last only while the
// component is enabled.
void SettingsMenuHandler::OnEnable() {
    if (isBound) {
        ListenToNewsletter();
    }
}

// Setting the first state raises no event, so onPressed hears only presses, and it receives the
// state after the press.
void SettingsMenuHandler::Bind(const SwitchRef& toggle, bool isOn, std::function<void(bool)> onPressed) {
    if (toggle) {
        toggle->SetToggleState(isOn);
        WhileAlive(toggle->OnToggleButtonPressed.Subscribe(std::move(onPressed)));
    }
}

// Works in both directions: a press writes the preference, and a preference changed elsewhere,
// such as by a reset method, moves the switch. The echo of a press ends there, as SetToggleState
// raises no event. The preference is captured by reference and must outlive the switch.
void SettingsMenuHandler::InitializeToggleButtonHandler(const SwitchRef& toggle, BoolPlayerPref& preference,
                                                        void (*report)(bool)) {
    if (!toggle) {
        return;
    }
    toggle->WhileAlive(preference.ValueChanged.Subscribe(*toggle, &ToggleButtonHandler::SetToggleState));
    Bind(toggle, preference.Value(), [&preference, report](bool isOn) {
        preference.SetValue(isOn);
        if (report) {
            report(isOn);
        }
    });
}

void SettingsMenuHandler::InitializeGeneralTab() {
    // The switch says whether sound is on, the preference whether it is muted, so the value is
    // negated both ways: a press to on stores MuteSfx as false. Music works the same way.
    Bind(SfxToggle, !PlayerSettings().MuteSfx.Value(), [](bool isOn) {
        PlayerSettings().MuteSfx.SetValue(!isOn);
        AllEvents::SettingsSfxOnOrOff(isOn);
    });
    Bind(MusicToggle, !PlayerSettings().MuteMusic.Value(), [](bool isOn) {
        PlayerSettings().MuteMusic.SetValue(!isOn);
        AllEvents::SettingsMusicOnOrOff(isOn);
    });
    AnalyticsManager& analytics = *Systems::Get().AnalyticsManager;
    Bind(AnalyticsToggle, analytics.IsEnabled(), [&analytics](bool isOn) { analytics.SetIsEnabled(isOn); });
    InitializeLanguage();
}

void SettingsMenuHandler::InitializeLanguage() {
    const Localization& localization = Use<Localization>();
    const std::string chosen = Use<engine::Preferences>().GetString(std::string(Localization::PreferenceKey), "");
    const std::vector<engine::Locale> languages = OfferedLanguages(localization);
    // A stored code that matches no offered language leaves the index at SystemLanguageIndex; a
    // match on the third language gives 2.
    const auto found =
        std::find_if(languages.begin(), languages.end(), [&](auto& each) { return each.Code == chosen; });
    if (found != languages.end()) {
        currentLocaleIndex = static_cast<int>(found - languages.begin());
    }
    if (LocaleButton) {
        // Until a language is chosen the game follows the system's, and the first press picks the first language;
        // naming that language here would make the press seem to do nothing.
        UpdateLocaleLabel(currentLocaleIndex == SystemLanguageIndex ? LocalizedString("Language: System")
                                                                    : LocalizedNameFor(localization.SelectedLocale()));
        LocaleButton->OnClick(*this, &SettingsMenuHandler::CycleThroughLanguages);
        SendLanguageAnalytics();
    }
}

void SettingsMenuHandler::RemovePlaceholderLanguagesInRetailBuild(std::vector<engine::Locale>& languages) {
    // The index stays put after a removal, because another element may now sit in that slot and
    // must be tested too. With the codes de, placeholder, fr, the removal at 1 brings fr to 1, and
    // advancing would skip it.
    for (std::ptrdiff_t index = 0; index < std::ssize(languages);) {
        if (StringExtensions::ContainsIgnoreCase(languages.begin()[index].Code, "placeholder")) {
            Misc::RemoveAtUnordered(languages, index);
        } else {
            ++index;
        }
    }
}

void SettingsMenuHandler::CycleThroughLanguages() {
    Localization& localization = Use<Localization>();
    const std::vector<engine::Locale> languages = OfferedLanguages(localization);
    // With three languages the index runs -1, 0, 1, 2 and then back to -1, since 3 is not below
    // the size. With none on offer it stays at -1.
    currentLocaleIndex = currentLocaleIndex + 1 < std::ssize(languages) ? currentLocaleIndex + 1 : SystemLanguageIndex;
    if (currentLocaleIndex == SystemLanguageIndex) {
        const engine::Locale* system = localization.SystemLocale();
        // If the system's locale is not known, FallbackCode is selected, while the label still
        // names the system's language.
        localization.SelectLocale(system ? std::string_view(system->Code) : Localization::FallbackCode);
        UpdateLocaleLabel(LocalizedString("Language: System"));
    } else {
        localization.SelectLocale(languages.begin()[currentLocaleIndex].Code);
        UpdateLocaleLabel(LocalizedNameFor(localization.SelectedLocale()));
    }
    SendLanguageAnalytics();
}

void SettingsMenuHandler::UpdateLocaleLabel(LocalizedString text) {
    if (LocaleLabel) {
        LocaleLabel->SetText(std::move(text));
    }
}

void SettingsMenuHandler::SendLanguageAnalytics() {
    AllEvents::SettingsLanguage(Use<Localization>().SelectedLocale().Code);
}

void SettingsMenuHandler::ContactSupport() {
    // The profile is read at the press, so the mail names the account in use at that moment.
    const Systems& systems = Systems::Get();
    Use<engine::Platform>().OpenUrl(SupportMailUrl(systems.Config.SupportAddress.Value(),
                                                   systems.PlayerProfileManager->Profile().MetaData,
                                                   Use<engine::Device>(), Use<Localization>()));
}

// The sliders keep pointers to these preferences, so a move is stored at once and a reset comes
// back the same way. Both transparencies run from 0 to 1; the other ranges come from the tuning.
void SettingsMenuHandler::InitializeControlsTab() {
    SettingsManager& settings = PlayerSettings();
    const InputSettings& tuning = settings.InputSettings;
    InitializeToggleButtonHandler(ThumbControlsSteerWithLeftThumbToggle, settings.ThumbControlsSteerWithLeftThumb);
    InitializeToggleButtonHandler(ThumbControlsFollowThumbHorizontallyToggle,
                                  settings.ThumbControlsFollowThumbHorizontally);
    InitializeSlider(ThumbControlsSteeringZoneWidthSlider, settings.ThumbControlsSteeringZoneWidth,
                     tuning.minThumbControlsWidth, tuning.maxThumbControlsWidth, tuning.defaultThumbControlsWidth);
    InitializeSlider(ThumbControlsVerticalOffsetSlider, settings.ThumbControlsVerticalOffset,
                     tuning.minThumbControlsVerticalOffset, tuning.maxThumbControlsVerticalOffset,
                     tuning.defaultThumbControlsVerticalOffset);
    InitializeSlider(ThumbControlsTransparencySlider, settings.ThumbControlsTransparency, 0, 1,
                     tuning.defaultThumbControlsTransparency);
    InitializeSlider(TiltSensitivitySlider, settings.TiltControlsSensitivity, tuning.minTiltControlsSensitivity,
                     tuning.maxTiltControlsSensitivity, tuning.defaultTiltControlsSensitivity);
    InitializeSlider(TiltTransparencySlider, settings.TiltControlsTransparency, 0, 1,
                     tuning.DefaultTiltControlsTransparency);
}

void SettingsMenuHandler::ResetThumbrectControlsToDefault() {
    SettingsManager& settings = PlayerSettings();
    const InputSettings& tuning = settings.InputSettings;
    settings.ThumbrectSteeringDeadzone.SetValue(tuning.defaultThumbrectDeadZoneRatio);
    settings.ThumbrectSteeringZoneHeight.SetValue(tuning.defaultThumbrectHeight);
    settings.ThumbrectSteeringZoneWidth.SetValue(tuning.defaultThumbrectWidth);
    settings.ThumbrectVerticalOffset.SetValue(tuning.defaultThumbrectVerticalOffset);
    settings.ThumbrectTransparency.SetValue(0);
}

// Writes preferences only; the switches and sliders bound to them follow through ValueChanged. A
// bound slider rounds what it receives to its step and writes that back, so a default takes effect
// as the nearest step.
void SettingsMenuHandler::ResetThumbControlsToDefault() {
    SettingsManager& settings = PlayerSettings();
    const InputSettings& tuning = settings.InputSettings;
    settings.ThumbControlsSteerWithLeftThumb.SetValue(tuning.thumbControlsSteerWithLeftThumbDefaultValue);
    settings.ThumbControlsFollowThumbHorizontally.SetValue(tuning.thumbControlsFollowHorizontallyDefaultValue);
    settings.ThumbControlsSteeringDeadzone.SetValue(tuning.defaultThumbControlsDeadZoneRatio);
    settings.ThumbControlsSteeringZoneWidth.SetValue(tuning.defaultThumbControlsWidth);
    settings.ThumbControlsVerticalOffset.SetValue(tuning.defaultThumbControlsVerticalOffset);
    settings.ThumbControlsTransparency.SetValue(0);
}

void SettingsMenuHandler::ResetTiltControlsToDefault() {
    SettingsManager& settings = PlayerSettings();
    settings.TiltControlsSensitivity.SetValue(settings.InputSettings.defaultTiltControlsSensitivity);
    settings.TiltControlsTransparency.SetValue(settings.InputSettings.DefaultTiltControlsTransparency);
}

void SettingsMenuHandler::InitializeVisualsTab() {
    using namespace AllEvents;
    SettingsManager& settings = PlayerSettings();
    InitializeToggleButtonHandler(BrakeIndicatorToggle, settings.ShowBrakeIndicator, SettingsBreakIndicatorOnOrOff);
    InitializeToggleButtonHandler(OpponentTrailsToggle, settings.ShowOpponentTrail, SettingsOpponentTrailOnOrOff);
    InitializeToggleButtonHandler(FlagIndicatorsToggle, settings.ShowFlagIndicators, SettingsFlagIndicatorOnOrOff);
    InitializeToggleButtonHandler(ProgressionIndicatorToggle, settings.ShowProgressionIndicator,
                                  SettingsProgressionIndicatorOnOrOff);
    // This setting is read and assigned directly, not through Value and SetValue, so it uses Bind
    // alone. A press also changes the renderer's quality at once.
    Bind(LowFidelityModeToggle, settings.EnableLowFideltyMode, [this](bool isOn) {
        PlayerSettings().EnableLowFideltyMode = isOn;
        Use<engine::Renderer>().Quality = isOn ? engine::QualityLevel::Low : engine::QualityLevel::High;
    });
}

void SettingsMenuHandler::InitializeNotificationsTab() {
    NotificationSettings& push = *Systems::Get().NotificationSettings;
    // The captures refer to the notification settings themselves, not to locals of this function,
    // so that object must outlive the switches. The cached value changes before the setter passed
    // as `send` is called. Anything other than Enabled shows as off.
    const auto bind = [&](const SwitchRef& toggle, NotificationsSetting& cached, auto send) {
        Bind(toggle, cached == NotificationsSetting::Enabled, [&push, &cached, send](bool isOn) {
            cached = isOn ? NotificationsSetting::Enabled : NotificationsSetting::Disabled;
            (push.*send)(isOn);
        });
    };
    bind(NewsNotificationToggle, push.NewsNotificationSetting, &NotificationSettings::SetNewsNotificationsEnabled);
    bind(GameplayNotificationToggle, push.GameplayNotificationSetting,
         &NotificationSettings::SetGameplayNotificationsEnabled);
    bind(SocialNotificationToggle, push.SocialNotificationSetting,
         &NotificationSettings::SetSocialNotificationsEnabled);
    ListenToNewsletter();
}

void SettingsMenuHandler::ListenToNewsletter() {
    if (!NewsletterToggle) {
        return;
    }
    const Systems& systems = Systems::Get();
    const auto refresh = [this](auto) { Refresh(); };
    WhileEnabled(
        NewsletterToggle->OnToggleButtonPressed.Subscribe(*this, &SettingsMenuHandler::UpdateNewsletterSubscription));
    // The account screens open over this one, and may come back with another account.
    WhileEnabled(systems.GetGamePhasesFor(Phases::Account::Meta)->OnPhaseStarted.Subscribe(refresh));
    WhileEnabled(systems.Services->Backend().OnlineStatusChanged.Subscribe(refresh));
    Refresh();
}

void SettingsMenuHandler::Refresh() {
    if (!NewsletterToggle) {
        return;
    }
    const Systems& systems = Systems::Get();
    const PlayerProfile& profile = systems.PlayerProfileManager->Profile();
    // Unless both conditions hold, the switch is locked and shows off, even for a subscriber: one
    // who loses the connection sees off, and on again once back online. SetToggleState raises no
    // event, so showing off unsubscribes nobody.
    const bool isAvailable = systems.Services->Backend().IsOnline() && profile.MetaData.IsPromoted;
    NewsletterToggle->SetInteractable(isAvailable);
    NewsletterToggle->SetToggleState(isAvailable && profile.SubscribedToNewsletter);
}

void SettingsMenuHandler::UpdateNewsletterSubscription(bool subscribed) {
    PlayerProfileManager* profiles = Systems::Get().PlayerProfileManager;
    // The manager would not answer a request that changes nothing, and the switch would stay locked.
    if (!profiles || !profiles->IsPlayerPromoted() || profiles->Profile().SubscribedToNewsletter == subscribed) {
        return;
    }
    // Locked so that quick presses do not pile up requests; the answer below unlocks it.
    NewsletterToggle->SetInteractable(false);
    // The answer's flag is ignored: the switch takes whatever the profile now holds, so it flips
    // back if the subscription did not change. The callback holds its own reference to the switch
    // and does not touch this component, which may be gone by then.
    profiles->UpdateNewsletterSubscription(subscribed, [toggle = NewsletterToggle, profiles](bool) {
        if (toggle) {
            toggle->SetToggleState(profiles->Profile().SubscribedToNewsletter);
            toggle->SetInteractable(true);
        }
    });
}

} // namespace vellora
