#pragma once

#include "base/Bytes.h"
#include "engine/net/HttpMessage.h"
#include "engine/tasks/Task.h"
#include "framework/util/Serialization.h"

namespace vellora {

template <typename T = void>
struct RestResponse;

template <>
struct RestResponse<void> {
    /// A complete, readable answer with a status from 200 to 299.
    bool Success = false;
    /// 0 when no answer arrived, or none that could be read.
    std::uint32_t Status = 0;
};

template <typename T>
struct RestResponse : RestResponse<> {
    /// None when the answer had no body.
    std::optional<T> Data;
};

/// The client of the game's own service. Each call is sent once, when its task runs, and never throws. A call that
/// names a `TResponse` reads the answer's body as that record.
class IRestClient {
public:
    virtual ~IRestClient() = default;

    virtual const std::string& BaseUrl() const = 0;
    /// Drops one final "/".
    virtual void SetBaseUrl(std::string url) = 0;
    /// Set by a success and cleared by a request that gets no answer; anything else leaves it.
    virtual bool IsOnline() const = 0;
    /// Every later request carries the ticket, unless it is empty.
    virtual void SetPlayFabSession(std::string ticket) = 0;

    template <typename TResponse = void>
    engine::Task<RestResponse<TResponse>> GetAsync(std::string relativeUrl) {
        return Call<TResponse>({.Url = std::move(relativeUrl)});
    }

    template <typename TResponse = void>
    engine::Task<RestResponse<TResponse>> PostAsync(std::string relativeUrl) {
        return Call<TResponse>({.Method = engine::HttpMethod::Post, .Url = std::move(relativeUrl)});
    }

    /// `Bytes` are sent as they are, and any other payload as JSON.
    template <typename TResponse = void, typename TRequest>
    engine::Task<RestResponse<TResponse>> PostAsync(std::string relativeUrl, const TRequest& payload) {
        engine::HttpRequest request{.Method = engine::HttpMethod::Post, .Url = std::move(relativeUrl)};
        if constexpr (std::is_same_v<TRequest, Bytes>) {
            request.ContentType = "application/octet-stream";
            request.Body.assign(payload.begin(), payload.end());
        } else {
            request.ContentType = "application/json";
            request.Body = Serialization::Serialize(payload);
        }
        return Call<TResponse>(std::move(request));
    }

protected:
    /// False when the body cannot be read.
    using BodyReader = std::function<bool(std::string_view)>;

    /// The request's address is relative. `readBody` may be empty.
    virtual engine::Task<RestResponse<>> Send(engine::HttpRequest request, BodyReader readBody) = 0;

private:
    template <typename T>
    engine::Task<RestResponse<T>> Call(engine::HttpRequest request) {
        RestResponse<T> response;
        BodyReader readBody;
        if constexpr (!std::is_void_v<T>) {
            readBody = [&response](std::string_view body) {
                const auto record = Serialization::Deserialize<std::optional<T>>(body);
                response.Data = record.value_or(std::nullopt);
                return record.has_value();
            };
        }
        static_cast<RestResponse<>&>(response) = co_await Send(std::move(request), readBody);
        co_return response;
    }
};

} // namespace vellora
