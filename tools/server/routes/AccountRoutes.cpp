/*
 * Answers requests about the caller's own account: its description, display name, contact e-mail,
 * push token, promotion, policy agreement, newsletter choice and deletion. Handlers act on
 * `call.Account`; an id in a request is only compared with it. Simple facts about an account are
 * kept as notes in its player data through SetNote, while names and identities live in the account
 * store. A failed Require ends a handler before the writes that follow it.
 */
#include "framework/util/StringExtensions.h"
#include "server/routes/Routes.h"
#include "services/accounts/AccountRules.h"
#include "services/backend/hosted/HostedKeys.h"
#include "services/backend/rest/Endpoints.h"
#include "services/backend/rest/RestRecords.h"

#include <algorithm>

namespace vellora::server {
namespace {

constexpr std::size_t MaxEmailLength = 254;
constexpr std::size_t MaxPushTokenLength = 4096;
constexpr const char* Subscribed = "subscribed";
constexpr const char* Unsubscribed = "unsubscribed";

// The Google and Apple parts stay unset when no such identity is linked, and Promote relies on
// that to tell whether the account can be entered without its device.
UserAccountInfo DescribeAccount(Call& call) {
    Accounts& accounts = call.Store.Accounts;
    UserAccountInfo info{call.Account, accounts.Find(call.Account)->Username};
    if (const auto google = accounts.LinkedIdentity(call.Account, Identity::Google)) {
        info.GoogleInfo = {google->Subject, google->Name};
    }
    if (const auto apple = accounts.LinkedIdentity(call.Account, Identity::Apple)) {
        info.AppleAccountInfo = {apple->Subject};
    }
    return info;
}

/// This server knows neither avatars nor where a player is.
PlayerProfileModel DescribeProfile(Call& call, const Hosted::ProfileViewConstraints& shown) {
    const Account account = *call.Store.Accounts.Find(call.Account);
    // A hidden time is left out altogether, whereas a hidden name is given as an empty string.
    const auto showIf = [](bool isShown, engine::DateTime time) {
        return isShown ? std::optional(time) : std::nullopt;
    };
    return {.PlayerId = account.Id,
            .DisplayName = shown.ShowDisplayName ? account.DisplayName : "",
            .Created = showIf(shown.ShowCreated, account.Created),
            .LastLogin = showIf(shown.ShowLastLogin, account.LastLogin)};
}

// The bytes are compared as unsigned, so that UTF-8 passes: "é" is 0xC3 0xA9, and where char is
// signed 0xC3 would be -61, below 0x20, and be refused as a control character. A tab (0x09) or DEL
// (0x7F) is refused.
bool IsPrintableName(std::string_view name) {
    return AccountRules::IsDisplayName(name) && !StringExtensions::IsNullOrWhiteSpace(name) &&
           std::none_of(name.begin(), name.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

// The routes return this answer as it is; the handlers with a typed result drop it and return
// their own.
Response SetNote(Call& call, const char* note, std::string_view value) {
    call.Store.PlayerData.Set(call.Account, Section::Notes, note, value);
    return JsonResponse(BackendResponse{.Success = true});
}

UserAccountInfo GetAccountInfo(Call& call, const Hosted::GetAccountInfo& request) {
    if (!request.TitleDisplayName) {
        return DescribeAccount(call);
    }
    const auto owner = call.Store.Accounts.WithDisplayName(*request.TitleDisplayName);
    Require(owner.has_value(), ErrorCode::AccountNotFound, "Nobody has this name");
    // Only the id is filled in, so that looking up a name tells nothing about its owner's user
    // name or linked identities.
    return {*owner};
}

PlayerProfileModel GetPlayerProfile(Call& call, const Hosted::GetPlayerProfile& request) {
    RequireCaller(call, request.PlayFabId);
    return DescribeProfile(call, request.ProfileConstraints);
}

CombinedInfo GetPlayerCombinedInfo(Call& call, const Hosted::GetPlayerCombinedInfo& request) {
    RequireCaller(call, request.PlayFabId);
    return DescribeCaller(call, request.InfoRequestParameters);
}

DisplayNameResult UpdateDisplayName(Call& call, const Hosted::UpdateUserTitleDisplayName& request) {
    Accounts& accounts = call.Store.Accounts;
    Require(IsPrintableName(request.DisplayName), ErrorCode::InvalidParams, "This cannot be a name");
    // A free name has no owner, so `value_or` puts the caller in his place and the check passes.
    // It passes too when the caller already has the name, so setting it again is no error; only
    // another owner's id fails.
    Require(accounts.WithDisplayName(request.DisplayName).value_or(call.Account) == call.Account,
            ErrorCode::NameNotAvailable, "The name is taken");
    accounts.SetDisplayName(call.Account, request.DisplayName);
    return {request.DisplayName};
}

NoFields UpdateContactEmail(Call& call, const Hosted::AddOrUpdateContactEmail& request) {
    RequireEmail(request.EmailAddress);
    SetNote(call, Note::ContactEmail, request.EmailAddress);
    return {};
}

NoFields RegisterForPush(Call& call, const Hosted::AndroidDevicePushNotificationRegistration& request) {
    Require(!request.DeviceToken.empty() && request.DeviceToken.size() <= MaxPushTokenLength, ErrorCode::InvalidParams,
            "The token is empty or too long");
    SetNote(call, Note::PushToken, request.DeviceToken);
    return {};
}

// A user name or one linked provider is enough. The note holds the time of the promotion, and a
// refused call writes none.
Response Promote(Call& call) {
    const UserAccountInfo account = DescribeAccount(call);
    Require(!account.Username.empty() || account.GoogleInfo || account.AppleAccountInfo, Status::Conflict,
            "The account has no way in but its device");
    return SetNote(call, Note::Promoted, engine::FormatIso8601(call.Now));
}

// The agreement goes to the user data and not to the notes, with the time of the call as its
// value.
Response AgreeToPolicy(Call& call) {
    call.Store.PlayerData.Set(call.Account, Section::UserData, HostedKeys::PolicyAgreement,
                              engine::FormatIso8601(call.Now));
    return JsonResponse(BackendResponse{.Success = true});
}

Response DeleteUser(Call& call) {
    call.Store.Accounts.Delete(call.Account);
    // For a path where nothing exists `remove` returns false and does not throw, so an account
    // without mail is deleted just the same.
    std::filesystem::remove(MailOf(call, call.Account));
    return JsonResponse(BackendResponse{.Success = true});
}

Response GetNewsletter(Call& call) {
    const auto state = call.Store.PlayerData.Get(call.Account, Section::Notes, Note::Newsletter);
    // Both a missing note and one that says "unsubscribed" read as false, so after
    // DeleteNewsletter the answer is the same as after unsubscribing.
    return JsonResponse(MailjetStatusResponse{{.Success = true}, state == Subscribed});
}

Response DeleteNewsletter(Call& call) {
    call.Store.PlayerData.Remove(call.Account, Section::Notes, Note::Newsletter);
    return JsonResponse(BackendResponse{.Success = true});
}

} // namespace

// Parts that were not asked for keep their defaults. The logins use this as well, and must set
// `call.Account` first, since everything here is looked up by it.
CombinedInfo DescribeCaller(Call& call, const Hosted::InfoRequest& request) {
    CombinedInfo info;
    if (request.GetUserAccountInfo) {
        info.AccountInfo = DescribeAccount(call);
    }
    if (request.GetPlayerProfile) {
        info.PlayerProfile = DescribeProfile(call, request.ProfileConstraints);
    }
    return info;
}

void RequireCaller(const Call& call, std::string_view accountId) {
    Require(accountId == call.Account, ErrorCode::NotAuthorized, "This is not the caller's account");
}

void RequireEmail(std::string_view text) {
    // The length is tested first, so a text of 255 bytes is refused without being parsed, while
    // one of 254 goes on to the check of its form.
    Require(text.size() <= MaxEmailLength && AccountRules::IsEmailAddress(text), ErrorCode::InvalidParams,
            "This is not an e-mail address");
}

void AddAccountRoutes(Router& router) {
    router.Add(GetAccountInfo);
    router.Add(GetPlayerProfile);
    router.Add(GetPlayerCombinedInfo);
    router.Add(UpdateDisplayName);
    router.Add(UpdateContactEmail);
    router.Add(RegisterForPush);
    router.Add("POST", Endpoints::Promote, Access::Ticket, Promote);
    router.Add("POST", Endpoints::AgreeToPolicy, Access::Ticket, AgreeToPolicy);
    router.Add("POST", Endpoints::DeleteUser, Access::Ticket, DeleteUser);
    router.Add("GET", Endpoints::Newsletter, Access::Ticket, GetNewsletter);
    router.Add("POST", Endpoints::NewsletterSubscribe, Access::Ticket,
               [](Call& call) { return SetNote(call, Note::Newsletter, Subscribed); });
    router.Add("POST", Endpoints::NewsletterUnsubscribe, Access::Ticket,
               [](Call& call) { return SetNote(call, Note::Newsletter, Unsubscribed); });
    router.Add("POST", Endpoints::NewsletterDelete, Access::Ticket, DeleteNewsletter);
}

} // namespace vellora::server
