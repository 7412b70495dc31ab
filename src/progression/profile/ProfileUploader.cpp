/*
 * Runs one sending coroutine that drains a single waiting slot, so that only the newest unsent
 * text is kept: with A on its way, B and then C leave just C to be sent. Blocking clears the slot
 * and cancels the coroutine.
 */
#include "progression/profile/ProfileUploader.h"

#include "services/backend/IServiceBackend.h"
#include "services/backend/ServiceRegistry.h"
#include "services/backend/hosted/HostedKeys.h"
#include "services/backend/hosted/IPlayFabClientApi.h"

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

void ProfileUploader::AdoptCurrentAccount() {
    account = services.PlayFabClientApi().PlayerId();
}

engine::Task<> ProfileUploader::SendWaitingTexts() {
    IPlayerSynchronization& synchronization = services.ServiceBackend().PlayerSynchronization();
    while (waiting) {
        // The slot is emptied before the wait, so that a text arriving during the upload is picked
        // up by the next round.
        std::string text = *std::exchange(waiting, std::nullopt);
        // Checked for each text just before it is sent, since the login may have changed while it
        // waited; a mismatch drops the text.
        if (IsForCurrentAccount()) {
            co_await synchronization.UpdatePlayerProfileObject(HostedKeys::PlayerProfile, std::move(text));
        }
    }
}

bool ProfileUploader::IsForCurrentAccount() const {
    if (account) {
        return services.PlayFabClientApi().PlayerId() == *account;
    }
    const std::optional<LoginResponse> login = services.ServiceBackend().GetLoginResponse();
    return services.PlayFabClientApi().PlayerId() == (login ? login->PlayerId : "");
}

} // namespace vellora
