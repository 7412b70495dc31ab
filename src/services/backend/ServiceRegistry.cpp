/*
 * Builds the online parts and gives out references to them. The constructor only keeps the
 * environment; InitDefault makes the transport, and RegisterServiceBackend adds the back end. Each
 * access to a part or to the back end checks that it exists and throws if not.
 */
#include "services/backend/ServiceRegistry.h"

#include "services/backend/ContentClient.h"
#include "services/backend/LocalServiceStorage.h"
#include "services/backend/hosted/PlayFabClientApiWrapper.h"
#include "services/backend/rest/RestClient.h"
#include "services/backend/rest/SslCertificateHandler.h"

#include <stdexcept>

namespace vellora {
namespace {

// bind_front keeps its own SslCertificateHandler inside the callback, so no separate handler has
// to stay alive.
engine::CertificateCheck CertificateCheckFor(const ServicesConfigSource& config) {
    return std::bind_front(&SslCertificateHandler::RemoteCertificateValidationCallback,
                           SslCertificateHandler{config.DisableSslCertificateCheck,
                                                 config.InternalCertificateThumbprint,
                                                 config.OfficialCertificateThumbprint});
}

template <typename T>
T& Require(const std::unique_ptr<T>& part) {
    if (!part) {
        throw std::logic_error("The online services have not been started");
    }
    return *part;
}

} // namespace

// Members are built in the order of their declaration and destroyed in reverse. Config must stay
// first, since the certificate check and the start endpoint are read from it, and Http must come
// before Rest, Hosted and Content, which are given it.
struct ServiceRegistry::Parts {
    Parts(const ServiceEnvironment& environment, vellora::ServicesConfigSource configSource)
        : Config(std::move(configSource)), Storage(environment.Preferences),
          Http(environment.Scheduler, CertificateCheckFor(Config)), Rest(Config.StartupConfig.Endpoint, Http),
          Hosted(Http), Api(environment, Hosted, Storage),
          Content(environment.Scheduler, Http, Rest, Paths::GetGhostDownloadPath(environment.Folders)) {}

    vellora::ServicesConfigSource Config;
    vellora::LocalServiceStorage Storage;
    engine::HttpClient Http;
    RestClient Rest;
    vellora::HostedClient Hosted;
    PlayFabClientApiWrapper Api;
    vellora::ContentClient Content;
};

ServiceRegistry::ServiceRegistry(ServiceEnvironment environment) : environment(std::move(environment)) {}

// Defined here, where Parts is complete, as unique_ptr needs for deleting it. serviceBackend is
// declared after parts and so goes first, while the parts it uses still exist.
ServiceRegistry::~ServiceRegistry() = default;

void ServiceRegistry::InitDefault(vellora::ServicesConfigSource configSource) {
    // Replacing the parts would leave the references already handed out dangling.
    if (parts) {
        throw std::logic_error("The online services have been started already");
    }
    parts = std::make_unique<Parts>(environment, std::move(configSource));
}

void ServiceRegistry::RegisterServiceBackend(std::unique_ptr<IServiceBackend> backend) {
    serviceBackend = std::move(backend);
    // Raised after the move, so a listener can already call ServiceBackend.
    OnInitializationDone.Raise();
}

// The reference is changeable although the method is const, since a const unique_ptr does not make
// its object const. ServiceBackend stores the endpoint and configuration it finds through it.
ServicesConfigSource& ServiceRegistry::ServicesConfigSource() const {
    return Require(parts).Config;
}

LocalServiceStorage& ServiceRegistry::LocalServiceStorage() const {
    return Require(parts).Storage;
}

engine::HttpClient& ServiceRegistry::Http() const {
    return Require(parts).Http;
}

HostedClient& ServiceRegistry::HostedClient() const {
    return Require(parts).Hosted;
}

IPlayFabClientApi& ServiceRegistry::PlayFabClientApi() const {
    return Require(parts).Api;
}

IRestClient& ServiceRegistry::ServiceClient() const {
    return Require(parts).Rest;
}

IContentClient& ServiceRegistry::ContentClient() const {
    return Require(parts).Content;
}

IServiceBackend& ServiceRegistry::ServiceBackend() const {
    return Require(serviceBackend);
}

} // namespace vellora
