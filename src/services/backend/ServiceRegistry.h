#pragma once

#include "services/backend/IServiceBackend.h"
#include "services/backend/ServiceEnvironment.h"
#include "services/backend/ServicesConfigSource.h"
#include "services/backend/hosted/IPlayFabClientApi.h"
#include "services/backend/rest/IRestClient.h"

namespace vellora {

class HostedClient;
class LocalServiceStorage;

namespace engine {
class HttpClient;
} // namespace engine

/// Owns the online parts and hands them out. It exists from the game's start, so that managers can take it in their
/// constructors, but its parts come with the services' start-up: asking for one earlier throws.
class ServiceRegistry {
public:
    explicit ServiceRegistry(ServiceEnvironment environment);
    ~ServiceRegistry();

    /// Builds the transport. Call it once.
    void InitDefault(vellora::ServicesConfigSource configSource);
    void RegisterServiceBackend(std::unique_ptr<IServiceBackend> backend);
    bool HasServiceBackend() const { return serviceBackend != nullptr; }

    const ServiceEnvironment& Environment() const { return environment; }
    vellora::ServicesConfigSource& ServicesConfigSource() const;
    vellora::LocalServiceStorage& LocalServiceStorage() const;
    /// Every request of the game goes through this client, and so through its certificate check.
    engine::HttpClient& Http() const;
    vellora::HostedClient& HostedClient() const;
    IPlayFabClientApi& PlayFabClientApi() const;
    IRestClient& ServiceClient() const;
    IContentClient& ContentClient() const;
    IServiceBackend& ServiceBackend() const;

    /// Raised when the back end has been registered.
    Event<> OnInitializationDone;

private:
    struct Parts;

    ServiceEnvironment environment;
    std::unique_ptr<Parts> parts;
    std::unique_ptr<IServiceBackend> serviceBackend;
};

} // namespace vellora
