#pragma once

#include "engine/net/HttpMessage.h"

namespace vellora {

/// Decides which servers the game talks to. A pin stands in for a trusted authority, never for the right host name.
struct SslCertificateHandler {
    bool RemoteCertificateValidationCallback(const std::optional<std::string>& thumbprint,
                                             engine::CertificateErrors errors) const;

    /// Accepts every certificate. For development only.
    bool IgnoreErrors = false;
    /// SHA-1 thumbprints of 40 hexadecimal digits in either case; empty for no pin.
    std::string InternalCertificateThumbprint;
    std::string OfficialCertificateThumbprint;
};

} // namespace vellora
