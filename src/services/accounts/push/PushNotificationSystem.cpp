/*
 * Brings the device's push token to the back end, either from a push service or from the token
 * given at construction. `Init` listens to the service's events, and `Register` starts the sending
 * as a background task.
 */
#include "services/accounts/push/PushNotificationSystem.h"

#include "framework/util/StringExtensions.h"
#include "services/backend/hosted/IPlayFabClientApi.h"

namespace vellora {

engine::Task<> BasePushNotificationSystem::RegisterPushNotifications(std::string token) {
    co_await api.RegisterForPushNotifications(std::move(token));
}

engine::Task<> FirebaseCloudMessagingSystem::Init() {
    serviceEvents += service->TokenReceived.Subscribe([this](const std::string& token) {
        pushToken = token;
        OnTokenReceived.Raise(token);
    });
    serviceEvents += service->MessageReceived.Subscribe(OnMessageReceived, &Event<const PushMessage&>::Raise);
    co_return;
}

void FirebaseCloudMessagingSystem::Register() {
    tasks.Start(FetchTokenAndRegister());
}

engine::Task<> FirebaseCloudMessagingSystem::FetchTokenAndRegister() {
    // A token that came through the event after `Init` is used as it is, which saves asking the
    // service.
    if (pushToken.empty()) {
        pushToken = co_await service->GetToken();
    }
    co_await RegisterPushNotifications(pushToken);
}

void HostMobileNotificationsSystem::Register() {
    if (!StringExtensions::IsNullOrWhiteSpace(deviceToken)) {
        tasks.Start(RegisterPushNotifications(deviceToken));
    }
}

} // namespace vellora
