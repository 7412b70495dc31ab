/*
 * Holds the parts of the online back end: login, player data, push messages, deep links, and the
 * scope in which discovery, status checks and uploads run. The state getters do not wait; they
 * give what those tasks have so far left in isReady, isOnline and loginResponse.
 */
#pragma once

#include "base/Bytes.h"
#include "services/accounts/Authentication.h"
#include "services/accounts/links/DeepLinkManager.h"
#include "services/accounts/push/PushNotificationSystem.h"
#include "services/backend/IServiceBackend.h"
#include "services/backend/PlayerSynchronization.h"

namespace vellora {

/// The real back end: finds the services, logs in, and keeps track of whether they can be reached.
class ServiceBackend final : public IServiceBackend {
public:
    ServiceBackend(ServiceRegistry& registry, std::unique_ptr<IPushNotificationSystem> pushSystem);

    void Init() override;
    bool IsReady() const override { return isReady; }
    bool IsOnline() const override { return isOnline; }
    void UpdateOnlineStatus() override;
    engine::Task<bool> PerformHealthCheck() override;

    IAuthentication& Authentication() override { return authentication; }
    IPlayerSynchronization& PlayerSynchronization() override { return playerSynchronization; }
    IContentClient& ContentClient() override;
    std::optional<LoginResponse> GetLoginResponse() const override { return loginResponse; }

    engine::Future<bool> UploadGhost(const std::string& id, const GhostDataPair& ghost) override;

private:
    engine::Task<> RunDiscovery();
    engine::Task<bool> DiscoverServicesEndpoint();
    engine::Task<> DiscoverConfigAndLogIn();
    void Apply(const ServiceDiscoveryResponse& config);
    void OnInitializationDone();

    engine::Task<> RefreshOnlineStatus();
    void SetOnline(bool online);
    engine::Task<> UploadGhostAsync(std::string id, Bytes bytes, engine::Promise<bool> taken);

    ServiceRegistry& registry;
    // The qualified type is needed because the method of the same name hides it inside the class.
    vellora::Authentication authentication;
    vellora::PlayerSynchronization playerSynchronization;
    std::unique_ptr<IPushNotificationSystem> pushSystem;
    DeepLinkManager deepLinkManager;
    std::optional<LoginResponse> loginResponse;
    // Separate from isOnline: a first discovery that fails leaves isReady true and isOnline false.
    bool isReady = false;
    bool isOnline = false;
    // As the last member it is destroyed first, while the parts that running tasks use still
    // exist.
    engine::TaskScope tasks;
};

} // namespace vellora
