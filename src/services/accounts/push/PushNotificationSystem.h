#pragma once

#include "engine/tasks/TaskScope.h"
#include "services/accounts/push/IPushService.h"

namespace vellora {

class IPlayFabClientApi;

class IPushNotificationSystem {
public:
    virtual ~IPushNotificationSystem() = default;

    /// Once, before the login.
    virtual engine::Task<> Init() = 0;
    /// Once, after a successful login. Nobody hears how it ends.
    virtual void Register() = 0;
};

class BasePushNotificationSystem : public IPushNotificationSystem {
protected:
    BasePushNotificationSystem(engine::Scheduler& scheduler, IPlayFabClientApi& api) : tasks(scheduler), api(api) {}

    engine::Task<> RegisterPushNotifications(std::string token);

    engine::TaskScope tasks;

private:
    IPlayFabClientApi& api;
};

/// Registers the token of a push service. One that arrives after the registration is kept, but not sent.
class FirebaseCloudMessagingSystem final : public BasePushNotificationSystem {
public:
    FirebaseCloudMessagingSystem(engine::Scheduler& scheduler, IPlayFabClientApi& api,
                                 std::unique_ptr<IPushService> service)
        : BasePushNotificationSystem(scheduler, api), service(std::move(service)) {}
    ~FirebaseCloudMessagingSystem() override { tasks.CancelAll(); }

    engine::Task<> Init() override;
    void Register() override;

    Event<const std::string&> OnTokenReceived;
    Event<const PushMessage&> OnMessageReceived;

private:
    engine::Task<> FetchTokenAndRegister();

    std::unique_ptr<IPushService> service;
    std::string pushToken;
    Connections serviceEvents;
};

/// For a platform that hands the game its token at launch. Without one it registers nothing.
class HostMobileNotificationsSystem final : public BasePushNotificationSystem {
public:
    HostMobileNotificationsSystem(engine::Scheduler& scheduler, IPlayFabClientApi& api, std::string deviceToken)
        : BasePushNotificationSystem(scheduler, api), deviceToken(std::move(deviceToken)) {}

    engine::Task<> Init() override { co_return; }
    void Register() override;

private:
    std::string deviceToken;
};

} // namespace vellora
