/*
 * Works out the folders of an installation and of its player for several prefixes and checks that
 * neither lies inside the other. Variable gives the process a fixed environment for the test and
 * puts the old one back, while IsWithin compares paths by their text alone, so none of the folders
 * has to exist.
 */
#include "engine/platform/Folders.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>

namespace vellora::engine {
namespace {

namespace fs = std::filesystem;

/// Sets an environment variable, or removes it, for the life of the object.
class Variable {
public:
    Variable(const char* name, const char* value) : name(name) {
        // Copied into a string, because setenv may overwrite or free what getenv points to.
        // Without an earlier value previous stays empty and the destructor removes the variable.
        if (const char* before = std::getenv(name)) {
            previous = before;
        }
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Variable() { previous ? setenv(name, previous->c_str(), 1) : unsetenv(name); }
    // A copy would restore the variable a second time.
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    const char* name;
    std::optional<std::string> previous;
};

// /usr/share seen from /usr is "share" and counts as within; /home seen from /usr is "../home" and
// does not. A path lies within itself, its relative form being ".".
bool IsWithin(const fs::path& inner, const fs::path& outer) {
    const fs::path relative = inner.lexically_normal().lexically_relative(outer.lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

// Removing an installation must never remove a save, nor emptying the player's folders an installed file.
TEST(Folders, KeepInstalledDataApartFromThePlayersWhateverThePrefix) {
    const Variable home("HOME", "/home/ada");
    const Variable redirected("VELLORA_HOME", nullptr);
    const Variable data("XDG_DATA_HOME", nullptr);
    const Variable config("XDG_CONFIG_HOME", nullptr);
    const Variable cache("XDG_CACHE_HOME", nullptr);
    for (const char* prefix : {"/home/ada/.local", "/home/ada/.local/share", "/usr", "/usr/local", "/opt/vellora"}) {
        const Folders folders = Folders::ForCurrentUser("vellora", prefix);
        EXPECT_EQ(folders.InstalledData.parent_path().parent_path().parent_path(), prefix);
        EXPECT_EQ(folders.AppData, "/home/ada/.local/share/vellora/data");
        // The parent of AppData stands for everything the player has under that name.
        for (const fs::path& players : {folders.AppData.parent_path(), folders.Settings, folders.Cache}) {
            EXPECT_FALSE(IsWithin(folders.InstalledData, players)) << prefix << " puts it in " << players;
            EXPECT_FALSE(IsWithin(players, folders.InstalledData)) << prefix << " puts " << players << " in it";
        }
    }
}

} // namespace
} // namespace vellora::engine
