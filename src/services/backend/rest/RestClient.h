/*
 * Declares the HTTP implementation of `IRestClient`, whose templates reach the private `Send`
 * through the virtual call.
 */
#pragma once

#include "engine/net/HttpClient.h"
#include "services/backend/rest/IRestClient.h"

namespace vellora {

class RestClient final : public IRestClient {
public:
    // Replaces any timeout that a request already has.
    static constexpr std::chrono::seconds DEFAULT_REQUEST_TIMEOUT_SECONDS{30};

    /// Unlike `SetBaseUrl`, this keeps `baseUrl` as it is.
    RestClient(std::string baseUrl, engine::HttpClient& http) : http(http), baseUrl(std::move(baseUrl)) {}

    const std::string& BaseUrl() const override { return baseUrl; }
    void SetBaseUrl(std::string url) override;
    bool IsOnline() const override { return isOnline; }
    void SetPlayFabSession(std::string ticket) override { sessionTicket = std::move(ticket); }

private:
    engine::Task<RestResponse<>> Send(engine::HttpRequest request, BodyReader readBody) override;
    void Complete(engine::HttpRequest& request) const;
    RestResponse<> Evaluate(const engine::HttpResponse& answer, const BodyReader& readBody);

    engine::HttpClient& http;
    std::string baseUrl;
    // While this is empty, requests carry no authorization header.
    std::string sessionTicket;
    // False until the first success, so it does not by itself mean that a request has failed.
    bool isOnline = false;
};

} // namespace vellora
