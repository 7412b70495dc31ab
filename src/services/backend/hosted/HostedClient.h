#pragma once

#include "engine/net/HttpClient.h"
#include "framework/util/Serialization.h"
#include "services/backend/hosted/AccountRecords.h"
#include "services/backend/hosted/Operation.h"
#include "services/backend/hosted/PlayFabResult.h"

namespace vellora {

/// The transport to the hosted service: POST {services endpoint}/hosted/{title id}/{operation}, JSON both ways.
/// A call before `Configure`, or any but a login before a login, gives its error at once.
class HostedClient {
public:
    explicit HostedClient(engine::HttpClient& http) : http(http) {}

    void Configure(std::string_view servicesEndpoint, std::string titleId);
    const std::string& TitleId() const { return titleId; }

    void ForgetAllCredentials();

    /// A successful login also makes its session the client's.
    template <typename Request>
    engine::Task<PlayFabResult<typename Request::Result>> Call(const Request& request) {
        return Exchange<typename Request::Result>(Request::Kind,
                                                  Serialization::Serialize(request, Serialization::Layout::OneLine));
    }

    /// File addresses take no credentials. None and false on failure.
    engine::Task<std::optional<std::string>> Download(std::string url);
    engine::Task<bool> Upload(std::string url, std::string payload);

private:
    template <typename T>
    engine::Task<PlayFabResult<T>> Exchange(Hosted::Operation operation, std::string body) {
        if (std::optional<PlayFabError> error = CheckReadiness(operation)) {
            co_return PlayFabResult<T>{std::move(error)};
        }
        const engine::HttpResponse answer = co_await Post(operation, std::move(body));
        auto reply = Serialization::Deserialize<PlayFabResult<T>>(answer.Body).value_or(PlayFabResult<T>{});
        if (reply.Error) {
            reply.Result.reset();
        } else if (!answer.IsSuccess() || !reply.Result || !Accept(*reply.Result)) {
            reply = {TransportError(answer)};
        }
        co_return reply;
    }

    /// False for a result that cannot be right.
    bool Accept(const auto&) { return true; }
    bool Accept(const LoginResult& login);

    std::optional<PlayFabError> CheckReadiness(Hosted::Operation operation) const;
    engine::Future<engine::HttpResponse> Post(Hosted::Operation operation, std::string body);
    static PlayFabError TransportError(const engine::HttpResponse& answer);

    engine::HttpClient& http;
    std::string titleId;
    std::string baseUrl;
    std::string sessionTicket;
    std::string entityToken;
};

} // namespace vellora
