#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vellora::server {

struct Request {
    std::string Method;
    /// Decoded, without the query.
    std::string Path;
    /// The scheme, host and port under which the client reached the server.
    std::string Origin;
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
};

namespace Status {
constexpr int Ok = 200;
constexpr int BadRequest = 400;
constexpr int Unauthorized = 401;
/// The game drops a claim for good on this status, so it never stands for a bad ticket.
constexpr int Forbidden = 403;
constexpr int NotFound = 404;
constexpr int MethodNotAllowed = 405;
constexpr int Conflict = 409;
constexpr int PayloadTooLarge = 413;
constexpr int UriTooLong = 414;
constexpr int UnsupportedMediaType = 415;
constexpr int InternalError = 500;
} // namespace Status

} // namespace vellora::server
