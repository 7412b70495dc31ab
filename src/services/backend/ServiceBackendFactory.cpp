/*
 * Builds either the real back end, with push messages through Firebase, or the mock, taking what
 * they need from the registry.
 */
#include "services/backend/ServiceBackendFactory.h"

#include "engine/platform/Folders.h"
#include "services/accounts/push/LocalPushService.h"
#include "services/backend/ServiceBackend.h"
#include "services/backend/ServiceRegistry.h"
#include "services/mock/MockBackend.h"

namespace vellora::ServiceBackendFactory {
namespace {

// PlayFabClientApi throws until `ServiceRegistry::InitDefault` has run, so the real back end
// cannot be created earlier.
std::unique_ptr<IPushNotificationSystem> InitPushNotificationSystem(ServiceRegistry& registry) {
    const ServiceEnvironment& environment = registry.Environment();
    return std::make_unique<FirebaseCloudMessagingSystem>(environment.Scheduler, registry.PlayFabClientApi(),
                                                          std::make_unique<LocalPushService>(environment.Preferences));
}

} // namespace

std::unique_ptr<IServiceBackend> CreateDefault(ServiceRegistry& registry) {
    return std::make_unique<ServiceBackend>(registry, InitPushNotificationSystem(registry));
}

// Reads only the environment, so it works without InitDefault. The mock's storage is given the
// AppData folder.
std::unique_ptr<IServiceBackend> CreateMock(const ServiceRegistry& registry) {
    const ServiceEnvironment& environment = registry.Environment();
    return std::make_unique<MockBackend>(environment.Scheduler, MockBackendStorage(environment.Folders.AppData));
}

} // namespace vellora::ServiceBackendFactory
