/*
 * Sends a request in three stages: `Complete` makes the address absolute and adds the timeout and
 * headers, the HTTP client sends it, and `Evaluate` reads the body and updates `isOnline`.
 */
#include "services/backend/rest/RestClient.h"

#include "framework/BuildInformation.h"
#include "services/backend/rest/Endpoints.h"

namespace vellora {

void RestClient::SetBaseUrl(std::string url) {
    baseUrl = std::move(url);
    if (baseUrl.ends_with('/')) {
        baseUrl.pop_back();
    }
}

engine::Task<RestResponse<>> RestClient::Send(engine::HttpRequest request, BodyReader readBody) {
    Complete(request);
    const engine::HttpResponse answer = co_await http.Send(std::move(request));
    co_return Evaluate(answer, readBody);
}

void RestClient::Complete(engine::HttpRequest& request) const {
    request.Url = baseUrl + (request.Url.starts_with('/') ? "" : "/") + request.Url;
    request.Timeout = DEFAULT_REQUEST_TIMEOUT_SECONDS;
    request.Headers.emplace_back(Endpoints::AppVersionHeader, BuildInformation::ShortVersionString());
    if (!sessionTicket.empty()) {
        request.Headers.emplace_back(Endpoints::AuthorizationHeader, sessionTicket);
    }
}

RestResponse<> RestClient::Evaluate(const engine::HttpResponse& answer, const BodyReader& readBody) {
    // An unreadable body voids the whole answer, even one with status 200: the caller sees status
    // 0, and `isOnline` stays as it was. An empty body is never read, so the status alone decides.
    if (readBody && !answer.Body.empty() && !readBody(answer.Body)) {
        return {};
    }
    if (answer.IsSuccess() || answer.Outcome == engine::HttpOutcome::NoAnswer) {
        isOnline = answer.IsSuccess();
    }
    return {answer.IsSuccess(), answer.Status};
}

} // namespace vellora
