#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vellora::server {

struct Request {
    std::string Method;
    /// Decoded, without the query.
    std::string Path;
    /// The scheme, host and port under which the client reached the server.
    std::string Origin;
    /// The client's IP address, such as "127.0.0.1"; empty when it is not known.
    std::string Address;
    /// By lower-case name.
    std::map<std::string, std::string> Headers;
    /// The fields of the query and of a posted form.
    std::map<std::string, std::string> Fields;
    std::string Body;

    /// Both give the empty text for a name that was not sent.
    std::string Header(const std::string& name) const { return Headers.contains(name) ? Headers.at(name) : ""; }
    std::string Field(const std::string& name) const { return Fields.contains(name) ? Fields.at(name) : ""; }
};

struct Response {
    int Status = 200;
    std::string ContentType = "application/json";
    std::string Body;
    /// Headers of the answer besides its type and length, such as "Retry-After" or "Allow".
    std::vector<std::pair<std::string, std::string>> Headers;
    /// Sends only this many bytes of the body, though it announces all of them, and then ends the connection as a
    /// failing network would. For tests of the game's client.
    std::optional<std::size_t> CutAfter;
};

/// Sends the answer to a request. Call it once, from any thread; it does nothing once the client has gone.
using Reply = std::function<void(Response)>;

namespace Status {
constexpr int Ok = 200;
constexpr int BadRequest = 400;
constexpr int Unauthorized = 401;
/// The game drops a claim for good on this status, so it never stands for a bad ticket.
constexpr int Forbidden = 403;
constexpr int NotFound = 404;
constexpr int MethodNotAllowed = 405;
constexpr int RequestTimeout = 408;
constexpr int Conflict = 409;
constexpr int LengthRequired = 411;
constexpr int PayloadTooLarge = 413;
constexpr int UriTooLong = 414;
constexpr int UnsupportedMediaType = 415;
constexpr int TooManyRequests = 429;
constexpr int HeaderFieldsTooLarge = 431;
constexpr int InternalError = 500;
constexpr int ServiceUnavailable = 503;
} // namespace Status

} // namespace vellora::server
