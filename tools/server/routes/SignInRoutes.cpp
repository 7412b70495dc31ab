#include "framework/util/StringExtensions.h"
#include "server/routes/Page.h"
#include "server/routes/Routes.h"
#include "services/accounts/oauth/SignInResponses.h"
#include "services/backend/rest/Endpoints.h"

#include <fmt/core.h>

namespace vellora::server {
namespace {

constexpr std::size_t MaxFieldLength = 128;
constexpr const char* ReturnLink = "vlrdl://link/auth-callback/";

/// The form always goes to this server's own callback, whatever redirect address the request names.
Response SignInPage(const Call& call, const char* provider, const char* method, const char* callback) {
    return Page(
        fmt::format("Stand-in for the {} sign-in", provider),
        fmt::format(R"(<p>This page is not {0}'s and does not talk to {0}. It believes whatever you type and asks
for no password, so make an address up. The same address leads to the same account.</p>
<form method="{1}" action="{2}">
<input type="hidden" name="state" value="{3}">
<label>E-mail address <input type="email" name="email" required autofocus></label>
<label>First name <input name="firstName" maxlength="32"></label>
<label>Last name <input name="lastName" maxlength="32"></label>
<button>Continue</button>
<button name="error" value="access_denied" formnovalidate>Cancel</button>
</form>)",
                    provider, method, callback, EscapeHtml(call.Http.Field("state"))));
}

std::string ShortField(const Call& call, const std::string& name) {
    const std::string value = call.Http.Field(name);
    Require(value.size() <= MaxFieldLength, Status::BadRequest, "A field is too long");
    return std::string(StringExtensions::Trim(value));
}

/// Fills in what both providers' answers share, and gives the code that proves the identity; empty when the player
/// has cancelled.
std::string Vouch(Call& call, const char* provider, BaseSignInResponse& answer) {
    answer.State = ShortField(call, "state");
    answer.Error = ShortField(call, "error");
    answer.Success = answer.Error.empty();
    if (!answer.Success) {
        return {};
    }
    const Identity identity{provider, StringExtensions::ToLower(ShortField(call, "email")),
                            ShortField(call, "firstName") + " " + ShortField(call, "lastName")};
    RequireEmail(identity.Subject);
    return call.Store.Accounts.IssueVoucher(identity, call.Now);
}

/// Anyone can leave an answer for any account. The game takes it only when it has the state that the game made up.
template <typename Answer>
Response Deliver(Call& call, const char* provider, const Answer& answer) {
    const std::string account = answer.State.substr(answer.State.find('|') + 1);
    Require(call.Store.Accounts.Find(account).has_value(), Status::BadRequest, "The state names no account");
    call.Store.PlayerData.Set(account, Section::UserData, Answer::PendingAuthKey, JsonResponse(answer).Body);

    // A page rather than a redirect, which would end in an error where the link's scheme is not registered.
    return Page("Back to the game", fmt::format(R"(<meta http-equiv="refresh" content="0; url={0}{1}">
<p>You can close this page. The game goes on by itself within a few seconds.</p>)",
                                                ReturnLink, provider));
}

Response GoogleCallback(Call& call) {
    GoogleSignInResponse answer;
    answer.Code = Vouch(call, Identity::Google, answer);
    return Deliver(call, Identity::Google, answer);
}

Response AppleCallback(Call& call) {
    AppleSignInResponse answer;
    answer.Token = Vouch(call, Identity::Apple, answer);
    if (answer.Success) {
        answer.User = {.Email = ShortField(call, "email")};
        const AppleSignInResponse::UserName name{ShortField(call, "firstName"), ShortField(call, "lastName")};
        if (!name.FirstName.empty() || !name.LastName.empty()) {
            answer.User->Name = name;
        }
    }
    return Deliver(call, Identity::Apple, answer);
}

} // namespace

void AddSignInRoutes(Router& router) {
    router.Add("GET", Endpoints::GoogleSignIn, Access::Open,
               [](Call& call) { return SignInPage(call, "Google", "get", Endpoints::GoogleCallback); });
    router.Add("GET", Endpoints::AppleSignIn, Access::Open,
               [](Call& call) { return SignInPage(call, "Apple", "post", Endpoints::AppleCallback); });
    router.Add("GET", Endpoints::GoogleCallback, Access::Open, GoogleCallback);
    router.Add("POST", Endpoints::AppleCallback, Access::Open, AppleCallback);
}

} // namespace vellora::server
