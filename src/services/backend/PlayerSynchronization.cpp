/*
 * Passes account and profile calls on to the PlayFab API and newsletter calls to the REST service.
 * Both are looked up in the registry at each call, and no result is cached here. A profile is read
 * from the account's files first and from its objects second, while an update uploads a file. The
 * update and the newsletter calls ask IsOnline first; the account and profile reads do not.
 */
#include "services/backend/PlayerSynchronization.h"

#include "engine/localization/Localization.h"
#include "framework/logging/Log.h"
#include "framework/util/StringExtensions.h"
#include "services/accounts/AccountRules.h"
#include "services/backend/ServiceRegistry.h"
#include "services/backend/rest/Endpoints.h"

namespace vellora {
namespace {

using engine::Task;
using StringExtensions::IsNullOrWhiteSpace;

bool IsPromoted(const UserAccountInfo& account) {
    return !IsNullOrWhiteSpace(account.Username) || account.GoogleInfo || account.AppleAccountInfo;
}

} // namespace

Task<std::optional<PlayerAccountInfoResponse>> PlayerSynchronization::GetPlayerAccountInfo() {
    const auto info = co_await registry.PlayFabClientApi().GetCombinedUserInfo();
    if (!info) {
        co_return std::nullopt;
    }
    // A missing profile is replaced by an empty one, so the account can still be reported. The
    // display name then falls back to the default one, which needs only the account information.
    const PlayerProfileModel profile = info->PlayerProfile.value_or(PlayerProfileModel{});
    PlayerAccountInfoResponse response;
    response.Id = profile.PlayerId;
    response.DisplayName = GetPlayerDisplayName(*info.Result);
    response.AvatarUrl = profile.AvatarUrl;
    response.Created = profile.Created;
    response.LastLogin = profile.LastLogin;
    response.IsPromoted = info->AccountInfo && IsPromoted(*info->AccountInfo);
    response.Location = profile.Locations.empty() ? "" : profile.Locations.front().CountryCode;
    co_return response;
}

std::string PlayerSynchronization::GetPlayerDisplayName(const CombinedInfo& info) const {
    if (!info.AccountInfo) {
        Korvel::Log::Error(LogChannel::Services, "Incomplete player info result");
        return {};
    }
    if (info.PlayerProfile && !IsNullOrWhiteSpace(info.PlayerProfile->DisplayName)) {
        return info.PlayerProfile->DisplayName;
    }
    return registry.Environment().Localization.Get(AccountRules::DefaultDisplayName(info.AccountInfo->PlayFabId));
}

// Files come first because UpdatePlayerProfileObject uploads there; with the order reversed, an
// object could hide a later upload.
Task<ProfileRead> PlayerSynchronization::GetPlayerProfileObject(std::string key) {
    const ProfileRead file = co_await ReadFile(key);
    if (file.Text) {
        co_return file;
    }
    ProfileRead object = co_await ReadObject(key);
    // A missing text means that nothing is stored only if both requests were answered. When the
    // file request fails and the objects lack the key, ReadFailed is true; when both answer
    // without the key, it is false.
    object.ReadFailed = !object.Text && (file.ReadFailed || object.ReadFailed);
    co_return object;
}

Task<ProfileRead> PlayerSynchronization::ReadFile(std::string key) {
    const auto files = co_await registry.PlayFabClientApi().GetFiles();
    ProfileRead read{.ReadFailed = !files};
    // A key that is not listed is no failure. A listed file whose content cannot be fetched is
    // one, since the account then does hold a profile.
    if (files && files->Metadata.contains(key)) {
        read.Text = co_await registry.PlayFabClientApi().GetFileByMetdataUrl(files->Metadata.at(key).DownloadUrl);
        read.ReadFailed = !read.Text;
    }
    co_return read;
}

Task<ProfileRead> PlayerSynchronization::ReadObject(std::string key) {
    const auto objects = co_await registry.PlayFabClientApi().GetObjectsEntity();
    ProfileRead read{.ReadFailed = !objects};
    if (objects && objects->Objects.contains(key)) {
        read.Text = objects->Objects.at(key);
    }
    co_return read;
}

Task<bool> PlayerSynchronization::UpdatePlayerProfileObject(std::string key, std::string playerProfile) {
    if (!IsOnline()) {
        co_return false;
    }
    co_return co_await registry.PlayFabClientApi().UploadFile(std::move(key), std::move(playerProfile));
}

// False also stands for being offline and for a failed request, so it does not prove that the
// player is unsubscribed.
Task<bool> PlayerSynchronization::GetNewsletterSubscription() {
    if (!IsOnline()) {
        co_return false;
    }
    const auto status = co_await registry.ServiceClient().GetAsync<MailjetStatusResponse>(Endpoints::Newsletter);
    co_return status.Success&& status.Data&& status.Data->IsSubscribed;
}

Task<bool> PlayerSynchronization::SubscribeToNewsletter() {
    return PostNewsletterChange(Endpoints::NewsletterSubscribe);
}

Task<bool> PlayerSynchronization::UnsubscribeFromNewsletter() {
    return PostNewsletterChange(Endpoints::NewsletterUnsubscribe);
}

Task<bool> PlayerSynchronization::DeleteNewsletterAccount() {
    return PostNewsletterChange(Endpoints::NewsletterDelete);
}

Task<bool> PlayerSynchronization::PostNewsletterChange(const char* path) {
    if (!IsOnline()) {
        co_return false;
    }
    const auto response = co_await registry.ServiceClient().PostAsync<BackendResponse>(path);
    co_return response.Success;
}

// Looked up at each call, because this object is built inside the real back end, before that can
// be registered. A call before the registration throws.
bool PlayerSynchronization::IsOnline() const {
    return registry.ServiceBackend().IsOnline();
}

} // namespace vellora
