/*
 * Brings the game online and tracks whether it stays so. Init starts a discovery that finds the
 * services' address, loads their configuration, logs in, and reports its end whether or not it
 * succeeded. Later, UpdateOnlineStatus weighs the REST client, the configuration and the device's
 * network, and repeats the discovery if no configuration has been loaded. Discovery, status checks
 * and ghost uploads run as tasks in one scope and share isReady and isOnline.
 */
#include "services/backend/ServiceBackend.h"

#include "base/Console.h"
#include "engine/net/Url.h"
#include "engine/platform/Device.h"
#include "engine/platform/Random.h"
#include "framework/logging/Log.h"
#include "framework/util/StringExtensions.h"
#include "ghost/GhostStorage.h"
#include "services/backend/ServiceRegistry.h"
#include "services/backend/hosted/HostedClient.h"
#include "services/backend/rest/Endpoints.h"
#include "services/backend/rest/ServerProof.h"

#include <array>

namespace vellora {

using engine::Task;
using StringExtensions::IsNullOrWhiteSpace;

ServiceBackend::ServiceBackend(ServiceRegistry& registry, std::unique_ptr<IPushNotificationSystem> pushSystem)
    : registry(registry), authentication(registry), playerSynchronization(registry), pushSystem(std::move(pushSystem)),
      deepLinkManager(registry.Environment().Device), tasks(registry.Environment().Scheduler) {}

IContentClient& ServiceBackend::ContentClient() {
    return registry.ContentClient();
}

// isReady falls before the task starts, so UpdateOnlineStatus does nothing until this discovery
// has ended.
void ServiceBackend::Init() {
    isReady = false;
    tasks.Start(RunDiscovery());
}

Task<> ServiceBackend::RunDiscovery() {
    try {
        const bool isFound = co_await DiscoverServicesEndpoint();
        if (isFound) {
            co_await DiscoverConfigAndLogIn();
        }
    } catch (...) {
        // Start-up waits for the end without a time-out.
        Console::ReportCurrentException("service discovery");
    }
    OnInitializationDone();
}

namespace {

/// 16 bytes from the system's secure source, in hexadecimal.
std::string NewChallenge() {
    // Each byte gives two digits, the high half first: 0xA7 becomes "a7". The 32 characters need
    // no escaping in a query.
    std::array<std::uint8_t, 16> bytes{};
    engine::FillSecureRandom(bytes);
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        text += Digits[byte >> 4];
        text += Digits[byte & 15];
    }
    return text;
}

} // namespace

Task<bool> ServiceBackend::DiscoverServicesEndpoint() {
    const StartupConfig& startup = registry.ServicesConfigSource().StartupConfig;
    if (IsNullOrWhiteSpace(startup.Endpoint)) {
        co_return false;
    }
    // With a secret, the server must be the one that was started for this game: another program, perhaps another
    // user's, may have taken its port. Nothing else is sent to a server until it has proved that.
    const std::string secret = startup.ServerSecret;
    // Without a secret the challenge stays empty, and both the query and the proof check are left
    // out. A new challenge for each discovery ties the proof to this request.
    const std::string challenge = secret.empty() ? "" : NewChallenge();
    const std::string path = challenge.empty() ? Endpoints::Hello : Endpoints::Hello + ("?challenge=" + challenge);
    const auto hello = co_await registry.ServiceClient().GetAsync<InitialDiscoveryResponse>(path);
    if (!hello.Success) {
        co_return false;
    }
    // Comes before the endpoint is read, so a server without proof cannot direct the later
    // requests. A response without data counts as no proof.
    if (!secret.empty() && (!hello.Data || hello.Data->Proof != ServerProof(secret, challenge))) {
        Korvel::Log::Error(LogChannel::Services, "The server at {} is not the one started for this game",
                           startup.Endpoint);
        co_return false;
    }
    const std::string endpoint = hello.Data ? hello.Data->ServiceEndpoint.value_or("") : "";
    if (IsNullOrWhiteSpace(endpoint)) {
        Korvel::Log::Error(LogChannel::Services, "Received invalid service discovery configuration: {}",
                           Serialization::Serialize(hello.Data));
        co_return false;
    }
    // Apply reads this stored copy for the hosted client. The base address must change before the
    // return, since the configuration is requested next.
    registry.ServicesConfigSource().ServicesEndpoint = endpoint;
    registry.ServiceClient().SetBaseUrl(endpoint);
    co_return true;
}

Task<> ServiceBackend::DiscoverConfigAndLogIn() {
    const auto config = co_await registry.ServiceClient().GetAsync<ServiceDiscoveryResponse>(Endpoints::Config);
    // Apply reads the PlayFab configuration unchecked, so its presence must be settled here.
    // Leaving early still ends the discovery: the back end becomes ready without a login.
    if (!config.Success || !config.Data || !config.Data->PlayFabConfiguration) {
        co_return;
    }
    SetOnline(true);
    Apply(*config.Data);
    co_await pushSystem->Init();
    loginResponse = co_await authentication.Login();
    // Follows the login, so GetLoginResponse already has a value when the link manager receives
    // this back end.
    deepLinkManager.Init(*this);
    if (!loginResponse->PlayerId.empty()) {
        pushSystem->Register();
    }
}

void ServiceBackend::Apply(const ServiceDiscoveryResponse& config) {
    ServicesConfigSource& source = registry.ServicesConfigSource();
    source.ServiceConfig = config;
    ContentClient().SetBaseUrl(config.ContentEndpoint);
    ContentClient().SetGhostBaseUrl(config.GhostBaseUrl);
    registry.HostedClient().Configure(source.ServicesEndpoint, config.PlayFabConfiguration->TitleId);
}

void ServiceBackend::OnInitializationDone() {
    // Set before the event, so its listeners find IsReady true.
    isReady = true;
    OnlineStatusChanged.Raise(isOnline);
}

void ServiceBackend::UpdateOnlineStatus() {
    if (isReady) {
        tasks.Start(RefreshOnlineStatus());
    }
}

Task<> ServiceBackend::RefreshOnlineStatus() {
    const IRestClient& client = registry.ServiceClient();
    if (!client.IsOnline()) {
        co_await PerformHealthCheck();
    }
    // A slow health check may end while the discovery that another one started is running.
    if (!isReady) {
        co_return;
    }
    // Read before Init: when the client is online but no configuration was loaded, the discovery
    // is repeated, and the false kept here holds the state offline until that discovery sets it.
    const bool isConfigured = registry.ServicesConfigSource().ServiceConfig.has_value();
    if (client.IsOnline() && !isConfigured) {
        Init();
    }
    SetOnline(isConfigured && client.IsOnline() && registry.Environment().Device.IsInternetReachable());
}

Task<bool> ServiceBackend::PerformHealthCheck() {
    const RestResponse<> response = co_await registry.ServiceClient().GetAsync(Endpoints::Health);
    co_return response.Success;
}

void ServiceBackend::SetOnline(bool online) {
    // The new value is stored before the event, so listeners already read it from IsOnline. Going
    // from false to true raises once; setting true again raises nothing.
    if (std::exchange(isOnline, online) != online) {
        OnlineStatusChanged.Raise(online);
    }
}

engine::Future<bool> ServiceBackend::UploadGhost(const std::string& id, const GhostDataPair& ghost) {
    // The ghost is turned into bytes before the task starts, so the caller's object need not
    // outlive this call.
    Bytes file;
    GhostStorage::WriteToStream(file, ghost);
    const engine::Promise<bool> taken;
    tasks.Start(UploadGhostAsync(id, std::move(file), taken));
    return taken.GetFuture();
}

Task<> ServiceBackend::UploadGhostAsync(std::string id, Bytes bytes, engine::Promise<bool> taken) {
    const std::string path = Endpoints::Ghost + engine::EscapePathSegment(id);
    const RestResponse<> response = co_await registry.ServiceClient().PostAsync(path, bytes);
    if (!response.Success) {
        Korvel::Log::Error("Failed to upload ghost {}", id);
    }
    // Resolved after a failed response too, or whoever waits on the future would not go on.
    taken.Resolve(response.Success);
}

} // namespace vellora
