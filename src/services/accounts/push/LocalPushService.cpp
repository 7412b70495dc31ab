/*
 * Makes up a token on the first request and stores it, so that later requests give the same one.
 */
#include "services/accounts/push/LocalPushService.h"

#include "engine/platform/Guid.h"
#include "engine/platform/Preferences.h"

namespace vellora {
namespace {

constexpr std::string_view TokenKey = "LocalPushToken";

} // namespace

engine::Task<std::string> LocalPushService::GetToken() {
    std::string token = preferences.GetString(TokenKey);
    if (token.empty()) {
        token = "local-" + engine::Guid::New().ToString();
        preferences.SetString(TokenKey, token);
        // Raised only for a new token, once it is stored.
        TokenReceived.Raise(token);
    }
    co_return token;
}

} // namespace vellora
