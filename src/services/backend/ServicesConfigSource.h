#pragma once

#include "services/backend/rest/RestRecords.h"

namespace vellora {

struct StartupConfig {
    /// Where discovery begins. Blank keeps the game offline.
    std::string Endpoint;
    /// What the server that vellora-launch started for this game was given too (`ServerSecretVariable`); discovery
    /// then goes no further with a server that can't prove it knows it. Empty for a server named by hand.
    std::string ServerSecret;
};

/// The configuration that the online parts share: the deployment's settings, and what discovery has found.
struct ServicesConfigSource {
    vellora::StartupConfig StartupConfig;
    std::string GoogleClientId;
    std::string AppleClientId;
    /// Blank for the stand-in pages of the services endpoint.
    std::string GoogleAuthorizationEndpoint;
    std::string AppleAuthorizationEndpoint;
    bool DisableSslCertificateCheck = false;
    std::string InternalCertificateThumbprint;
    std::string OfficialCertificateThumbprint;

    /// The base of the game's own service, as the first step of discovery gave it.
    std::string ServicesEndpoint;
    /// None until the second step has succeeded.
    std::optional<ServiceDiscoveryResponse> ServiceConfig;
};

} // namespace vellora
