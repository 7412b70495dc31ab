#pragma once

#include "engine/tasks/Task.h"
#include "services/accounts/oauth/SignInResponses.h"

#include <stop_token>
#include <vector>

namespace vellora {

class ServiceRegistry;

/// A sign-in through the system's browser. The provider sends the player to the game's own service, which leaves the
/// answer, a `T`, in the account's user data; the game polls for it there.
template <typename T>
class BaseOAuthClient {
public:
    static constexpr int AuthCodePollIntervalMilliseconds = 6000;
    static constexpr int AuthCodePollRetries = 10;

    explicit BaseOAuthClient(ServiceRegistry& registry) : registry(registry) {}
    virtual ~BaseOAuthClient() = default;

    /// None when it was cancelled. An answer that does not come, cannot be read or belongs to another attempt gives
    /// an unsuccessful one.
    engine::Task<std::optional<T>> RequestToken(std::stop_token cancellation);

    /// Ends the wait for the next poll, if there is one.
    void Callback() { isWoken = true; }

protected:
    using Parameters = std::vector<std::pair<const char*, std::string>>;

    /// The provider's page.
    virtual std::string CreateAuthRequest(const std::string& randomState) const = 0;

    /// `standInPath` on the services endpoint serves when `endpoint` is blank.
    std::string BuildUrl(const std::string& endpoint, const char* standInPath, const Parameters& parameters) const;

    ServiceRegistry& registry;

private:
    /// These give a blank text when no answer has arrived.
    engine::Task<std::string> WaitForAuthCallback(std::stop_token cancellation);
    engine::Task<std::string> CheckForAuthCode();
    engine::Task<> WaitForNextPoll(std::stop_token cancellation);
    engine::Task<> ClearPendingAuthToken();

    bool isWoken = false;
};

class GoogleOAuthClient final : public BaseOAuthClient<GoogleSignInResponse> {
public:
    using BaseOAuthClient::BaseOAuthClient;

private:
    std::string CreateAuthRequest(const std::string& randomState) const override;
};

class AppleOAuthClient final : public BaseOAuthClient<AppleSignInResponse> {
public:
    using BaseOAuthClient::BaseOAuthClient;

private:
    std::string CreateAuthRequest(const std::string& randomState) const override;
};

} // namespace vellora
