/*
 * Builds the addresses and headers of the hosted service's requests and keeps the session's
 * credentials. `Exchange` in the header drives the private methods: `CheckReadiness` may stop a
 * call before anything is sent, `Post` sends it, and `Accept` or `TransportError` judges the
 * answer. `Configure` must run first.
 */
#include "services/backend/hosted/HostedClient.h"

#include "engine/net/Url.h"
#include "services/backend/rest/Endpoints.h"

#include <fmt/core.h>

namespace vellora {

void HostedClient::Configure(std::string_view servicesEndpoint, std::string id) {
    if (servicesEndpoint.ends_with('/')) {
        servicesEndpoint.remove_suffix(1);
    }
    // `id` is moved from here, so the address below has to use `titleId`. It ends in a slash
    // because `Post` appends the bare operation name.
    titleId = std::move(id);
    baseUrl = fmt::format("{}{}{}/", servicesEndpoint, Endpoints::Hosted, engine::EscapePathSegment(titleId));
}

// Keeps the title id and the address, so a new login needs no second `Configure`.
void HostedClient::ForgetAllCredentials() {
    sessionTicket.clear();
    entityToken.clear();
}

engine::Task<std::optional<std::string>> HostedClient::Download(std::string url) {
    engine::HttpRequest request{.Url = std::move(url)};
    const engine::HttpResponse answer = co_await http.Send(std::move(request));
    // An empty file gives an empty string, which differs from none.
    co_return answer.IsSuccess() ? std::optional(answer.Body) : std::nullopt;
}

engine::Task<bool> HostedClient::Upload(std::string url, std::string payload) {
    engine::HttpRequest request{.Method = engine::HttpMethod::Put,
                                .Url = std::move(url),
                                .ContentType = "application/octet-stream",
                                .Body = std::move(payload)};
    const engine::HttpResponse answer = co_await http.Send(std::move(request));
    co_return answer.IsSuccess();
}

bool HostedClient::Accept(const LoginResult& login) {
    // Checked before anything is stored, so a refused login leaves the earlier session in place.
    if (login.SessionTicket.empty() || login.PlayFabId.empty()) {
        return false;
    }
    sessionTicket = login.SessionTicket;
    entityToken = login.EntityToken;
    return true;
}

std::optional<PlayFabError> HostedClient::CheckReadiness(Hosted::Operation operation) const {
    if (titleId.empty()) {
        return PlayFabError{PlayFabErrorCode::NotConfigured, "The service has not been discovered"};
    }
    // The ticket is tested for entity operations too, as `Accept` sets both credentials from one
    // login.
    if (operation.Needs != Hosted::Access::Open && sessionTicket.empty()) {
        return PlayFabError{PlayFabErrorCode::NotAuthenticated, "Nobody is logged in"};
    }
    return std::nullopt;
}

engine::Future<engine::HttpResponse> HostedClient::Post(Hosted::Operation operation, std::string body) {
    engine::HttpRequest request{.Method = engine::HttpMethod::Post,
                                .Url = baseUrl + operation.Name,
                                .ContentType = "application/json",
                                .Body = std::move(body)};
    if (operation.Needs == Hosted::Access::Ticket) {
        request.Headers.emplace_back(Endpoints::AuthorizationHeader, sessionTicket);
    } else if (operation.Needs == Hosted::Access::EntityToken) {
        request.Headers.emplace_back(Endpoints::EntityTokenHeader, entityToken);
    }
    return http.Send(std::move(request));
}

// Also covers an answer that was read but refused: a login with status 200 and no ticket ends as
// `JsonParseError`.
PlayFabError HostedClient::TransportError(const engine::HttpResponse& answer) {
    if (answer.Outcome != engine::HttpOutcome::Answered) {
        return {PlayFabErrorCode::ConnectionError, answer.Error};
    }
    // The body stays out of the message: it may hold a ticket.
    return {PlayFabErrorCode::JsonParseError, fmt::format("Unreadable answer with status {}", answer.Status)};
}

} // namespace vellora
