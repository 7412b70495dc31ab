#pragma once

#include "framework/IStartupComponent.h"
#include "progression/customization/OutfitSources.h"
#include "progression/profile/ProfileStorage.h"
#include "progression/profile/ProfileUploader.h"
#include "progression/rewards/Reward.h"
#include "services/accounts/IPlayerProfileManager.h"

namespace vellora {

class IInventoryManager;
class IPlayerSynchronization;
class Progression;
class SeasonManager;
struct PlayerAccountInfoResponse;

namespace engine {
class Clock;
class Localization;
} // namespace engine

/// A finished race, as it is booked.
struct FinishedRace {
    std::string OwnGhostId;
    std::string Trackname;
    std::string RaceSessionId;
    RaceResult Result;
    bool HasWon = false;
    std::vector<RewardWithSource> RaceRewards;
    /// What `RaceRewardHandler::IsFirstWinOfTheDay` said before the booking.
    bool FirstWinOfTheDay = false;
};

/// Owns the live profile, and alone writes it to the device and the back end. Change the profile in place and call
/// `TrySaveProfile`. An account recovery replaces it, so keep no pointer into it.
class PlayerProfileManager final : public IStartupComponent, public IPlayerProfileManager, public IPlayerOutfit {
public:
    /// None of them is used before `Initialize`.
    struct Collaborators {
        ServiceRegistry& Services;
        engine::Localization& Localization;
        const engine::Clock& Clock;
        SeasonManager& Seasons;
        IInventoryManager& Inventory;
        vellora::Progression& Progression;
    };

    struct MergeResult {
        std::optional<PlayerProfile> Profile;
        /// The two differed, and the profile is a new one.
        bool IsMerged = false;
    };

    /// Books as one what is done while it is open. Saves wait, and so do the reward claims, which count at once;
    /// `Commit` on the outermost one puts the profile and those claims on the device in one write, and only then are
    /// the claims posted. A game that is killed at any moment therefore starts again with all that was booked, or with
    /// none of it. One that ends without `Commit`, as when a step throws, abandons the whole booking: the profile and
    /// the claims are as they were when the outermost one opened, and that is logged.
    class BookingTransaction {
    public:
        explicit BookingTransaction(PlayerProfileManager& manager);
        ~BookingTransaction();
        BookingTransaction(const BookingTransaction&) = delete;
        BookingTransaction& operator=(const BookingTransaction&) = delete;

        /// Once; an error thrown by the write abandons the booking before it propagates.
        void Commit();

    private:
        PlayerProfileManager& manager;
        bool isEnded = false;
    };

    PlayerProfileManager(Collaborators collaborators, PlayerLoadout defaultLoadout);

    void Initialize() override;
    bool IsReady() const override { return isReady; }

    /// Null until start-up has chosen one.
    PlayerProfile* GetPlayerProfile() { return profile ? &*profile : nullptr; }
    /// For code that runs after start-up; throws before it.
    PlayerProfile& Profile() { return profile.value(); }
    const PlayerProfile& Profile() const { return profile.value(); }

    /// Null without a profile, or when it has no pass for the current season.
    PlayerSeasonPass* GetCurrentSeasonPass();
    /// 0 without that pass.
    std::int32_t CurrentSeasonTrophies();

    SkierBodyType SkierType() const { return Profile().EquippedFemale ? SkierBodyType::Female : SkierBodyType::Male; }
    void SetSkierType(SkierBodyType type) { Profile().EquippedFemale = type == SkierBodyType::Female; }

    /// Saves to the device, and then to the back end without waiting for it. Nothing is saved once the device has been
    /// wiped: the live profile is the old account's, and only a new launch makes another.
    void TrySaveProfile();
    void SaveProfileLocal();
    void SaveProfileRemote();

    /// Keeps a new best, pays the rewards, records the progression and saves, as one booking.
    void AddRaceProgression(const FinishedRace& race);
    /// Announces and books one reward, and saves to the device, as one booking. An item is only announced.
    void AddReward(const RewardWithSource& reward);

    /// Prefers the remote copy's choices.
    static MergeResult MergeProfiles(std::optional<PlayerProfile> local, std::optional<PlayerProfile> remote);

    void SetPlayerDisplayName(std::string name) override;
    std::string GetPlayerDisplayName() const override { return Profile().DisplayName(); }
    bool IsPlayerPromoted() const override { return Profile().MetaData.IsPromoted; }
    void UpdatePlayFabData() override;
    engine::Task<> OnPlayerRecovery() override;
    /// When nothing would change, the callback is not called.
    void UpdateNewsletterSubscription(bool subscribed, std::function<void(bool)> callback) override;
    void DeleteNewsletterAccount() override;
    void DeletePlayerAccountLocal() override;
    /// From a logout or a deletion until the end of this launch.
    bool HasWipedDevice() const { return hasWipedDevice; }

    std::optional<Outfit> PlayerOutfit() const override;
    const Event<>& PlayerLoaded() const override { return playerLoaded; }

    /// Raised before the reward is booked.
    Event<const RewardWithSource&> OnRewardReceived;
    /// These four give the old value and the new one.
    Event<std::int32_t, std::int32_t> OnTrophiesChanged;
    Event<std::int32_t, std::int32_t> OnShardsChanged;
    Event<std::uint32_t, std::uint32_t> OnQuickplaySkillpointsChanged;
    Event<std::uint32_t, std::uint32_t> OnCompetitiveSkillpointsChanged;
    /// Raised by every save to the device.
    Event<> OnMetaDataChanged;
    /// Raised when the live profile has been replaced: at the end of an account recovery, and when a booking is
    /// abandoned.
    Event<> OnPlayerReloaded;
    /// The back end has taken the selected language, and from now on sends its texts in it.
    Event<> OnAccountLanguageChanged;
    /// The device is about to be wiped: whoever mirrors its files lets go of them.
    Event<> OnDeletingLocalData;

private:
    using AccountInfo = std::optional<PlayerAccountInfoResponse>;

    IPlayerSynchronization& Synchronization() const;
    bool IsLoggedIn() const;
    engine::Task<> Load();
    engine::Task<std::optional<PlayerProfile>> DownloadProfile();
    engine::Task<> AdoptAccountLanguage();
    void ReportLanguageChanges();
    engine::Task<> ReportLanguage(std::string code);
    void ChooseProfile(std::optional<PlayerProfile> remote, const AccountInfo& account);
    void ValidatePlayerProfile();
    void SetPlayfabProfileData(const AccountInfo& info);
    engine::Task<> RefreshAccountInfo();
    engine::Task<> MergeInventoryOnRecovery();
    engine::Task<> ChangeNewsletterSubscription(bool subscribed, std::function<void(bool)> callback);

    void EndBooking(bool isCommitted);
    void CommitBooking();
    void AbandonBooking();
    void Book(const RewardTrophy& reward);
    void Book(const RewardShard& reward);
    void Book(const RewardCustomization&) {}
    void Book(const RewardQuickplaySkillpoints& reward);
    void Book(const RewardCompetitiveSkillpoints& reward);

    Collaborators game;
    PlayerLoadout defaultLoadout;
    ProfileStorage storage;
    ProfileUploader uploader;
    std::optional<PlayerProfile> profile;
    bool isReady = false;
    bool hasWipedDevice = false;
    int openBookings = 0;
    /// The profile as the outermost open booking found it, and whether an inner one has been abandoned.
    std::optional<PlayerProfile> profileBeforeBooking;
    bool isBookingAbandoned = false;
    bool isLocalSaveDue = false;
    bool isRemoteSaveDue = false;
    Event<> playerLoaded;
    Connection languageChanges;
    engine::TaskScope tasks;
};

} // namespace vellora
