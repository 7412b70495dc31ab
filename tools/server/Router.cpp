/*
 * Matches each request against a table of routes, works out who is calling and runs the route's
 * handler under the locking it was added with. `Dispatch` takes a call through `Find` and `Run`,
 * which fills in `Account` and `Tail` before the handler sees them. A refusal thrown on the way
 * unwinds through `Run`, leaving an open transaction uncommitted, and becomes a response in
 * `Answer`. A slow route gives an `Aside` instead, to be passed to `Finish` with the same call.
 * Nothing locks `routes`, so adding must be over before several threads dispatch.
 */
#include "server/Router.h"

#include "base/Console.h"
#include "framework/util/StringExtensions.h"
#include "services/backend/rest/Endpoints.h"
#include "services/backend/rest/RestRecords.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace vellora::server {
namespace {

constexpr std::size_t MaxIdentifierLength = 128;

/// A route that only reads leaves a due use of the session in `call.UseToWrite`.
std::string Authenticate(Access access, Call& call, bool leavesUse) {
    if (access == Access::Open) {
        return {};
    }
    const auto header = [&call](const char* name) { return call.Http.Header(StringExtensions::ToLower(name)); };
    Accounts& accounts = call.Store.Accounts;
    const std::chrono::seconds lifetime = call.Guards.Settings.TicketLifetime;
    std::optional<DueUse>* due = leavesUse ? &call.UseToWrite : nullptr;
    // Any access other than `Open` and `Ticket` is looked up as an entity token, so a value added
    // to `Access` would land there too.
    const auto account = access == Access::Ticket
                             ? accounts.WithTicket(header(Endpoints::AuthorizationHeader), call.Now, lifetime, due)
                             : accounts.WithEntityToken(header(Endpoints::EntityTokenHeader), call.Now, lifetime, due);
    if (!account) {
        throw Refusal{Status::Unauthorized, ErrorCode::NotAuthenticated, "The ticket is missing or not valid"};
    }
    return *account;
}

Response ToResponse(const Refusal& refusal, const Request& request) {
    // The path alone picks the shape of the error: under `Endpoints::Hosted` the body carries the
    // code and the message, elsewhere the message without the code.
    Response response = request.Path.starts_with(Endpoints::Hosted)
                            ? JsonResponse(PlayFabOutcome{.Error = PlayFabError{refusal.Code, refusal.Message}})
                            : JsonResponse(BackendResponse{.Error = refusal.Message});
    response.Status = refusal.Status;
    if (refusal.RetryAfter > std::chrono::seconds::zero()) {
        response.Headers.emplace_back("Retry-After", std::to_string(refusal.RetryAfter.count()));
    }
    return response;
}

/// Reads JSON only to follow its shape, and stops as soon as it is too deep or too large. Malformed text is left to
/// the reader.
struct ShapeCheck : nlohmann::json_sax<nlohmann::json> {
    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    // A key is not counted, only what it names: `{"a":[1]}` makes three values (the object, the
    // array and the number) at depth two.
    bool key(string_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }
    // Ends the parse without setting `IsTooLarge`, which is how malformed text passes.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    bool Value() {
        // The limit itself still passes: value 10,000 is accepted and the next one sets the flag.
        // Once set, the flag short-circuits the count, and the false result makes the parser stop.
        IsTooLarge = IsTooLarge || ++Values > MaxJsonValues;
        return !IsTooLarge;
    }
    bool Enter() {
        IsTooLarge = IsTooLarge || ++Depth > MaxJsonDepth;
        // A container is a value too, so a long list of empty arrays meets the limit on values
        // without ever being deep.
        return Value();
    }
    bool Leave() {
        --Depth;
        return true;
    }

    int Depth = 0;
    int Values = 0;
    bool IsTooLarge = false;
};

/// Turns refusals and failures into answers.
template <typename Result, typename Work>
Result Answer(const Call& call, Work work) {
    // `Refusal` has to be caught before the catch-all, which would answer it as an internal error.
    // `Result` is `Outcome` or `Response`, and both can be made from a `Response`.
    try {
        return work();
    } catch (const Refusal& refusal) {
        return ToResponse(refusal, call.Http);
    } catch (...) {
        // The path stays out of the log: it may be a file's address.
        Console::ReportCurrentException("a request");
        return Response{.Status = Status::InternalError};
    }
}

} // namespace

void Require(bool condition, ErrorCode code, std::string_view message) {
    if (!condition) {
        // The status stays at the refusal's default, `BadRequest`.
        throw Refusal{.Code = code, .Message = std::string(message)};
    }
}

void Require(bool condition, int status, std::string_view message) {
    if (!condition) {
        // The code stays at the default, `InvalidParams`, which shows only in the answer to a
        // hosted path.
        throw Refusal{.Status = status, .Message = std::string(message)};
    }
}

bool IsIdentifier(std::string_view text) {
    // The characters are taken as `unsigned char` because `std::isalnum` is undefined for the
    // negative values that a plain `char` can have. Neither "." nor "/" passes, so "../a" is
    // turned down.
    return !text.empty() && text.size() <= MaxIdentifierLength &&
           std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

bool IsModestJson(std::string_view text) {
    ShapeCheck check;
    // The parser's own result is ignored, since false can mean malformed as well as too large.
    nlohmann::json::sax_parse(text, &check, nlohmann::json::input_format_t::json, false);
    return !check.IsTooLarge;
}

void Router::Add(const char* method, std::string path, Access access, Handler handler, Locking locking) {
    // Wraps the answer in an `Outcome`, so that the table holds one kind of handler for quick and
    // slow routes alike.
    const auto quick = [handler = std::move(handler)](Call& call) -> Outcome { return handler(call); };
    routes.push_back({method, std::move(path), access, quick, locking});
}

void Router::AddSlow(const char* method, std::string path, Access access, SlowHandler handler) {
    routes.push_back({method, std::move(path), access, std::move(handler), Locking::Manual});
}

Outcome Router::Dispatch(Call& call) const {
    Outcome outcome = Answer<Outcome>(call, [&] { return Run(Find(call.Http), call); });
    // `Find` refuses a known path with the wrong method by throwing, so the header can only be
    // added here, once the refusal has become a response. An `Aside` has no status and is passed
    // over.
    if (auto* response = std::get_if<Response>(&outcome); response && response->Status == Status::MethodNotAllowed) {
        response->Headers.emplace_back("Allow", Allowed(call.Http.Path));
    }
    return outcome;
}

Response Router::Finish(const Aside& aside, Call& call) {
    // Does not go through `Run` again: the caller is not checked twice, and no transaction is open
    // around the rest.
    return Answer<Response>(call, [&] { return aside.Rest(call); });
}

std::string Router::OperationPath(const char* name) {
    return fmt::format("{}{}/{}", Endpoints::Hosted, TitleId, name);
}

bool Router::Covers(const Route& route, const std::string& path) {
    // "/a/" covers "/a/" and "/a/b" but not "/a", while "/a" covers nothing but itself.
    return route.Path.ends_with('/') ? path.starts_with(route.Path) : path == route.Path;
}

const Router::Route* Router::Match(const Request& request) const {
    // The first match in the order of adding wins, so a route for one path must be added before a
    // route that takes everything above it. The pointer is into `routes`, and another `Add` may
    // invalidate it.
    const auto match = std::find_if(routes.begin(), routes.end(), [&request](const Route& route) {
        return request.Method == route.Method && Covers(route, request.Path);
    });
    return match == routes.end() ? nullptr : &*match;
}

bool Router::OnlyReads(const Request& request) const {
    const Route* route = Match(request);
    return route && route->Locking == Locking::Reading;
}

const Router::Route& Router::Find(const Request& request) const {
    if (const Route* route = Match(request)) {
        return *route;
    }
    const bool isPathKnown = std::any_of(routes.begin(), routes.end(),
                                         [&request](const Route& route) { return Covers(route, request.Path); });
    throw Refusal{isPathKnown ? Status::MethodNotAllowed : Status::NotFound, ErrorCode::UnknownOperation,
                  "There is no such request"};
}

/// The listener answers HEAD wherever GET is allowed.
std::string Router::Allowed(const std::string& path) const {
    std::vector<std::string> methods;
    for (const Route& route : routes) {
        if (Covers(route, path)) {
            methods.push_back(route.Method);
            if (route.Method == "GET") {
                methods.emplace_back("HEAD");
            }
        }
    }
    // Sorted first because `std::unique` drops only neighbours: GET routes for "/a/" and "/a/b"
    // both cover "/a/b" and give GET, HEAD, GET, HEAD, which ends as "GET, HEAD".
    std::sort(methods.begin(), methods.end());
    methods.erase(std::unique(methods.begin(), methods.end()), methods.end());
    std::string allowed;
    for (const std::string& method : methods) {
        allowed += (allowed.empty() ? "" : ", ") + method;
    }
    return allowed;
}

Outcome Router::Run(const Route& route, Call& call) {
    std::optional<Database::Transaction> transaction;
    if (route.Locking == Locking::Automatic) {
        // Opened before the caller is checked, so that check and handler share one transaction.
        transaction.emplace(call.Store.Tables);
    }
    call.Account = Authenticate(route.Needs, call, route.Locking == Locking::Reading);
    // The route covers the path, so the offset is never past its end. On an exact match the tail
    // is empty.
    call.Tail = call.Http.Path.substr(route.Path.size());
    // After the caller is known, since that counts as a use of its session, which may be written.
    std::optional<Database::Snapshot> snapshot;
    if (route.Locking == Locking::Reading) {
        snapshot.emplace(call.Store.Tables);
    }
    Outcome response = route.Handle(call);
    // Whatever the handler returns is committed, even a response with an error status: only
    // throwing takes changes back. If the commit itself throws, the prepared answer is dropped for
    // an internal error.
    if (transaction) {
        transaction->Commit();
    }
    return response;
}

} // namespace vellora::server
