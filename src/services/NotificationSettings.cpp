/*
 * Loads the player's three notification choices from the account's statistics at start-up and
 * sends changes back. Initialize starts Prepare, which calls Fetch when the service can be reached
 * and then reports ready. The setters and Fetch share one sending method, which starts a task and
 * does not wait for it.
 */
#include "services/NotificationSettings.h"

#include "base/Console.h"
#include "services/backend/ServiceRegistry.h"
#include "services/backend/hosted/HostedKeys.h"

namespace vellora {
namespace {

// Pairs a statistic's name with the member that mirrors it, so Fetch can treat the categories
// alike. A new category needs a row here to be read at start-up.
constexpr std::pair<const char*, NotificationsSetting NotificationSettings::*> Categories[] = {
    {HostedKeys::NewsNotifications, &NotificationSettings::NewsNotificationSetting},
    {HostedKeys::GameplayNotifications, &NotificationSettings::GameplayNotificationSetting},
    {HostedKeys::SocialNotifications, &NotificationSettings::SocialNotificationSetting},
};

} // namespace

NotificationSettings::NotificationSettings(ServiceRegistry& registry)
    : registry(registry), tasks(registry.Environment().Scheduler) {}

void NotificationSettings::Initialize() {
    tasks.Start(Prepare());
}

void NotificationSettings::SetNewsNotificationsEnabled(bool enabled) {
    SetNotificationsCategoryEnabledAsync(HostedKeys::NewsNotifications, enabled);
}

void NotificationSettings::SetGameplayNotificationsEnabled(bool enabled) {
    SetNotificationsCategoryEnabledAsync(HostedKeys::GameplayNotifications, enabled);
}

void NotificationSettings::SetSocialNotificationsEnabled(bool enabled) {
    SetNotificationsCategoryEnabledAsync(HostedKeys::SocialNotifications, enabled);
}

engine::Task<> NotificationSettings::Prepare() {
    try {
        if (registry.ServiceBackend().IsOnline() && registry.PlayFabClientApi().IsConnected()) {
            co_await Fetch();
        }
    } catch (...) {
        Console::ReportCurrentException("the notification settings");
    }
    // Reached after a failure or offline as well, because the start-up must not hang on these
    // settings. They then stay Undefined unless Fetch had already filled them in.
    isReady = true;
}

engine::Task<> NotificationSettings::Fetch() {
    const auto statistics = co_await registry.PlayFabClientApi().GetPlayerStatisticsValues();
    // Sending defaults now would overwrite choices that could not be read.
    if (!statistics) {
        co_return;
    }
    for (const auto& [name, setting] : Categories) {
        const bool isStored = statistics->contains(name);
        // Only a stored 0 disables. With news stored as 0 and social not stored, news becomes
        // Disabled, while social becomes Enabled and a 1 is sent for it.
        this->*setting =
            isStored && statistics->at(name) == 0 ? NotificationsSetting::Disabled : NotificationsSetting::Enabled;
        if (!isStored) {
            SetNotificationsCategoryEnabledAsync(name, true);
        }
    }
}

void NotificationSettings::SetNotificationsCategoryEnabledAsync(const char* statisticName, bool enabled) {
    tasks.Start(registry.PlayFabClientApi().SetPlayerStatisticsValue({{statisticName, enabled ? 1 : 0}}));
}

} // namespace vellora
