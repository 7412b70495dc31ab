#include "progression/profile/ProfileStorage.h"

#include "base/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Preferences.h"
#include "framework/logging/Log.h"
#include "progression/inventory/ClaimBooking.h"
#include "progression/profile/PlayerProfileEncoder.h"

namespace vellora {
namespace {

namespace fs = std::filesystem;

fs::path DamagedCopyOf(std::string_view key, const engine::Folders& folders) {
    return folders.Settings / (std::string(key) + ".damaged");
}

void EmptyFolder(const fs::path& folder) {
    if (fs::exists(folder)) {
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

void ProfileStorage::DeleteEverything() {
    preferences.DeleteAll();
    preferences.Save();
    try {
        for (const std::string_view key : {KeyProfile, KeyProfileChallengers, KeyProfilePlayfabData}) {
            fs::remove(DamagedCopyOf(key, folders));
        }
        EmptyFolder(folders.AppData);
    } catch (const fs::filesystem_error& error) {
        Korvel::Log::Error("Failed to delete local data: {}", error.what());
    }
}

} // namespace vellora
