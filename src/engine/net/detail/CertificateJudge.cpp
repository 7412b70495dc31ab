/*
 * Lets a caller's check, or a default rule, decide whether a TLS server is accepted. Attaching a
 * judge makes curl call back with its TLS context, where the verify function is registered with
 * OpenSSL; the judge travels through both as an opaque pointer. During the handshake that function
 * gathers the errors, asks the check and returns the verdict.
 */
#include "engine/net/detail/CertificateJudge.h"

#include <fmt/format.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <array>

namespace vellora::engine {
namespace {

std::optional<std::string> Thumbprint(const X509* certificate) {
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    if (certificate == nullptr || X509_digest(certificate, EVP_sha1(), digest.data(), nullptr) != 1) {
        return std::nullopt;
    }
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

bool IsIssuedTo(X509* certificate, const std::string& host) {
    constexpr int NotAnAddress = -2;
    const int addressMatch = X509_check_ip_asc(certificate, host.c_str(), 0);
    if (addressMatch != NotAnAddress) {
        return addressMatch == 1;
    }
    return X509_check_host(certificate, host.data(), host.size(), X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS, nullptr) == 1;
}

int Verify(X509_STORE_CTX* chain, void* context) {
    const auto& judge = *static_cast<const CertificateJudge*>(context);
    X509* certificate = X509_STORE_CTX_get0_cert(chain);
    // The name and the chain are tested independently, so both errors can be reported together.
    // Without a certificate neither test runs.
    const CertificateErrors errors{.NotAvailable = certificate == nullptr,
                                   .NameMismatch = certificate != nullptr && !IsIssuedTo(certificate, judge.Host),
                                   .ChainErrors = certificate != nullptr && X509_verify_cert(chain) != 1};
    const bool isAccepted = judge.Check ? judge.Check(Thumbprint(certificate), errors) : !errors.Any();
    // Verifying the chain may have left an error in the context although the check accepts the
    // certificate, so the stored result is made to agree with the verdict.
    X509_STORE_CTX_set_error(chain, isAccepted ? X509_V_OK : X509_V_ERR_APPLICATION_VERIFICATION);
    return isAccepted ? 1 : 0;
}

CURLcode InstallVerify(CURL*, void* tls, void* judge) {
    SSL_CTX_set_cert_verify_callback(static_cast<SSL_CTX*>(tls), Verify, judge);
    return CURLE_OK;
}

} // namespace

bool CertificateJudge::Attach(CURL* transfer) {
    // The library's own name check goes off last, and only when `Verify` has taken it over.
    return curl_easy_setopt(transfer, CURLOPT_SSL_CTX_FUNCTION, InstallVerify) == CURLE_OK &&
           curl_easy_setopt(transfer, CURLOPT_SSL_CTX_DATA, this) == CURLE_OK &&
           curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 0L) == CURLE_OK;
}

} // namespace vellora::engine
