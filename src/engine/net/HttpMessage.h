#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vellora::engine {

enum class HttpMethod { Get, Post, Put };

struct HttpRequest {
    HttpMethod Method = HttpMethod::Get;
    /// "http" or "https". Redirects are not followed.
    std::string Url;
    /// Names and values.
    std::vector<std::pair<std::string, std::string>> Headers;
    /// Empty when there is no body.
    std::string ContentType;
    std::string Body;
    /// For the whole exchange, in wall-clock time.
    std::chrono::milliseconds Timeout{30'000};
};

enum class HttpOutcome {
    /// A complete answer arrived, with whatever status.
    Answered,
    /// The connection failed, was refused over its certificate, broke off or timed out.
    NoAnswer,
    /// The request could not be made, or the answer was too large.
    Invalid,
};

struct HttpResponse {
    HttpOutcome Outcome = HttpOutcome::NoAnswer;
    /// 0 unless answered.
    unsigned Status = 0;
    std::string Body;
    /// Why there is no answer. It never holds a header, a body or a path.
    std::string Error;

    bool IsSuccess() const { return Status >= 200 && Status <= 299; }
};

/// What is wrong with a server's certificate, judged by the system's trusted authorities.
struct CertificateErrors {
    bool NotAvailable = false;
    bool NameMismatch = false;
    bool ChainErrors = false;

    bool Any() const { return NotAvailable || NameMismatch || ChainErrors; }
};

/// Decides whether to talk to a server. The thumbprint is the certificate's SHA-1 in 40 hexadecimal digits, none
/// without a certificate. It is called on the network thread.
using CertificateCheck = std::function<bool(const std::optional<std::string>& thumbprint, CertificateErrors errors)>;

} // namespace vellora::engine
