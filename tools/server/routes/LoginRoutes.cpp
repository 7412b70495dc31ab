#include "server/routes/Routes.h"
#include "server/store/Secrets.h"
#include "services/accounts/AccountRules.h"
#include "services/backend/hosted/LoginOperations.h"

namespace vellora::server {
namespace {

constexpr std::size_t MinDeviceIdLength = 16;
constexpr std::size_t MaxDeviceIdLength = 256;

Identity DeviceIdentity(std::string_view deviceId) {
    Require(deviceId.size() >= MinDeviceIdLength && deviceId.size() <= MaxDeviceIdLength, ErrorCode::InvalidParams,
            "The device id is too short or too long");
    return {Identity::Device, Sha256(deviceId)};
}

Identity VouchedIdentity(Call& call, const char* provider, std::string_view code) {
    const std::optional<Identity> identity = call.Store.Accounts.CheckVoucher(provider, code, call.Now);
    Require(identity.has_value(), ErrorCode::InvalidSignInToken, "The sign-in is unknown or has expired");
    return *identity;
}

void RequirePassword(std::string_view password) {
    Require(AccountRules::IsPassword(password) && password.size() <= 4 * AccountRules::PasswordMaxLength,
            ErrorCode::InvalidParams, "The password is too short or too long");
}

LoginResult LogIn(Call& call, const std::optional<std::string>& account, const Hosted::InfoRequest& info) {
    Require(account.has_value(), ErrorCode::AccountNotFound, "There is no such account");
    call.Account = *account;
    const std::string ticket = call.Store.Accounts.OpenSession(call.Account, call.Now);
    return {ticket, Accounts::EntityTokenOf(ticket), call.Account, DescribeCaller(call, info)};
}

void CheckPassword(Call& call, const std::optional<std::string>& account, std::string_view password, ErrorCode error) {
    RequirePassword(password);
    Require(!account || MatchesPassword(password, call.Store.Accounts.Find(*account)->PasswordHash), error,
            "The password is wrong");
}

/// Linking an identity again is no error, so that a promotion which broke off can be repeated.
NoFields LinkProvider(Call& call, const Identity& identity) {
    Accounts& accounts = call.Store.Accounts;
    const std::optional<std::string> owner = accounts.WithIdentity(identity);
    Require(!owner || owner == call.Account, ErrorCode::LinkedAccountAlreadyClaimed,
            "Another account has this identity");
    Require(owner || !accounts.LinkedIdentity(call.Account, identity.Provider), ErrorCode::AccountAlreadyLinked,
            "The account has another identity of this provider");
    accounts.Link(call.Account, identity);
    return {};
}

LoginResult LoginWithDevice(Call& call, const Hosted::LoginWithAndroidDeviceID& request) {
    Accounts& accounts = call.Store.Accounts;
    const Identity device = DeviceIdentity(request.AndroidDeviceId);
    if (request.CreateAccount && !accounts.WithIdentity(device)) {
        accounts.Link(accounts.Create(call.Now), device);
    }
    return LogIn(call, accounts.WithIdentity(device), request.InfoRequestParameters);
}

LoginResult LoginWithEmail(Call& call, const Hosted::LoginWithEmailAddress& request) {
    RequireEmail(request.Email);
    const auto account = call.Store.Accounts.WithEmail(request.Email);
    CheckPassword(call, account, request.Password, ErrorCode::InvalidEmailOrPassword);
    return LogIn(call, account, request.InfoRequestParameters);
}

LoginResult LoginWithUsername(Call& call, const Hosted::LoginWithPlayFab& request) {
    const auto account = call.Store.Accounts.WithUsername(request.Username);
    CheckPassword(call, account, request.Password, ErrorCode::InvalidUsernameOrPassword);
    return LogIn(call, account, request.InfoRequestParameters);
}

LoginResult LoginWithGoogle(Call& call, const Hosted::LoginWithGoogleAccount& request) {
    const Identity identity = VouchedIdentity(call, Identity::Google, request.AccessToken);
    return LogIn(call, call.Store.Accounts.WithIdentity(identity), request.InfoRequestParameters);
}

LoginResult LoginWithApple(Call& call, const Hosted::LoginWithApple& request) {
    const Identity identity = VouchedIdentity(call, Identity::Apple, request.IdentityToken);
    return LogIn(call, call.Store.Accounts.WithIdentity(identity), request.InfoRequestParameters);
}

NoFields LinkDevice(Call& call, const Hosted::LinkAndroidDeviceID& request) {
    const Identity device = DeviceIdentity(request.AndroidDeviceId);
    Require(request.ForceLink || call.Store.Accounts.WithIdentity(device).value_or(call.Account) == call.Account,
            ErrorCode::LinkedAccountAlreadyClaimed, "Another account has this device");
    call.Store.Accounts.Link(call.Account, device);
    return {};
}

NoFields LinkGoogle(Call& call, const Hosted::LinkGoogleAccount& request) {
    return LinkProvider(call, VouchedIdentity(call, Identity::Google, request.AccessToken));
}

NoFields LinkApple(Call& call, const Hosted::LinkApple& request) {
    return LinkProvider(call, VouchedIdentity(call, Identity::Apple, request.IdentityToken));
}

NoFields AddUsernamePassword(Call& call, const Hosted::AddUsernamePassword& request) {
    Accounts& accounts = call.Store.Accounts;
    RequireEmail(request.Email);
    RequirePassword(request.Password);
    // The game uses account ids as user names, so nobody may take another's.
    RequireCaller(call, request.Username);
    Require(accounts.Find(call.Account)->Email.empty(), ErrorCode::AccountAlreadyLinked,
            "The account has a password already");
    Require(!accounts.WithEmail(request.Email), ErrorCode::EmailAddressNotAvailable, "The e-mail address is taken");
    accounts.SetLogin(call.Account, request.Username, request.Email);
    accounts.SetPassword(call.Account, request.Password);
    return {};
}

} // namespace

void AddLoginRoutes(Router& router) {
    router.Add(LoginWithDevice);
    router.Add(LoginWithEmail);
    router.Add(LoginWithUsername);
    router.Add(LoginWithGoogle);
    router.Add(LoginWithApple);
    router.Add(LinkDevice);
    router.Add(LinkGoogle);
    router.Add(LinkApple);
    router.Add(AddUsernamePassword);
}

} // namespace vellora::server
