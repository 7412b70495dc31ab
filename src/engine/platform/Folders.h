#pragma once

#include <filesystem>

namespace vellora::engine {

/// Where the program reads and writes. The writable folders need not exist yet.
struct Folders {
    /// The program's alone: logging out empties it.
    std::filesystem::path AppData;
    /// Holds the preferences file, apart from `AppData` so that emptying one leaves the other.
    std::filesystem::path Settings;
    std::filesystem::path Cache;
    /// The user's own documents, shared with other programs.
    std::filesystem::path Documents;
    /// Read-only: share/<name> beside the program's bin folder.
    std::filesystem::path InstalledData;

    std::filesystem::path Content() const { return InstalledData / "content"; }

    /// The XDG folders of the user, or those of `Under` when the environment variable <NAME>_HOME is set.
    static Folders ForCurrentUser(const std::string& applicationName);

    /// Every writable folder below `home`.
    static Folders Under(const std::filesystem::path& home, const std::filesystem::path& installedData);
};

} // namespace vellora::engine
