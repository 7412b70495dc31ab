#pragma once

#include "engine/tasks/TaskScope.h"
#include "framework/IStartupComponent.h"

namespace vellora {

class ServiceRegistry;

enum class NotificationsSetting { Undefined, Enabled, Disabled };

/// The start-up step of the settings: which notifications the player wants. They are kept as statistics of the account,
/// and a category that the account has never set is switched on.
class NotificationSettings final : public IStartupComponent {
public:
    explicit NotificationSettings(ServiceRegistry& registry);

    void Initialize() override;
    bool IsReady() const override { return isReady; }

    /// These only tell the back end; the settings screen keeps the members below up to date.
    void SetNewsNotificationsEnabled(bool enabled);
    void SetGameplayNotificationsEnabled(bool enabled);
    void SetSocialNotificationsEnabled(bool enabled);

    /// `Undefined` when they could not be read at start-up.
    NotificationsSetting NewsNotificationSetting = NotificationsSetting::Undefined;
    NotificationsSetting GameplayNotificationSetting = NotificationsSetting::Undefined;
    NotificationsSetting SocialNotificationSetting = NotificationsSetting::Undefined;

private:
    engine::Task<> Prepare();
    engine::Task<> Fetch();
    void SetNotificationsCategoryEnabledAsync(const char* statisticName, bool enabled);

    ServiceRegistry& registry;
    bool isReady = false;
    engine::TaskScope tasks;
};

} // namespace vellora
