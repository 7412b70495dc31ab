/*
 * Reads and writes the mock's account record as one serialised file.
 */
#include "services/mock/MockBackendStorage.h"

#include "base/Files.h"
#include "framework/logging/Log.h"
#include "framework/util/Serialization.h"

namespace vellora {

LocalUserAuthData MockBackendStorage::LoadAuthData() const {
    const auto bytes = ReadFile(authDataPath);
    // A missing file becomes empty text, and text that yields no record falls back to a default
    // one, so callers need no error path.
    const std::string text = bytes ? std::string(bytes->begin(), bytes->end()) : "";
    return Serialization::Deserialize<LocalUserAuthData>(text).value_or(LocalUserAuthData{});
}

bool MockBackendStorage::SaveAuthData(const LocalUserAuthData& authData) const {
    const std::error_code error = WriteFileAtomically(authDataPath, Serialization::Serialize(authData));
    if (error) {
        Korvel::Log::Error(LogChannel::Services, "Could not write {}: {}", authDataPath.string(), error.message());
    }
    return !error;
}

} // namespace vellora
