/*
 * Loads the live profile at start-up, keeps it in step with the account, and saves it to the
 * device and the back end. Start-up is one coroutine that downloads the remote copy when logged
 * in, merges it with the device's copy, fills blank loadout slots, saves, and then announces the
 * player. Both kinds of save are put off while a booking is open and refused after a wipe. An
 * account recovery runs the same download and merge again, this time against the live profile, and
 * then claims what the inventory lacks.
 */
#include "progression/profile/PlayerProfileManager.h"

#include "engine/localization/Localization.h"
#include "framework/logging/Log.h"
#include "progression/Saturate.h"
#include "progression/inventory/IInventoryManager.h"
#include "progression/profile/PlayerProfileEncoder.h"
#include "progression/profile/PlayerProfileMerger.h"
#include "services/backend/ServiceRegistry.h"
#include "services/backend/hosted/HostedKeys.h"

namespace vellora {
namespace {

using engine::Task;
using PlayerProfileEncoder::FromPlayerDataToJson;

// Copies the ids as strings, so the list stays valid while the inventory is refreshed.
std::vector<std::string> OwnedItemIds(const IInventoryManager& inventory) {
    std::vector<std::string> ids;
    for (const auto& item : inventory.GetAll()) {
        if (item->Owned) {
            ids.push_back(item->Id());
        }
    }
    return ids;
}

} // namespace

// Members are initialised in the order of their declaration, and the storage, the uploader and the
// task scope read from `game`, so `game` must stay declared before them.
PlayerProfileManager::PlayerProfileManager(Collaborators collaborators, PlayerLoadout defaultLoadout)
    : game(collaborators), defaultLoadout(std::move(defaultLoadout)),
      storage(game.Services.Environment().Preferences, game.Services.Environment().Folders), uploader(game.Services),
      tasks(game.Services.Environment().Scheduler) {}

IPlayerSynchronization& PlayerProfileManager::Synchronization() const {
    return game.Services.ServiceBackend().PlayerSynchronization();
}

bool PlayerProfileManager::IsLoggedIn() const {
    const IServiceBackend& backend = game.Services.ServiceBackend();
    const std::optional<LoginResponse> login = backend.GetLoginResponse();
    return backend.IsOnline() && login && login->Success;
}

// Loading goes on as a task after this returns. Until it has finished, `IsReady` is false and the
// profile may still be empty.
void PlayerProfileManager::Initialize() {
    storage.KeepBookingWhole();
    game.Services.ServiceBackend().Authentication().RegisterPlayerProfileManager(*this);
    tasks.Start(Load());
}

Task<> PlayerProfileManager::Load() {
    AccountInfo account;
    std::optional<PlayerProfile> remote;
    // Without a login both values stay empty, and the device's copy or a default profile is used.
    if (IsLoggedIn()) {
        account = co_await Synchronization().GetPlayerAccountInfo();
        remote = co_await DownloadProfile();
    }
    if (remote) {
        co_await AdoptAccountLanguage();
    }
    // Subscribes only after the account's language has been selected, so that this selection is
    // not reported back to the account as a change.
    ReportLanguageChanges();
    // Has to come before the steps below, which read the profile and need it to hold a value.
    ChooseProfile(std::move(remote), account);
    ValidatePlayerProfile();
    TrySaveProfile();
    if (IsPlayerPromoted()) {
        const bool isSubscribed = co_await Synchronization().GetNewsletterSubscription();
        profile->SubscribedToNewsletter = isSubscribed;
    }
    // Set before the event, so that a listener asking for `PlayerOutfit` gets one.
    isReady = true;
    playerLoaded.Raise();
}

/// Uploads stay blocked after a read that failed: they would replace a profile that nobody has seen.
Task<std::optional<PlayerProfile>> PlayerProfileManager::DownloadProfile() {
    const ProfileRead read = co_await Synchronization().GetPlayerProfileObject(HostedKeys::PlayerProfile);
    // A read that succeeds also lifts an earlier block. This is how uploads resume after
    // `OnPlayerRecovery` has stopped them.
    uploader.SetBlocked(read.ReadFailed);
    if (!read.ReadFailed) {
        uploader.AdoptCurrentAccount();
    }
    // Text that cannot be decoded is logged and then treated like an account without a profile, so
    // the callers go on with the copy they have.
    try {
        if (read.Text) {
            co_return PlayerProfileEncoder::FromJsonToPlayerData<PlayerProfile>(*read.Text);
        }
    } catch (const FormatError& error) {
        Korvel::Log::Error(LogChannel::Services, "The account's profile is damaged: {}", error.what());
    }
    co_return std::nullopt;
}

Task<> PlayerProfileManager::AdoptAccountLanguage() {
    const std::optional<std::string> locale = co_await game.Services.PlayFabClientApi().GetProfileLanguage();
    if (locale) {
        game.Localization.SelectLocale(*locale);
    }
}

void PlayerProfileManager::ReportLanguageChanges() {
    languageChanges = game.Localization.SelectedLocaleChanged().Subscribe(
        [this](const engine::Locale& locale) { tasks.Start(ReportLanguage(locale.Code)); });
}

// Takes the code by value, since the coroutine may still be suspended when the locale that the
// event passed is gone.
Task<> PlayerProfileManager::ReportLanguage(std::string code) {
    const auto outcome = co_await game.Services.PlayFabClientApi().SetProfileLanguage(code);
    if (outcome) {
        OnAccountLanguageChanged.Raise();
    }
}

void PlayerProfileManager::ChooseProfile(std::optional<PlayerProfile> remote, const AccountInfo& account) {
    // Falls back in steps: the merge of both copies, then whichever one exists, then a default
    // profile.
    profile = MergeProfiles(storage.LoadProfile(), std::move(remote)).Profile.value_or(PlayerProfile());
    // Challengers and metadata have their own places in storage and replace whatever the merge
    // brought along.
    profile->Challengers = storage.LoadChallengers().value_or(PlayerChallengers());
    profile->MetaData = storage.LoadMetaData().value_or(PlayerMetaData());
    // Comes last so that fresh account data wins over the stored metadata. Without account data
    // the stored metadata stays.
    SetPlayfabProfileData(account);
}

PlayerProfileManager::MergeResult PlayerProfileManager::MergeProfiles(std::optional<PlayerProfile> local,
                                                                      std::optional<PlayerProfile> remote) {
    // Compares the copies by their encoded text, which is equal for equal records. Two identical
    // copies therefore count as unmerged, and the local one is returned.
    if (local && remote && FromPlayerDataToJson(*local) != FromPlayerDataToJson(*remote)) {
        return {PlayerProfileMerger::Merge(local, remote, PlayerProfileMerger::MergeOption::PreferRight), true};
    }
    return {local ? std::move(local) : std::move(remote), false};
}

void PlayerProfileManager::ValidatePlayerProfile() {
    // A profile without a loadout gets an empty one first, whose slots are then filled from the
    // default. Slots that already name an item keep it.
    PlayerProfileMerger::FillBlankSlots(profile->Loadout ? *profile->Loadout : profile->Loadout.emplace(),
                                        defaultLoadout);
}

void PlayerProfileManager::SetPlayfabProfileData(const AccountInfo& info) {
    if (info) {
        // Replaces the metadata as a whole, so a field that is not named here falls back to its
        // default. A missing date becomes the engine's minimum date.
        Profile().MetaData = {.DisplayName = info->DisplayName,
                              .AvatarUrl = info->AvatarUrl,
                              .LastLoginUtc = ToTicks(info->LastLogin.value_or(engine::MinDateTime)),
                              .AccoutnCreatedUtc = ToTicks(info->Created.value_or(engine::MinDateTime)),
                              .IsPromoted = info->IsPromoted,
                              .Id = info->Id,
                              .Location = info->Location};
    }
}

void PlayerProfileManager::TrySaveProfile() {
    SaveProfileLocal();
    SaveProfileRemote();
}

void PlayerProfileManager::SaveProfileLocal() {
    // Only notes that a save was asked for. However many requests a booking collects,
    // `CommitBooking` answers them with one write.
    if (openBookings > 0) {
        isLocalSaveDue = true;
        return;
    }
    if (hasWipedDevice) {
        Korvel::Log::Warn("The profile is not saved, because this device's data has been deleted");
        return;
    }
    storage.Save(Profile());
    OnMetaDataChanged.Raise();
}

void PlayerProfileManager::SaveProfileRemote() {
    if (openBookings > 0) {
        isRemoteSaveDue = true;
        return;
    }
    if (hasWipedDevice) {
        return;
    }
    // The profile is encoded at once, so the upload carries its state at this call and not later
    // changes.
    uploader.Upload(FromPlayerDataToJson(Profile()));
}

std::optional<Outfit> PlayerProfileManager::PlayerOutfit() const {
    // While start-up waits for the newsletter answer the profile already exists, but no outfit is
    // given until `isReady` is set.
    return isReady ? std::optional(Outfit{SkierType(), profile->Loadout, BibNumber(profile->MetaData.Id)})
                   : std::nullopt;
}

void PlayerProfileManager::SetPlayerDisplayName(std::string name) {
    Profile().MetaData.DisplayName = std::move(name);
    SaveProfileLocal();
}

void PlayerProfileManager::UpdatePlayFabData() {
    tasks.Start(RefreshAccountInfo());
}

Task<> PlayerProfileManager::RefreshAccountInfo() {
    const AccountInfo account = co_await Synchronization().GetPlayerAccountInfo();
    SetPlayfabProfileData(account);
    SaveProfileLocal();
}

Task<> PlayerProfileManager::OnPlayerRecovery() {
    // The session is the other account's already. Nothing may be sent to it until its profile is in the live one.
    uploader.SetBlocked(true);
    const AccountInfo account = co_await Synchronization().GetPlayerAccountInfo();
    std::optional<PlayerProfile> remote = co_await DownloadProfile();
    // Passes a copy of the live profile, which stays intact so that its metadata can be carried
    // over below.
    MergeResult result = MergeProfiles(profile, std::move(remote));
    if (result.IsMerged) {
        // A merge leaves the metadata at its defaults. The live values bridge the gap until
        // `SetPlayfabProfileData` puts the recovered account's in their place, and they remain if
        // that account gave no answer.
        result.Profile->MetaData = profile->MetaData;
        profile = std::move(result.Profile);
        // Runs as a task of its own, so the recovery does not wait for the inventory. It is
        // started only after a real merge, not when the copies were equal or the account had none.
        tasks.Start(MergeInventoryOnRecovery());
    }
    ValidatePlayerProfile();
    SetPlayfabProfileData(account);
    SaveProfileLocal();
    OnPlayerReloaded.Raise();
    playerLoaded.Raise();
}

/// Claims for the recovered account whatever the device's former one had beyond it.
Task<> PlayerProfileManager::MergeInventoryOnRecovery() {
    IInventoryManager& inventory = game.Inventory;
    // Both values must be taken before the refresh, which brings in the recovered account's
    // inventory.
    const std::int64_t shardsBefore = inventory.Shards();
    const std::vector<std::string> ownedBefore = OwnedItemIds(inventory);
    co_await inventory.UpdateInventoryFromPlayFab();
    // Claims only the shortfall: with 500 shards before and 120 after, 380 are claimed. An account
    // that has as many or more gets none.
    if (inventory.Shards() < shardsBefore) {
        inventory.ClaimReward(RewardShard{Saturate<std::uint32_t>(shardsBefore - inventory.Shards())});
    }
    for (const std::string& id : ownedBefore) {
        // Skips ids that the inventory does not find and items that the account already owns.
        if (const auto item = inventory.GetInventoryItem(id); item && !item->Owned) {
            inventory.ClaimReward(RewardCustomization{id});
        }
    }
}

void PlayerProfileManager::UpdateNewsletterSubscription(bool subscribed, std::function<void(bool)> callback) {
    if (subscribed != Profile().SubscribedToNewsletter) {
        tasks.Start(ChangeNewsletterSubscription(subscribed, std::move(callback)));
    }
}

Task<> PlayerProfileManager::ChangeNewsletterSubscription(bool subscribed, std::function<void(bool)> callback) {
    Task<bool> change =
        subscribed ? Synchronization().SubscribeToNewsletter() : Synchronization().UnsubscribeFromNewsletter();
    const bool succeeded = co_await change;
    // The profile follows only a change that succeeded, while the callback hears of either
    // outcome.
    if (succeeded) {
        Profile().SubscribedToNewsletter = subscribed;
    }
    // Calling an empty `std::function` throws, so a caller may leave the callback out.
    if (callback) {
        callback(succeeded);
    }
}

void PlayerProfileManager::DeleteNewsletterAccount() {
    tasks.Start(Synchronization().DeleteNewsletterAccount());
}

void PlayerProfileManager::DeletePlayerAccountLocal() {
    // The flag goes up first, so a save that a listener of `OnDeletingLocalData` asks for writes
    // nothing. The files go last, after the inventory has been told to stop writing and the
    // listeners have had their chance to let go.
    hasWipedDevice = true;
    uploader.SetBlocked(true);
    game.Inventory.StopWritingToDevice();
    OnDeletingLocalData.Raise();
    storage.DeleteEverything();
}

} // namespace vellora
