#pragma once

#include "framework/util/Serialization.h"
#include "server/http/Message.h"
#include "server/limits/Throttles.h"
#include "server/store/Store.h"
#include "server/title/TitleContent.h"
#include "services/backend/hosted/Operation.h"
#include "services/backend/hosted/PlayFabResult.h"

#include <chrono>
#include <variant>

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
    /// On a route that only reads, the use of the caller's session that is due, which it leaves to be written apart
    /// from the request, since a write waits for the writer.
    std::optional<DueUse> UseToWrite;
};

/// The pools of threads that take a request's slow step, each with a bounded queue.
enum class Pool {
    /// Password hashes: few at a time, since each takes 32 MiB.
    Hashing,
    /// Replays of uploaded ghosts.
    Verifying,
};

/// The rest of a request, which waits for a slow step: it runs on a thread of `Where`, with the call, and with what it
/// captured from the quick part, which must be copies. It opens its own transactions.
struct Aside {
    Pool Where;
    std::function<Response(Call&)> Rest;
    /// Runs in its place when the pool's queue is full and the request gets 503.
    std::function<void()> IfTurnedAway = {};
};

/// What a route's quick part gives: the answer, or the slow step that comes before it.
using Outcome = std::variant<Response, Aside>;

/// The same for a hosted operation, whose rest gives its result.
template <typename Result>
struct Later {
    Pool Where;
    std::function<Result(Call&)> Rest;
    std::function<void()> IfTurnedAway = {};
};

/// Thrown by a handler to turn the request down. Whatever it had changed is taken back.
struct Refusal {
    int Status = Status::BadRequest;
    ErrorCode Code = ErrorCode::InvalidParams;
    std::string Message;
    /// When a throttle refuses: how long until it would not, given as `Retry-After`.
    std::chrono::seconds RetryAfter{};
};

/// These refuse the request unless `condition` holds.
void Require(bool condition, ErrorCode code, std::string_view message);
void Require(bool condition, int status, std::string_view message);

/// From 1 to 128 letters, digits, "-" and "_": the form of every id, key and file name that a client chooses.
bool IsIdentifier(std::string_view text);

Response JsonResponse(const auto& record) {
    return {.Body = Serialization::Serialize(record, Serialization::Layout::OneLine)};
}

/// Beyond any record that the game sends, so that a body cannot make a document many times its size.
constexpr int MaxJsonDepth = 32;
constexpr int MaxJsonValues = 10'000;

/// True when no array or object of the JSON text lies deeper than `MaxJsonDepth` and it holds at most `MaxJsonValues`
/// values, found without building the document. Malformed text passes, for the reader to refuse.
bool IsModestJson(std::string_view text);

/// Refuses a body that nests deeper or holds more than any record, before any of it is built.
template <typename T>
T ReadJson(const Request& request) {
    Require(IsModestJson(request.Body), Status::BadRequest, "The body nests too deeply or holds too many values");
    std::optional<T> record = Serialization::Deserialize<T>(request.Body);
    Require(record.has_value(), Status::BadRequest, "The body is not the JSON that this request takes");
    return std::move(*record);
}

/// Finds a request's handler, checks who is calling, and turns refusals into answers.
class Router {
public:
    using Handler = std::function<Response(Call&)>;
    /// A route's quick part, which may hand the rest to a pool.
    using SlowHandler = std::function<Outcome(Call&)>;

    enum class Locking {
        /// The whole request is one transaction.
        Automatic,
        /// For a handler that does slow work, and opens its own transaction afterwards.
        Manual,
        /// For a handler that only reads: it sees one commit, and waits for no writer.
        Reading,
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

    /// A route with a slow step. Its quick part runs without a transaction.
    void AddSlow(const char* method, std::string path, Access access, SlowHandler handler);

    /// The same for an operation of the hosted service.
    template <typename Operation>
    void AddSlow(Later<typename Operation::Result> (*handler)(Call&, const Operation&)) {
        const auto handle = [handler](Call& call) -> Outcome {
            Later<typename Operation::Result> later = handler(call, ReadJson<Operation>(call.Http));
            const auto rest = [rest = std::move(later.Rest)](Call& call) {
                using Answer = PlayFabResult<typename Operation::Result>;
                return JsonResponse(Answer{.Result = rest(call)});
            };
            return Aside{later.Where, rest, std::move(later.IfTurnedAway)};
        };
        AddSlow("POST", OperationPath(Operation::Kind.Name), Operation::Kind.Needs, handle);
    }

    /// True when the request's route only reads (`Locking::Reading`), and so never waits for the writer.
    bool OnlyReads(const Request& request) const;
    /// Runs the quick part of the request's route. Never throws.
    Outcome Dispatch(Call& call) const;
    /// Runs the rest that the quick part handed aside. Never throws.
    static Response Finish(const Aside& aside, Call& call);

private:
    struct Route {
        std::string Method;
        std::string Path;
        Access Needs;
        SlowHandler Handle;
        Router::Locking Locking;
    };

    static std::string OperationPath(const char* name);
    static bool Covers(const Route& route, const std::string& path);
    const Route* Match(const Request& request) const;
    const Route& Find(const Request& request) const;
    /// The methods of the routes that take the path, such as "GET, HEAD, POST".
    std::string Allowed(const std::string& path) const;
    static Outcome Run(const Route& route, Call& call);

    std::vector<Route> routes;
};

} // namespace vellora::server
