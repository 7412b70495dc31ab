/*
 * Loads and saves the profile as three JSON texts in the preferences, which also hold the record
 * of the last claim booking. After a damaged load, KeepBookingWhole has to run first, since it may
 * set the texts back to older ones. Each text is then decoded by itself, so that a damaged one
 * does not take the others with it. Save writes all three from one profile and flushes once, at
 * the end.
 */
#include "progression/profile/ProfileStorage.h"

#include "base/Bytes.h"
#include "base/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Preferences.h"
#include "framework/logging/Log.h"
#include "progression/inventory/ClaimBooking.h"
#include "progression/inventory/InventoryStorage.h"
#include "progression/profile/PlayerProfileEncoder.h"

namespace vellora {
namespace {

namespace fs = std::filesystem;

fs::path DamagedCopyOf(std::string_view key, const engine::Folders& folders) {
    return folders.Settings / (std::string(key) + ".damaged");
}

void EmptyFolder(const fs::path& folder) {
    if (fs::exists(folder)) {
        // The entries are listed in full before the first removal, because what a directory
        // iterator shows of a folder that changes under it is unspecified.
        for (const fs::path& entry : std::vector<fs::path>(fs::directory_iterator(folder), {})) {
            fs::remove_all(entry);
        }
    }
}

} // namespace

template <typename Record>
std::optional<Record> ProfileStorage::Load(std::string_view key) const {
    if (!preferences.HasKey(key)) {
        return std::nullopt;
    }
    const std::string text = preferences.GetString(key);
    try {
        return PlayerProfileEncoder::FromJsonToPlayerData<Record>(text);
    } catch (const FormatError& error) {
        Korvel::Log::Error("The stored {} is damaged: {}", key, error.what());
        // The copy is made now because the next save overwrites the text under this key. It has
        // one file name per key, and failing to write it only adds a line to the log.
        if (const auto failure = WriteFileAtomically(DamagedCopyOf(key, folders), text, FileAccess::OwnerOnly)) {
            Korvel::Log::Error("No copy of it could be kept: {}", failure.message());
        }
        return std::nullopt;
    }
}

std::optional<PlayerProfile> ProfileStorage::LoadProfile() const {
    return Load<PlayerProfile>(KeyProfile);
}

std::optional<PlayerChallengers> ProfileStorage::LoadChallengers() const {
    return Load<PlayerChallengers>(KeyProfileChallengers);
}

std::optional<PlayerMetaData> ProfileStorage::LoadMetaData() const {
    return Load<PlayerMetaData>(KeyProfilePlayfabData);
}

void ProfileStorage::Save(const PlayerProfile& profile) {
    using PlayerProfileEncoder::FromPlayerDataToJson;
    preferences.SetString(KeyProfile, FromPlayerDataToJson(profile));
    preferences.SetString(KeyProfileChallengers, FromPlayerDataToJson(profile.Challengers));
    preferences.SetString(KeyProfilePlayfabData, FromPlayerDataToJson(profile.MetaData));
    preferences.Save();
}

void ProfileStorage::Keep(const ClaimBooking& booking) {
    booking.Write(preferences);
}

void ProfileStorage::KeepBookingWhole() {
    const engine::PreferencesDamage& damage = preferences.Damage();
    if (!damage.IsDamaged) {
        return;
    }
    const auto isNotAsWritten = [&](std::string_view key) {
        return std::ranges::find(damage.SetBack, key) != damage.SetBack.end() ||
               std::ranges::find(damage.Lost, key) != damage.Lost.end();
    };
    const std::optional<ClaimBooking> record = ClaimBooking::Read(preferences);
    const bool isRecordTorn = isNotAsWritten(ClaimBooking::Key) || (preferences.HasKey(ClaimBooking::Key) && !record);
    const bool isProfileTorn =
        isNotAsWritten(KeyProfile) || isNotAsWritten(KeyProfileChallengers) || isNotAsWritten(KeyProfilePlayfabData);
    // A torn profile without a booking is left as it is: there are no claims that it would have to
    // match.
    if (!isRecordTorn && !(isProfileTorn && record)) {
        return;
    }
    const std::optional<Bytes> bytes = ReadFile(InventoryStorage(folders.AppData).FileName());
    const std::optional<InventoryState> cache = bytes ? InventoryState::Parse(AsText(*bytes)) : std::nullopt;
    // A torn record is now the older copy's, the one that the cache took last unless it took the lost one after it.
    const bool hasCacheTaken =
        cache && (isRecordTorn ? cache->Bookings.Last() != (record ? std::string_view(record->Id) : std::string_view())
                               : cache->Bookings.Contains(record->Id));
    // If the record is torn and its older copy names booking A, a cache that ends in A has not
    // seen the lost booking, so all four keys are to go back; a cache that ends in B has taken it,
    // and nothing changes. A cache that is absent or unreadable counts as not taken.
    if (!hasCacheTaken &&
        preferences.SetBackTogether({KeyProfile, KeyProfileChallengers, KeyProfilePlayfabData, ClaimBooking::Key})) {
        Korvel::Log::Error(
            "The stored profile and its booking were from different saves: both are set back to before it");
    }
}

void ProfileStorage::DeleteEverything() {
    preferences.DeleteAll();
    preferences.Save();
    try {
        for (const std::string_view key : {KeyProfile, KeyProfileChallengers, KeyProfilePlayfabData}) {
            // The copies are in the settings folder, so they are removed by name. One that does
            // not exist is no error.
            fs::remove(DamagedCopyOf(key, folders));
        }
        EmptyFolder(folders.AppData);
    } catch (const fs::filesystem_error& error) {
        Korvel::Log::Error("Failed to delete local data: {}", error.what());
    }
}

} // namespace vellora
