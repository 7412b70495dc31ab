#pragma once

#include "framework/util/Serialization.h"
#include "server/http/Message.h"
#include "server/limits/Throttles.h"
#include "server/store/Store.h"
#include "server/title/TitleContent.h"
#include "services/backend/hosted/Operation.h"
#include "services/backend/hosted/PlayFabResult.h"

namespace vellora::server {

class GhostVerifier;

using Hosted::Access;
using ErrorCode = PlayFabErrorCode;

constexpr const char* TitleId = "VELLORA";

/// What a handler works with.
struct Call {
    const Request& Http;
    server::Store& Store;
    const TitleContent& Title;
    const GhostVerifier& Verifier;
    Safeguards& Guards;
    /// Where mail goes in place of being sent.
    const std::filesystem::path& Outbox;
    Time Now;
    /// What only the program that started the server knows, which "/hello" proves; empty when none was given.
    std::string_view Secret;
    /// The id of the caller's account; empty on an open route.
    std::string Account;
    /// What follows the path of a route that ends in "/".
    std::string Tail;
};

/// Thrown by a handler to turn the request down. Whatever it had changed is taken back.
struct Refusal {
    int Status = Status::BadRequest;
    ErrorCode Code = ErrorCode::InvalidParams;
    std::string Message;
};

/// These refuse the request unless `condition` holds.
void Require(bool condition, ErrorCode code, std::string_view message);
void Require(bool condition, int status, std::string_view message);

/// From 1 to 128 letters, digits, "-" and "_": the form of every id, key and file name that a client chooses.
bool IsIdentifier(std::string_view text);

Response JsonResponse(const auto& record) {
    return {.Body = Serialization::Serialize(record, Serialization::Layout::OneLine)};
}

template <typename T>
T ReadJson(const Request& request) {
    std::optional<T> record = Serialization::Deserialize<T>(request.Body);
    Require(record.has_value(), Status::BadRequest, "The body is not the JSON that this request takes");
    return std::move(*record);
}

/// Finds a request's handler, checks who is calling, and turns refusals into answers.
class Router {
public:
    using Handler = std::function<Response(Call&)>;

    enum class Locking {
        /// The whole request is one transaction.
        Automatic,
        /// For a handler that does slow work, and opens its own transaction afterwards.
        Manual,
    };

    /// A `path` that ends in "/" takes everything below it.
    void Add(const char* method, std::string path, Access access, Handler handler,
             Locking locking = Locking::Automatic);

    /// Adds the operation of the hosted service that the handler's request record stands for.
    template <typename Operation>
    void Add(typename Operation::Result (*handler)(Call&, const Operation&), Locking locking = Locking::Automatic) {
        const auto handle = [handler](Call& call) {
            using Answer = PlayFabResult<typename Operation::Result>;
            return JsonResponse(Answer{.Result = handler(call, ReadJson<Operation>(call.Http))});
        };
        Add("POST", OperationPath(Operation::Kind.Name), Operation::Kind.Needs, handle, locking);
    }

    /// Never throws.
    Response Dispatch(Call& call) const;

private:
    struct Route {
        std::string Method;
        std::string Path;
        Access Needs;
        Handler Handle;
        Router::Locking Locking;
    };

    static std::string OperationPath(const char* name);
    const Route& Find(const Request& request) const;
    /// The methods of the routes that take the path, such as "GET, HEAD, POST".
    std::string Allowed(const std::string& path) const;
    static Response Run(const Route& route, Call& call);

    std::vector<Route> routes;
};

} // namespace vellora::server
