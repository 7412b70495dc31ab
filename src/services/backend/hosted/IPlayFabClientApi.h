#pragma once

#include "engine/tasks/Task.h"
#include "services/backend/hosted/AccountRecords.h"
#include "services/backend/hosted/DataRecords.h"
#include "services/backend/hosted/PlayFabResult.h"
#include "services/backend/hosted/ShopRecords.h"

namespace vellora {

/// Every operation of the hosted back-end service. None throws: a failure comes back in the result.
/// `HostedKeys` has the keys that the game uses.
class IPlayFabClientApi {
public:
    using Keys = std::vector<std::string>;
    using Statistics = std::map<std::string, std::int32_t>;

    virtual ~IPlayFabClientApi() = default;

    /// Empty while nobody is logged in.
    virtual const std::string& PlayerId() const = 0;
    virtual void SetPlayerId(std::string id) = 0;
    bool IsConnected() const { return !PlayerId().empty(); }
    /// Forgets the player's id, the ticket and the entity token.
    virtual void ForgetSession() = 0;

    // Logins. A successful one switches the session.
    /// Makes an account for a device that has none.
    virtual engine::Task<PlayFabResult<LoginResult>> LoginWithDeviceId() = 0;
    virtual engine::Task<PlayFabResult<LoginResult>> RecoverWithEmail(std::string email, std::string password) = 0;
    virtual engine::Task<PlayFabResult<LoginResult>> RecoverWithGooglePlay(std::string authCode) = 0;
    virtual engine::Task<PlayFabResult<LoginResult>> RecoverWithApple(std::string token) = 0;

    // The account.
    /// The player's id becomes the user name.
    virtual engine::Task<PlayFabOutcome> PromoteAccountWithVlr(std::string email, std::string password) = 0;
    /// From now on this device opens the current account.
    virtual engine::Task<PlayFabOutcome> LinkDeviceId() = 0;
    virtual engine::Task<PlayFabOutcome> LinkGooglePlay(std::string authCode) = 0;
    virtual engine::Task<PlayFabOutcome> LinkApple(std::string token) = 0;
    virtual engine::Task<PlayFabOutcome> UpdateContactEmail(std::string email) = 0;
    virtual engine::Task<PlayFabOutcome> ResetPassword(std::string email) = 0;
    /// False also when the service could not be asked.
    virtual engine::Task<bool> CheckDisplayNameAvailable(std::string displayName) = 0;
    virtual engine::Task<PlayFabResult<DisplayNameResult>> ChangeDisplayName(std::string displayName) = 0;
    virtual engine::Task<PlayFabResult<PlayerProfileModel>> GetPlayerProfile() = 0;
    virtual engine::Task<PlayFabResult<UserAccountInfo>> GetUserAccountInfo() = 0;
    virtual engine::Task<PlayFabResult<CombinedInfo>> GetCombinedUserInfo() = 0;
    virtual engine::Task<PlayFabOutcome> RegisterForPushNotifications(std::string pushToken) = 0;

    // The player's data.
    virtual engine::Task<PlayFabResult<UserDataResult>> GetUserData(Keys keys) = 0;
    virtual engine::Task<PlayFabOutcome> UpdateUserData(std::map<std::string, std::string> data) = 0;
    virtual engine::Task<PlayFabOutcome> DeleteUserData(Keys keys) = 0;
    /// None on error.
    virtual engine::Task<std::optional<Statistics>> GetPlayerStatisticsValues() = 0;
    virtual engine::Task<PlayFabOutcome> SetPlayerStatisticsValue(Statistics values) = 0;
    /// The code of the game's first locale in the profile's language; none when there is none, or on error.
    virtual engine::Task<std::optional<std::string>> GetProfileLanguage() = 0;
    /// Sends the language without its region.
    virtual engine::Task<bool> SetProfileLanguage(std::string localeCode) = 0;
    virtual engine::Task<PlayFabResult<ObjectsResult>> GetObjectsEntity() = 0;
    virtual engine::Task<PlayFabOutcome> UpdateObjecstEntity(std::map<std::string, std::string> objects) = 0;
    virtual engine::Task<PlayFabResult<FilesResult>> GetFiles() = 0;
    /// None on failure.
    virtual engine::Task<std::optional<std::string>> GetFileByMetdataUrl(std::string downloadUrl) = 0;
    /// True once the service has made the payload the file.
    virtual engine::Task<bool> UploadFile(std::string fileName, std::string payload) = 0;

    // The title and its shop.
    virtual engine::Task<PlayFabResult<TitleDataResult>> GetTitleData(Keys keys) = 0;
    virtual engine::Task<PlayFabResult<TitleNewsResult>> GetNewsfeed(int newsCount) = 0;
    virtual engine::Task<PlayFabResult<CatalogResult>> GetCatalog() = 0;
    virtual engine::Task<PlayFabResult<InventoryResult>> GetInventory() = 0;
    virtual engine::Task<PlayFabResult<PurchaseResult>> PurchaseItem(std::string itemId, int expectedPrice,
                                                                     std::string currency) = 0;
};

} // namespace vellora
