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
    /// Read-only: share/games/<name> beside the program's bin folder. Never within a folder of the player's, whatever
    /// the installation's prefix, so that removing one leaves the other: ~/.local/share/<name> is the player's.
    std::filesystem::path InstalledData;

    std::filesystem::path Content() const { return InstalledData / "content"; }

    /// The XDG folders of the user, or those of `Under` when the environment variable <NAME>_HOME is set.
    static Folders ForCurrentUser(const std::string& applicationName);
    /// The same for a program installed below `prefix`, the folder that holds its bin/.
    static Folders ForCurrentUser(const std::string& applicationName, const std::filesystem::path& prefix);

    /// Every writable folder below `home`.
    static Folders Under(const std::filesystem::path& home, const std::filesystem::path& installedData);
};

} // namespace vellora::engine
