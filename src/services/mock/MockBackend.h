/*
 * Joins the mock services into one back end that needs no network. Init starts the login as a task
 * and declares the back end ready at once. The account lives in the authentication object, while
 * the synchronization and content clients give empty or negative answers. Callers get references
 * to these members, so they must not use them after the back end is gone.
 */
#pragma once

#include "engine/tasks/TaskScope.h"
#include "services/backend/IServiceBackend.h"
#include "services/mock/MockAuthentication.h"

namespace vellora {

/// Has no account, stores nothing and subscribes to nothing.
class MockPlayerSynchronization final : public IPlayerSynchronization {
public:
    engine::Task<std::optional<PlayerAccountInfoResponse>> GetPlayerAccountInfo() override { co_return std::nullopt; }
    engine::Task<ProfileRead> GetPlayerProfileObject(std::string) override { co_return ProfileRead{}; }
    engine::Task<bool> UpdatePlayerProfileObject(std::string, std::string) override { co_return false; }
    engine::Task<bool> GetNewsletterSubscription() override { co_return false; }
    engine::Task<bool> SubscribeToNewsletter() override { co_return false; }
    engine::Task<bool> UnsubscribeFromNewsletter() override { co_return false; }
    engine::Task<bool> DeleteNewsletterAccount() override { co_return false; }
};

/// Stays idle, and has no addresses.
class MockContentClient final : public IContentClient {
public:
    std::string BaseUrl() const override { return {}; }
    void SetBaseUrl(std::string) override {}
    std::string GhostBaseUrl() const override { return {}; }
    void SetGhostBaseUrl(std::string) override {}
    void DownloadGhost(std::string) override {}
    // Stays the same whatever DownloadGhost was asked for, so no download is ever seen to begin.
    GhostDownload CurrentStatus() const override { return GhostDownload::Idle; }
    std::string LatestDownloadedGhostPath() const override { return {}; }
    std::string GetGhostDownloadUrl(const std::string&) const override { return {}; }
};

/// The back end of the "useMockBackend" setting: always online, never logged in, and in touch with nothing.
class MockBackend final : public IServiceBackend {
public:
    MockBackend(engine::Scheduler& scheduler, MockBackendStorage storage)
        : authentication(std::move(storage)), tasks(scheduler) {}

    void Init() override {
        // The login loads the stored account into the authentication object; readiness does not
        // wait for it to end.
        tasks.Start(authentication.Login());
        isReady = true;
    }
    bool IsReady() const override { return isReady; }
    bool IsOnline() const override { return true; }
    void UpdateOnlineStatus() override {}
    engine::Task<bool> PerformHealthCheck() override { co_return true; }

    // The concrete return type lets code that holds a MockBackend use OnAuthChanged without a
    // cast.
    MockAuthentication& Authentication() override { return authentication; }
    IPlayerSynchronization& PlayerSynchronization() override { return playerSynchronization; }
    IContentClient& ContentClient() override { return contentClient; }
    // Empty even after Init, as the login's response is not kept.
    std::optional<LoginResponse> GetLoginResponse() const override { return std::nullopt; }

    /// Sends nothing, so nothing is taken.
    engine::Future<bool> UploadGhost(const std::string&, const GhostDataPair&) override {
        // Resolved before the future is given out, so the caller has its answer at once.
        const engine::Promise<bool> taken;
        taken.Resolve(false);
        return taken.GetFuture();
    }

private:
    MockAuthentication authentication;
    MockPlayerSynchronization playerSynchronization;
    MockContentClient contentClient;
    bool isReady = false;
    // Declared last and so destroyed first, while the authentication object that the login task
    // writes to still exists. Keep it below that member.
    engine::TaskScope tasks;
};

} // namespace vellora
