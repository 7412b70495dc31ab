#include "server/routes/Routes.h"
#include "server/store/Secrets.h"
#include "services/accounts/AccountRules.h"
#include "services/backend/hosted/LoginOperations.h"

#include <fmt/core.h>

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
    const std::string ticket =
        call.Store.Accounts.OpenSession(call.Account, call.Now, call.Guards.Settings.TicketLifetime);
    return {ticket, Accounts::EntityTokenOf(ticket), call.Account, DescribeCaller(call, info)};
}

std::string PasswordHashOf(Call& call, const std::string& account) {
    return call.Store.Accounts.Find(account).value_or(Account{}).PasswordHash;
}

/// The login is one transaction, in which the password must still be the one that was checked: one changed since
/// makes it wrong too. A wrong password counts among the failures and not among the address's logins, which counted
/// it when the try was `asked`; only a login made forgets the failures.
LoginResult CheckPassword(Call& call, const std::string& account, const std::string& password, const std::string& hash,
                          Time asked, ErrorCode wrong, const Hosted::InfoRequest& info) {
    const auto requireRight = [&](bool isRight) {
        if (!isRight) {
            call.Guards.PasswordLogins.GiveBack(call.Http.Address, asked);
        }
        Require(isRight, wrong, "The password is wrong");
    };
    requireRight(MatchesPassword(password, hash));

    Database::Transaction transaction(call.Store.Tables);
    requireRight(PasswordHashOf(call, account) == hash);
    LoginResult result = LogIn(call, account, info);
    transaction.Commit();
    call.Guards.Logins.Succeeded(account, call.Http.Address);
    return result;
}

/// Only a try that the address's rate of logins and the throttle let through is hashed, on a thread of its own and
/// outside any transaction. One past the rate is not counted as a failure, so that asking again and again does not
/// make the throttle's wait longer; one that finds the hashes' queue full counts for neither.
Later<LoginResult> LogInWithPassword(Call& call, const std::optional<std::string>& account, std::string_view password,
                                     ErrorCode wrong, const Hosted::InfoRequest& info) {
    RequirePassword(password);
    Require(account.has_value(), ErrorCode::AccountNotFound, "There is no such account");
    const std::string hash = PasswordHashOf(call, *account);
    Safeguards& guards = call.Guards;
    RequireNoWait(guards.PasswordLogins.Take(call.Http.Address, call.Now), "logins");
    if (const std::chrono::seconds wait = guards.Logins.Admit(*account, call.Http.Address, call.Now);
        wait > std::chrono::seconds::zero()) {
        guards.PasswordLogins.GiveBack(call.Http.Address, call.Now);
        RequireNoWait(wait, "failed logins");
    }
    const auto check = [account = *account, password = std::string(password), hash, asked = call.Now, wrong,
                        info](Call& call) { return CheckPassword(call, account, password, hash, asked, wrong, info); };
    const auto withdraw = [&guards, account = *account, address = call.Http.Address, asked = call.Now] {
        guards.Logins.Withdrawn(account, address);
        guards.PasswordLogins.GiveBack(address, asked);
    };
    return {Pool::Hashing, check, withdraw};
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

/// Accounts cost nothing to make, so each address makes only a few. Its share is checked before the transaction, so
/// that a flood of refusals holds up nobody.
LoginResult LoginWithDevice(Call& call, const Hosted::LoginWithAndroidDeviceID& request) {
    Accounts& accounts = call.Store.Accounts;
    const Identity device = DeviceIdentity(request.AndroidDeviceId);
    if (request.CreateAccount && !accounts.WithIdentity(device)) {
        RequireNoWait(call.Guards.NewAccounts.Take(call.Http.Address, call.Now), "new accounts");
    }
    Database::Transaction transaction(call.Store.Tables);
    if (request.CreateAccount && !accounts.WithIdentity(device)) {
        accounts.Link(accounts.Create(call.Now), device);
    }
    LoginResult result = LogIn(call, accounts.WithIdentity(device), request.InfoRequestParameters);
    transaction.Commit();
    return result;
}

Later<LoginResult> LoginWithEmail(Call& call, const Hosted::LoginWithEmailAddress& request) {
    RequireEmail(request.Email);
    return LogInWithPassword(call, call.Store.Accounts.WithEmail(request.Email), request.Password,
                             ErrorCode::InvalidEmailOrPassword, request.InfoRequestParameters);
}

Later<LoginResult> LoginWithUsername(Call& call, const Hosted::LoginWithPlayFab& request) {
    return LogInWithPassword(call, call.Store.Accounts.WithUsername(request.Username), request.Password,
                             ErrorCode::InvalidUsernameOrPassword, request.InfoRequestParameters);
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

void RequireFreeLogin(Call& call, const Hosted::AddUsernamePassword& request) {
    const std::optional<Account> account = call.Store.Accounts.Find(call.Account);
    Require(account.has_value(), Status::Unauthorized, "The account has been deleted");
    Require(account->Email.empty(), ErrorCode::AccountAlreadyLinked, "The account has a password already");
    Require(!call.Store.Accounts.WithEmail(request.Email), ErrorCode::EmailAddressNotAvailable,
            "The e-mail address is taken");
}

void StorePassword(Call& call, const Hosted::AddUsernamePassword& request) {
    const std::string hash = HashPassword(request.Password);

    Database::Transaction transaction(call.Store.Tables);
    RequireFreeLogin(call, request);
    call.Store.Accounts.SetLogin(call.Account, request.Username, request.Email);
    call.Store.Accounts.SetPasswordHash(call.Account, hash);
    transaction.Commit();
}

/// The checks come before the hash, so that a request which must fail costs none, and again after it.
Later<NoFields> AddUsernamePassword(Call& call, const Hosted::AddUsernamePassword& request) {
    RequireEmail(request.Email);
    RequirePassword(request.Password);
    // The game uses account ids as user names, so nobody may take another's.
    RequireCaller(call, request.Username);
    RequireFreeLogin(call, request);
    std::function<void()> giveBack = RequireNewPasswordFrom(call);
    return {Pool::Hashing,
            [request](Call& call) {
                StorePassword(call, request);
                return NoFields{};
            },
            std::move(giveBack)};
}

} // namespace

std::function<void()> RequireNewPasswordFrom(Call& call) {
    RequireNoWait(call.Guards.NewPasswords.Take(call.Http.Address, call.Now), "new passwords");
    return [&passwords = call.Guards.NewPasswords, address = call.Http.Address, taken = call.Now] {
        passwords.GiveBack(address, taken);
    };
}

void RequireNoWait(std::chrono::seconds wait, std::string_view what) {
    if (wait > std::chrono::seconds::zero()) {
        throw Refusal{Status::TooManyRequests, ErrorCode::TooManyAttempts,
                      fmt::format("Too many {}: try again in {} s", what, wait.count()), wait};
    }
}

void AddLoginRoutes(Router& router) {
    router.Add(LoginWithDevice, Router::Locking::Manual);
    router.AddSlow(LoginWithEmail);
    router.AddSlow(LoginWithUsername);
    router.Add(LoginWithGoogle);
    router.Add(LoginWithApple);
    router.Add(LinkDevice);
    router.Add(LinkGoogle);
    router.Add(LinkApple);
    router.AddSlow(AddUsernamePassword);
}

} // namespace vellora::server
