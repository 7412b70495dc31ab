/*
 * Suspends the caller until an online report arrives while the PlayFab client is connected.
 * Earlier reports are passed over, and `services` has to outlive the wait because the handler
 * refers to it.
 */
#include "progression/WhenLoggedIn.h"

#include "services/backend/ServiceRegistry.h"

namespace vellora {

engine::Task<> WhenLoggedIn(ServiceRegistry& services) {
    const engine::Promise<> loggedIn;
    const Connection listener =
        services.ServiceBackend().OnlineStatusChanged.Subscribe([&services, loggedIn](bool isOnline) {
            if (isOnline && services.PlayFabClientApi().IsConnected()) {
                loggedIn.Resolve();
            }
        });
    co_await loggedIn.GetFuture();
}

} // namespace vellora
