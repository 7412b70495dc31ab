#include "server/Router.h"

#include "base/Console.h"
#include "framework/util/StringExtensions.h"
#include "services/backend/rest/Endpoints.h"
#include "services/backend/rest/RestRecords.h"

#include <algorithm>

namespace vellora::server {
namespace {

constexpr std::size_t MaxIdentifierLength = 128;

std::string Authenticate(Access access, const Call& call) {
    if (access == Access::Open) {
        return {};
    }
    const auto header = [&call](const char* name) { return call.Http.Header(StringExtensions::ToLower(name)); };
    Accounts& accounts = call.Store.Accounts;
    const std::chrono::seconds lifetime = call.Guards.Settings.TicketLifetime;
    const auto account = access == Access::Ticket
                             ? accounts.WithTicket(header(Endpoints::AuthorizationHeader), call.Now, lifetime)
                             : accounts.WithEntityToken(header(Endpoints::EntityTokenHeader), call.Now, lifetime);
    if (!account) {
        throw Refusal{Status::Unauthorized, ErrorCode::NotAuthenticated, "The ticket is missing or not valid"};
    }
    return *account;
}

Response ToResponse(const Refusal& refusal, const Request& request) {
    Response response = request.Path.starts_with(Endpoints::Hosted)
                            ? JsonResponse(PlayFabOutcome{.Error = PlayFabError{refusal.Code, refusal.Message}})
                            : JsonResponse(BackendResponse{.Error = refusal.Message});
    response.Status = refusal.Status;
    return response;
}

} // namespace

void Require(bool condition, ErrorCode code, std::string_view message) {
    if (!condition) {
        throw Refusal{.Code = code, .Message = std::string(message)};
    }
}

void Require(bool condition, int status, std::string_view message) {
    if (!condition) {
        throw Refusal{.Status = status, .Message = std::string(message)};
    }
}

bool IsIdentifier(std::string_view text) {
    return !text.empty() && text.size() <= MaxIdentifierLength &&
           std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

void Router::Add(const char* method, std::string path, Access access, Handler handler, Locking locking) {
    routes.push_back({method, std::move(path), access, std::move(handler), locking});
}

Response Router::Dispatch(Call& call) const {
    try {
        return Run(Find(call.Http), call);
    } catch (const Refusal& refusal) {
        Response response = ToResponse(refusal, call.Http);
        if (refusal.Status == Status::MethodNotAllowed) {
            response.Headers.emplace_back("Allow", Allowed(call.Http.Path));
        }
        return response;
    } catch (...) {
        // The path stays out of the log: it may be a file's address.
        Console::ReportCurrentException("a request");
        return {.Status = Status::InternalError};
    }
}

std::string Router::OperationPath(const char* name) {
    return fmt::format("{}{}/{}", Endpoints::Hosted, TitleId, name);
}

const Router::Route& Router::Find(const Request& request) const {
    bool isPathKnown = false;
    for (const Route& route : routes) {
        const bool fits = route.Path.ends_with('/') ? request.Path.starts_with(route.Path) : request.Path == route.Path;
        if (fits && request.Method == route.Method) {
            return route;
        }
        isPathKnown = isPathKnown || fits;
    }
    throw Refusal{isPathKnown ? Status::MethodNotAllowed : Status::NotFound, ErrorCode::UnknownOperation,
                  "There is no such request"};
}

/// The listener answers HEAD wherever GET is allowed.
std::string Router::Allowed(const std::string& path) const {
    std::vector<std::string> methods;
    for (const Route& route : routes) {
        if (route.Path.ends_with('/') ? path.starts_with(route.Path) : path == route.Path) {
            methods.push_back(route.Method);
            if (route.Method == "GET") {
                methods.emplace_back("HEAD");
            }
        }
    }
    std::sort(methods.begin(), methods.end());
    methods.erase(std::unique(methods.begin(), methods.end()), methods.end());
    std::string allowed;
    for (const std::string& method : methods) {
        allowed += (allowed.empty() ? "" : ", ") + method;
    }
    return allowed;
}

Response Router::Run(const Route& route, Call& call) {
    std::optional<Database::Transaction> transaction;
    if (route.Locking == Locking::Automatic) {
        transaction.emplace(call.Store.Tables);
    }
    call.Account = Authenticate(route.Needs, call);
    call.Tail = call.Http.Path.substr(route.Path.size());
    Response response = route.Handle(call);
    if (transaction) {
        transaction->Commit();
    }
    return response;
}

} // namespace vellora::server
