#pragma once

#include "engine/net/HttpMessage.h"

#include <curl/curl.h>

namespace vellora::engine {

/// Puts a `CertificateCheck` in the place of the TLS library's own verdict on the servers of one host name.
/// It must outlive every connection that it has judged.
struct CertificateJudge {
    /// A name or an address, without brackets or port.
    std::string Host;
    /// When empty, only a certificate without errors passes.
    CertificateCheck Check;

    /// False when this build of the HTTP library cannot hand over the decision.
    bool Attach(CURL* transfer);
};

} // namespace vellora::engine
