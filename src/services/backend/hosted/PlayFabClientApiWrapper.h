/*
 * Declares the hosted-service implementation of `IPlayFabClientApi`, which works through an
 * environment, a client and a storage that it does not own. Its only state of its own is the
 * player id, set from outside and cleared by `ForgetSession`. The private helpers build on each
 * other: `CallForEntity` gets the player's entity from `GetEntity` before it sends the caller's
 * request.
 */
#pragma once

#include "services/backend/hosted/HostedClient.h"
#include "services/backend/hosted/IPlayFabClientApi.h"

namespace vellora {

// Declarations are enough here, as the class holds only references; the source file includes the
// full types.
class LocalServiceStorage;
struct ServiceEnvironment;

class PlayFabClientApiWrapper final : public IPlayFabClientApi {
public:
    // Keeps references, so all three objects must outlive this one and any of its tasks that still
    // run.
    PlayFabClientApiWrapper(const ServiceEnvironment& environment, HostedClient& client, LocalServiceStorage& storage)
        : environment(environment), client(client), storage(storage) {}

    // The reference follows later changes, so copy the text to keep an id beyond `SetPlayerId` or
    // `ForgetSession`.
    const std::string& PlayerId() const override { return playerId; }
    // No login method calls this; the caller must, before it uses a method that sends the id.
    void SetPlayerId(std::string id) override { playerId = std::move(id); }
    void ForgetSession() override;

    engine::Task<PlayFabResult<LoginResult>> LoginWithDeviceId() override;
    engine::Task<PlayFabResult<LoginResult>> RecoverWithEmail(std::string email, std::string password) override;
    engine::Task<PlayFabResult<LoginResult>> RecoverWithGooglePlay(std::string authCode) override;
    engine::Task<PlayFabResult<LoginResult>> RecoverWithApple(std::string token) override;

    engine::Task<PlayFabOutcome> PromoteAccountWithVlr(std::string email, std::string password) override;
    engine::Task<PlayFabOutcome> LinkDeviceId() override;
    engine::Task<PlayFabOutcome> LinkGooglePlay(std::string authCode) override;
    engine::Task<PlayFabOutcome> LinkApple(std::string token) override;
    engine::Task<PlayFabOutcome> UpdateContactEmail(std::string email) override;
    engine::Task<PlayFabOutcome> ResetPassword(std::string email) override;
    engine::Task<bool> CheckDisplayNameAvailable(std::string displayName) override;
    engine::Task<PlayFabResult<DisplayNameResult>> ChangeDisplayName(std::string displayName) override;
    engine::Task<PlayFabResult<PlayerProfileModel>> GetPlayerProfile() override;
    engine::Task<PlayFabResult<UserAccountInfo>> GetUserAccountInfo() override;
    engine::Task<PlayFabResult<CombinedInfo>> GetCombinedUserInfo() override;
    engine::Task<PlayFabOutcome> RegisterForPushNotifications(std::string pushToken) override;

    engine::Task<PlayFabResult<UserDataResult>> GetUserData(Keys keys) override;
    engine::Task<PlayFabOutcome> UpdateUserData(std::map<std::string, std::string> data) override;
    engine::Task<PlayFabOutcome> DeleteUserData(Keys keys) override;
    engine::Task<std::optional<Statistics>> GetPlayerStatisticsValues() override;
    engine::Task<PlayFabOutcome> SetPlayerStatisticsValue(Statistics values) override;
    engine::Task<std::optional<std::string>> GetProfileLanguage() override;
    engine::Task<bool> SetProfileLanguage(std::string localeCode) override;
    engine::Task<PlayFabResult<ObjectsResult>> GetObjectsEntity() override;
    engine::Task<PlayFabOutcome> UpdateObjecstEntity(std::map<std::string, std::string> objects) override;
    engine::Task<PlayFabResult<FilesResult>> GetFiles() override;
    engine::Task<std::optional<std::string>> GetFileByMetdataUrl(std::string downloadUrl) override;
    engine::Task<bool> UploadFile(std::string fileName, std::string payload) override;

    engine::Task<PlayFabResult<TitleDataResult>> GetTitleData(Keys keys) override;
    engine::Task<PlayFabResult<TitleNewsResult>> GetNewsfeed(int newsCount) override;
    engine::Task<PlayFabResult<CatalogResult>> GetCatalog() override;
    engine::Task<PlayFabResult<InventoryResult>> GetInventory() override;
    engine::Task<PlayFabResult<PurchaseResult>> PurchaseItem(std::string itemId, int expectedPrice,
                                                             std::string currency) override;

    // Not an override, so it is called on this class and not through the interface.
    engine::Task<PlayFabResult<LoginResult>> RecoverWithUsername(std::string username, std::string password);

private:
    /// The whole credential of a device account. Makes and stores the salt when there is none.
    std::string GetDeviceId();
    // Fails also when the token names no entity, so a result always has a non-blank id and type.
    engine::Task<PlayFabResult<EntityKey>> GetEntity();

    /// Sends the request for the player's entity.
    template <typename Request>
    engine::Task<PlayFabResult<typename Request::Result>> CallForEntity(Request request);

    const ServiceEnvironment& environment;
    HostedClient& client;
    LocalServiceStorage& storage;
    // Empty until `SetPlayerId` and again after `ForgetSession`. Methods send it as it stands.
    std::string playerId;
};

} // namespace vellora
