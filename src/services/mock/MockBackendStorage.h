#pragma once

#include <filesystem>
#include <string>

namespace vellora {

struct LocalUserAuthData {
    std::string DisplayName;
    bool IsRegistered = false;

    void Describe(auto& json) {
        json("displayName", DisplayName);
        json("isRegistered", IsRegistered);
    }
};

/// The file that holds the mock's account.
class MockBackendStorage {
public:
    static constexpr const char* MockAuthDataFileName = "vlr_mock_auth.json";

    explicit MockBackendStorage(const std::filesystem::path& appData) : authDataPath(appData / MockAuthDataFileName) {}

    /// An empty record when the file is missing or cannot be read.
    LocalUserAuthData LoadAuthData() const;
    /// False, after an error line, when the file cannot be written.
    bool SaveAuthData(const LocalUserAuthData& authData) const;

private:
    std::filesystem::path authDataPath;
};

} // namespace vellora
