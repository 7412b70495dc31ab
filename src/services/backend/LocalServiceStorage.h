#pragma once

#include "engine/platform/Preferences.h"

namespace vellora {

/// Keeps the salt of the device's login. With the device's identifier it opens the account, so it must never be
/// logged; only its owner can read the preferences file.
class LocalServiceStorage {
public:
    static constexpr std::string_view DeviceIdSaltKey = "DeviceIdSalt";

    explicit LocalServiceStorage(engine::Preferences& preferences) : preferences(preferences) {}

    /// Empty when none is stored.
    std::string GetDeviceIdSalt() const { return preferences.GetString(DeviceIdSaltKey); }

    /// After an empty salt, the next start logs in to a new anonymous account.
    void SetDeviceIdSalt(std::string_view salt) {
        preferences.SetString(DeviceIdSaltKey, salt);
        preferences.Save();
    }

private:
    engine::Preferences& preferences;
};

} // namespace vellora
