#include "engine/platform/Folders.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>

namespace vellora::engine {
namespace {

namespace fs = std::filesystem;

/// None for a relative path too: XDG says to ignore those.
std::optional<fs::path> AbsolutePathVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? std::optional<fs::path>(value) : std::nullopt;
}

fs::path HomeFolder() {
    if (const auto home = AbsolutePathVariable("HOME")) {
        return *home;
    }
    const passwd* account = getpwuid(getuid());
    return account ? fs::path(account->pw_dir) : fs::temp_directory_path();
}

fs::path DocumentsFolder(const fs::path& home, const fs::path& configHome) {
    constexpr std::string_view Key = "XDG_DOCUMENTS_DIR=\"";
    constexpr std::string_view HomePrefix = "$HOME/";
    std::ifstream file(configHome / "user-dirs.dirs");
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(Key)) {
            continue;
        }
        const std::string value = line.substr(Key.size(), line.find('"', Key.size()) - Key.size());
        if (value.starts_with(HomePrefix)) {
            return home / value.substr(HomePrefix.size());
        }
        if (value.starts_with('/')) {
            return value;
        }
    }
    return home / "Documents";
}

std::string RedirectionVariable(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    return name + "_HOME";
}

} // namespace

Folders Folders::ForCurrentUser(const std::string& applicationName) {
    return ForCurrentUser(applicationName, fs::read_symlink("/proc/self/exe").parent_path().parent_path());
}

Folders Folders::ForCurrentUser(const std::string& applicationName, const fs::path& prefix) {
    const fs::path installed = prefix / "share" / "games" / applicationName;
    if (const char* redirected = std::getenv(RedirectionVariable(applicationName).c_str()); redirected && *redirected) {
        return Under(fs::absolute(redirected), installed);
    }
    const fs::path home = HomeFolder();
    const fs::path configHome = AbsolutePathVariable("XDG_CONFIG_HOME").value_or(home / ".config");
    const fs::path dataHome = AbsolutePathVariable("XDG_DATA_HOME").value_or(home / ".local/share");
    // A sub-folder, as the server's data lie beside it.
    return {.AppData = dataHome / applicationName / "data",
            .Settings = configHome / applicationName,
            .Cache = AbsolutePathVariable("XDG_CACHE_HOME").value_or(home / ".cache") / applicationName,
            .Documents = DocumentsFolder(home, configHome),
            .InstalledData = installed};
}

Folders Folders::Under(const fs::path& home, const fs::path& installedData) {
    return {.AppData = home / "data",
            .Settings = home / "settings",
            .Cache = home / "cache",
            .Documents = home / "documents",
            .InstalledData = installedData};
}

} // namespace vellora::engine
