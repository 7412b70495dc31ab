/*
 * Turns player and title operations into typed requests to `HostedClient`. Simple methods return
 * the client's task directly, while the coroutines look at an answer before they go on:
 * `CallForEntity` and `UploadFile` first ask `GetEntity` whose data is meant. No login stores the
 * player id; the caller passes it to `SetPlayerId`, and `PromoteAccountWithVlr`,
 * `GetPlayerProfile` and `GetCombinedUserInfo` then send it. Where a return type has no room for
 * an error, a failure becomes false or none.
 */
#include "services/backend/hosted/PlayFabClientApiWrapper.h"

#include "engine/localization/Localization.h"
#include "engine/platform/Device.h"
#include "engine/platform/Guid.h"
#include "framework/util/StringExtensions.h"
#include "services/backend/LocalServiceStorage.h"
#include "services/backend/ServiceEnvironment.h"
#include "services/backend/hosted/DataOperations.h"
#include "services/backend/hosted/EntityOperations.h"
#include "services/backend/hosted/LoginOperations.h"

namespace vellora {
namespace {

using engine::Task;
using StringExtensions::IsNullOrWhiteSpace;

constexpr Hosted::ProfileViewConstraints PlayerProfileViewConstraints{
    .ShowAvatarUrl = true, .ShowCreated = true, .ShowDisplayName = true, .ShowLastLogin = true, .ShowLocations = true};

// Sent with every login here, so that the answer can bring the account and the profile without a
// second call.
constexpr Hosted::InfoRequest InfoRequestParameters{
    .GetUserAccountInfo = true, .GetPlayerProfile = true, .ProfileConstraints = PlayerProfileViewConstraints};

} // namespace

// Leaves the stored salt alone, so `LoginWithDeviceId` sends the same id afterwards.
void PlayFabClientApiWrapper::ForgetSession() {
    playerId.clear();
    client.ForgetAllCredentials();
}

// Identifier "abc" and salt "123" give "abc123". A change of either part, or of their order, names
// another account.
std::string PlayFabClientApiWrapper::GetDeviceId() {
    // The new salt is stored before it is used, so that the next call reads it back and returns
    // the same id.
    if (IsNullOrWhiteSpace(storage.GetDeviceIdSalt())) {
        storage.SetDeviceIdSalt(engine::Guid::New().ToString());
    }
    return environment.Device.UniqueIdentifier + storage.GetDeviceIdSalt();
}

Task<PlayFabResult<EntityKey>> PlayFabClientApiWrapper::GetEntity() {
    const Hosted::GetEntityToken request;
    const auto token = co_await client.Call(request);
    // Starts with the token's error, if any, and no result. A failed token enters neither branch
    // below, so its error reaches the caller unchanged.
    PlayFabResult<EntityKey> entity{token.Error};
    // An entity without an id or a type is of no use in a request, so it becomes an error here and
    // callers need only test the result.
    if (token && (IsNullOrWhiteSpace(token->Entity.Id) || IsNullOrWhiteSpace(token->Entity.Type))) {
        entity.Error = {PlayFabErrorCode::JsonParseError, "The token names no entity"};
    } else if (token) {
        entity.Result = token->Entity;
    }
    co_return entity;
}

// Takes the request by value because it fills in `Entity`, overwriting what was there. The
// definition stands in this source file, so the template can be used only here.
template <typename Request>
Task<PlayFabResult<typename Request::Result>> PlayFabClientApiWrapper::CallForEntity(Request request) {
    const auto entity = co_await GetEntity();
    if (!entity) {
        co_return PlayFabResult<typename Request::Result>{entity.Error};
    }
    request.Entity = *entity.Result;
    co_return co_await client.Call(request);
}

// `CreateAccount` lets an unknown id open an account, so a lost salt leads to a new account and
// not to an error.
Task<PlayFabResult<LoginResult>> PlayFabClientApiWrapper::LoginWithDeviceId() {
    return client.Call(Hosted::LoginWithAndroidDeviceID{
        .AndroidDeviceId = GetDeviceId(), .CreateAccount = true, .InfoRequestParameters = InfoRequestParameters});
}

Task<PlayFabResult<LoginResult>> PlayFabClientApiWrapper::RecoverWithEmail(std::string email, std::string password) {
    return client.Call(Hosted::LoginWithEmailAddress{email, password, InfoRequestParameters});
}

Task<PlayFabResult<LoginResult>> PlayFabClientApiWrapper::RecoverWithUsername(std::string username,
                                                                              std::string password) {
    return client.Call(Hosted::LoginWithPlayFab{username, password, InfoRequestParameters});
}

Task<PlayFabResult<LoginResult>> PlayFabClientApiWrapper::RecoverWithGooglePlay(std::string authCode) {
    return client.Call(Hosted::LoginWithGoogleAccount{authCode, InfoRequestParameters});
}

Task<PlayFabResult<LoginResult>> PlayFabClientApiWrapper::RecoverWithApple(std::string token) {
    return client.Call(Hosted::LoginWithApple{token, InfoRequestParameters});
}

// `playerId` goes where PlayFab's request has the username, so `SetPlayerId` must come first.
Task<PlayFabOutcome> PlayFabClientApiWrapper::PromoteAccountWithVlr(std::string email, std::string password) {
    return client.Call(Hosted::AddUsernamePassword{playerId, email, password});
}

// Links the id that `LoginWithDeviceId` sends, so that the next device login enters the current
// account. `ForceLink` asks for this even when the id belongs to another account, such as one that
// a device login created before a recovery.
Task<PlayFabOutcome> PlayFabClientApiWrapper::LinkDeviceId() {
    return client.Call(Hosted::LinkAndroidDeviceID{.AndroidDeviceId = GetDeviceId(), .ForceLink = true});
}

Task<PlayFabOutcome> PlayFabClientApiWrapper::LinkGooglePlay(std::string authCode) {
    return client.Call(Hosted::LinkGoogleAccount{authCode});
}

Task<PlayFabOutcome> PlayFabClientApiWrapper::LinkApple(std::string token) {
    return client.Call(Hosted::LinkApple{token});
}

Task<PlayFabOutcome> PlayFabClientApiWrapper::UpdateContactEmail(std::string email) {
    return client.Call(Hosted::AddOrUpdateContactEmail{email});
}

Task<PlayFabOutcome> PlayFabClientApiWrapper::ResetPassword(std::string email) {
    return client.Call(Hosted::SendAccountRecoveryEmail{email, client.TitleId()});
}

Task<bool> PlayFabClientApiWrapper::CheckDisplayNameAvailable(std::string displayName) {
    const Hosted::GetAccountInfo request{displayName};
    const auto owner = co_await client.Call(request);
    // Any error other than `AccountNotFound`, such as `ConnectionError`, also gives false, so
    // false does not prove that the name is taken.
    co_return owner.Is(PlayFabErrorCode::AccountNotFound);
}

Task<PlayFabResult<DisplayNameResult>> PlayFabClientApiWrapper::ChangeDisplayName(std::string displayName) {
    return client.Call(Hosted::UpdateUserTitleDisplayName{displayName});
}

Task<PlayFabResult<PlayerProfileModel>> PlayFabClientApiWrapper::GetPlayerProfile() {
    return client.Call(Hosted::GetPlayerProfile{playerId, PlayerProfileViewConstraints});
}

Task<PlayFabResult<UserAccountInfo>> PlayFabClientApiWrapper::GetUserAccountInfo() {
    return client.Call(Hosted::GetAccountInfo{});
}

Task<PlayFabResult<CombinedInfo>> PlayFabClientApiWrapper::GetCombinedUserInfo() {
    return client.Call(Hosted::GetPlayerCombinedInfo{playerId, InfoRequestParameters});
}

Task<PlayFabOutcome> PlayFabClientApiWrapper::RegisterForPushNotifications(std::string pushToken) {
    return client.Call(Hosted::AndroidDevicePushNotificationRegistration{
        .DeviceToken = pushToken,
        .SendPushNotificationConfirmation = true,
        .ConfirmationMessage = "Push notifications registered successfully"});
}

Task<PlayFabResult<UserDataResult>> PlayFabClientApiWrapper::GetUserData(Keys keys) {
    return client.Call(Hosted::GetUserData{keys});
}

Task<PlayFabOutcome> PlayFabClientApiWrapper::UpdateUserData(std::map<std::string, std::string> data) {
    return client.Call(Hosted::UpdateUserData{.Data = data});
}

Task<PlayFabOutcome> PlayFabClientApiWrapper::DeleteUserData(Keys keys) {
    return client.Call(Hosted::UpdateUserData{.KeysToRemove = keys});
}

// None means that the call failed; a player without statistics gets an empty map.
Task<std::optional<IPlayFabClientApi::Statistics>> PlayFabClientApiWrapper::GetPlayerStatisticsValues() {
    const Hosted::GetPlayerStatistics request;
    const auto answer = co_await client.Call(request);
    if (!answer) {
        co_return std::nullopt;
    }
    Statistics values;
    for (const StatisticValue& statistic : answer->Statistics) {
        values[statistic.StatisticName] = statistic.Value;
    }
    co_return values;
}

Task<PlayFabOutcome> PlayFabClientApiWrapper::SetPlayerStatisticsValue(Statistics values) {
    Hosted::UpdatePlayerStatistics request;
    for (const auto& [name, value] : values) {
        request.Statistics.push_back({name, value});
    }
    return client.Call(request);
}

// With "de" stored and "en-US", "de-AT" and "de-DE" available in this order, the result is
// "de-AT": the first match wins. A failed call, a blank language and one without a match all give
// none.
Task<std::optional<std::string>> PlayFabClientApiWrapper::GetProfileLanguage() {
    const Hosted::GetProfile request;
    const auto profile = co_await client.Call(request);
    // Every code starts with an empty text, so without the blank test an unset language would
    // select the first available locale.
    if (profile && !IsNullOrWhiteSpace(profile->Language)) {
        for (const engine::Locale& locale : environment.Localization.AvailableLocales()) {
            if (locale.Code.starts_with(profile->Language)) {
                co_return locale.Code;
            }
        }
    }
    co_return std::nullopt;
}

Task<bool> PlayFabClientApiWrapper::SetProfileLanguage(std::string localeCode) {
    // "de-DE" is sent as "de", which `GetProfileLanguage` later matches as a prefix. A shorter
    // code goes out whole, and an empty one does not throw.
    const Hosted::SetProfileLanguage request{localeCode.substr(0, 2)};
    const PlayFabOutcome outcome = co_await client.Call(request);
    co_return !outcome.Error;
}

Task<PlayFabResult<ObjectsResult>> PlayFabClientApiWrapper::GetObjectsEntity() {
    return CallForEntity(Hosted::GetObjects{});
}

Task<PlayFabOutcome> PlayFabClientApiWrapper::UpdateObjecstEntity(std::map<std::string, std::string> objects) {
    return CallForEntity(Hosted::SetObjects{.Objects = objects});
}

Task<PlayFabResult<FilesResult>> PlayFabClientApiWrapper::GetFiles() {
    return CallForEntity(Hosted::GetFiles{});
}

Task<std::optional<std::string>> PlayFabClientApiWrapper::GetFileByMetdataUrl(std::string downloadUrl) {
    return client.Download(std::move(downloadUrl));
}

// The order of the steps matters: the first request announces the name and brings an address, the
// payload goes there, and the last request completes the upload. Each step runs only if the one
// before succeeded.
Task<bool> PlayFabClientApiWrapper::UploadFile(std::string fileName, std::string payload) {
    const auto entity = co_await GetEntity();
    if (!entity) {
        co_return false;
    }
    const Hosted::InitiateFileUploads initiate{*entity.Result, Keys(1, fileName)};
    const auto upload = co_await client.Call(initiate);
    // An earlier upload still open for this name can be the cause, so the abort clears the way for
    // a later try. Its answer is ignored, and trying again is up to the caller.
    if (!upload) {
        const Hosted::AbortFileUploads abort{initiate.Entity, initiate.FileNames};
        co_await client.Call(abort);
        co_return false;
    }
    // `front` on an empty list is undefined, so an answer without details has to stop here.
    if (upload->UploadDetails.empty()) {
        co_return false;
    }
    const bool wasSent = co_await client.Upload(upload->UploadDetails.front().UploadUrl, std::move(payload));
    if (!wasSent) {
        co_return false;
    }
    const Hosted::FinalizeFileUploads finalize{initiate.Entity, initiate.FileNames};
    const PlayFabOutcome outcome = co_await client.Call(finalize);
    co_return !outcome.Error;
}

Task<PlayFabResult<TitleDataResult>> PlayFabClientApiWrapper::GetTitleData(Keys keys) {
    return client.Call(Hosted::GetTitleData{keys});
}

Task<PlayFabResult<TitleNewsResult>> PlayFabClientApiWrapper::GetNewsfeed(int newsCount) {
    return client.Call(Hosted::GetTitleNews{newsCount});
}

Task<PlayFabResult<CatalogResult>> PlayFabClientApiWrapper::GetCatalog() {
    return client.Call(Hosted::GetCatalogItems{});
}

Task<PlayFabResult<InventoryResult>> PlayFabClientApiWrapper::GetInventory() {
    return client.Call(Hosted::GetUserInventory{});
}

// `expectedPrice` is an amount of `currency`. PlayFab refuses the purchase when the catalogue's
// price differs, so an outdated shop screen cannot charge another sum.
Task<PlayFabResult<PurchaseResult>> PlayFabClientApiWrapper::PurchaseItem(std::string itemId, int expectedPrice,
                                                                          std::string currency) {
    return client.Call(Hosted::PurchaseItem{itemId, expectedPrice, currency});
}

} // namespace vellora
