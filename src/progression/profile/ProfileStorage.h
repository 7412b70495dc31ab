#pragma once

#include "progression/profile/PlayerProfile.h"

namespace vellora {

struct ClaimBooking;

namespace engine {
class Preferences;
struct Folders;
} // namespace engine

/// The device's copy of the profile: three texts in the preferences. One that cannot be decoded is logged, copied to
/// "<key>.damaged" beside the preferences, and counts as not stored.
class ProfileStorage {
public:
    static constexpr std::string_view KeyProfile = "PlayerProfile";
    static constexpr std::string_view KeyProfileChallengers = "PlayerProfileChallengers";
    static constexpr std::string_view KeyProfilePlayfabData = "PlayerProfilePlayfab";

    ProfileStorage(engine::Preferences& preferences, const engine::Folders& folders)
        : preferences(preferences), folders(folders) {}

    std::optional<PlayerProfile> LoadProfile() const;
    std::optional<PlayerChallengers> LoadChallengers() const;
    std::optional<PlayerMetaData> LoadMetaData() const;

    /// All three reach the disk in one step, and with them the booking last kept.
    void Save(const PlayerProfile& profile);
    /// Goes to the disk with the next save, in place of the one before.
    void Keep(const ClaimBooking& booking);

    /// After a damaged load of the preferences, before the profile is loaded. The profile, as a booking saved it, and
    /// the booking's record of claims mean something only together: when one of them is not as it was written and the
    /// inventory's cache has not taken that booking, so that its claims are nowhere else, all of them are set back to
    /// the older copy, which is the profile before the booking. Once the cache has taken it, they are left alone.
    void KeepBookingWhole();

    /// Empties the preferences and the app data folder. The first failure is logged and ends it.
    void DeleteEverything();

private:
    template <typename Record>
    std::optional<Record> Load(std::string_view key) const;

    engine::Preferences& preferences;
    const engine::Folders& folders;
};

} // namespace vellora
