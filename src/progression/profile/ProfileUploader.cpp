#include "progression/profile/ProfileUploader.h"

#include "services/backend/ServiceRegistry.h"
#include "services/backend/hosted/HostedKeys.h"

namespace vellora {

ProfileUploader::ProfileUploader(ServiceRegistry& services)
    : services(services), tasks(services.Environment().Scheduler) {}

void ProfileUploader::Upload(std::string text) {
    if (isBlocked) {
        return;
    }
    waiting = std::move(text);
    if (!sending.IsRunning()) {
        sending = tasks.Start(SendWaitingTexts());
    }
}

void ProfileUploader::SetBlocked(bool blocked) {
    isBlocked = blocked;
    if (blocked) {
        waiting.reset();
        sending.Cancel();
    }
}

engine::Task<> ProfileUploader::SendWaitingTexts() {
    IPlayerSynchronization& synchronization = services.ServiceBackend().PlayerSynchronization();
    while (waiting) {
        std::string text = *std::exchange(waiting, std::nullopt);
        co_await synchronization.UpdatePlayerProfileObject(HostedKeys::PlayerProfile, std::move(text));
    }
}

} // namespace vellora
