/*
 * Signs a player in by opening the provider's page in the browser and polling the account's user
 * data for the answer. `RequestToken` leads through all the steps; the derived clients supply only
 * the address of the page. The answer type decides which key is polled and how the text is read.
 * `isWoken` is the one state that is shared, and lets `Callback` cut a wait short.
 */
#include "services/accounts/oauth/OAuthClient.h"

#include "engine/net/Url.h"
#include "engine/platform/Guid.h"
#include "engine/tasks/Waits.h"
#include "framework/util/StringExtensions.h"
#include "services/backend/ServiceRegistry.h"
#include "services/backend/rest/Endpoints.h"

namespace vellora {

using engine::Task;
using StringExtensions::IsNullOrWhiteSpace;

template <typename T>
Task<std::optional<T>> BaseOAuthClient<T>::RequestToken(std::stop_token cancellation) {
    // An answer left from an earlier attempt would otherwise be found by the first poll and fail
    // the comparison of states below.
    co_await ClearPendingAuthToken();
    if (cancellation.stop_requested()) {
        co_return std::nullopt;
    }
    // The player's id tells the service whose user data is to get the answer.
    const std::string state = engine::Guid::New().ToString() + "|" + registry.PlayFabClientApi().PlayerId();
    registry.Environment().OpenUrl(CreateAuthRequest(state));

    const std::string text = co_await WaitForAuthCallback(cancellation);
    // A cancelled wait also gives a blank text, so this test must come before the one that treats
    // blank as a failed sign-in.
    if (cancellation.stop_requested()) {
        co_return std::nullopt;
    }
    if (IsNullOrWhiteSpace(text)) {
        co_return T{};
    }
    co_await ClearPendingAuthToken();
    const std::optional<T> answer = Serialization::Deserialize<T>(text);
    // An answer to an earlier page that was finished late carries another state and counts as
    // unsuccessful.
    co_return answer && answer->State == state ? *answer : T{};
}

template <typename T>
Task<std::string> BaseOAuthClient<T>::WaitForAuthCallback(std::stop_token cancellation) {
    // The first check comes at once. With waits of 6 seconds and no wake-up, the tenth comes some
    // 54 seconds later, plus the time that the requests take.
    for (int round = 0; round < AuthCodePollRetries && !cancellation.stop_requested(); ++round) {
        std::string text = co_await CheckForAuthCode();
        if (!IsNullOrWhiteSpace(text)) {
            co_return text;
        }
        co_await WaitForNextPoll(cancellation);
    }
    co_return std::string();
}

template <typename T>
Task<std::string> BaseOAuthClient<T>::CheckForAuthCode() {
    const IPlayFabClientApi::Keys keys{T::PendingAuthKey};
    const auto userData = co_await registry.PlayFabClientApi().GetUserData(keys);
    co_return userData && userData->Data.contains(T::PendingAuthKey) ? userData->Data.at(T::PendingAuthKey).Value : "";
}

template <typename T>
Task<> BaseOAuthClient<T>::WaitForNextPoll(std::stop_token cancellation) {
    const engine::Time& time = registry.Environment().Scheduler.GetTime();
    const double end = time.RealNow + AuthCodePollIntervalMilliseconds / 1000.0;
    // Without this reset, one callback would end all the later waits at once.
    isWoken = false;
    while (!isWoken && !cancellation.stop_requested() && time.RealNow < end) {
        co_await engine::NextFrame();
    }
}

template <typename T>
Task<> BaseOAuthClient<T>::ClearPendingAuthToken() {
    const IPlayFabClientApi::Keys keys{T::PendingAuthKey};
    co_await registry.PlayFabClientApi().DeleteUserData(keys);
}

template <typename T>
std::string BaseOAuthClient<T>::BuildUrl(const std::string& endpoint, const char* standInPath,
                                         const Parameters& parameters) const {
    std::string url = IsNullOrWhiteSpace(endpoint) ? registry.ServiceClient().BaseUrl() + standInPath : endpoint;
    char separator = '?';
    for (const auto& [name, value] : parameters) {
        // The first parameter gets the '?' and the later ones '&'. Only the values are escaped, so
        // names must be fit for a URL as they are.
        url += std::exchange(separator, '&') + std::string(name) + '=' + engine::EscapeQueryValue(value);
    }
    return url;
}

// The template's members are defined in this source file, so a new answer type needs its own line
// here to link.
template class BaseOAuthClient<GoogleSignInResponse>;
template class BaseOAuthClient<AppleSignInResponse>;

std::string GoogleOAuthClient::CreateAuthRequest(const std::string& randomState) const {
    const ServicesConfigSource& config = registry.ServicesConfigSource();
    return BuildUrl(config.GoogleAuthorizationEndpoint, Endpoints::GoogleSignIn,
                    {{"client_id", config.GoogleClientId},
                     {"redirect_uri", config.ServicesEndpoint + Endpoints::GoogleCallback},
                     {"response_type", "code"},
                     {"scope", "profile email"},
                     {"access_type", "offline"},
                     {"state", randomState}});
}

std::string AppleOAuthClient::CreateAuthRequest(const std::string& randomState) const {
    const ServicesConfigSource& config = registry.ServicesConfigSource();
    // Apple demands `form_post` when the scope asks for a name or e-mail, so these two entries
    // belong together.
    return BuildUrl(config.AppleAuthorizationEndpoint, Endpoints::AppleSignIn,
                    {{"client_id", config.AppleClientId},
                     {"redirect_uri", config.ServicesEndpoint + Endpoints::AppleCallback},
                     {"response_type", "code id_token"},
                     {"response_mode", "form_post"},
                     {"scope", "openid name email"},
                     {"state", randomState}});
}

} // namespace vellora
