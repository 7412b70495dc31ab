/*
 * Gives the tests their folders: fixed ones from paths set at build time, and temporary ones that
 * exist as long as their object.
 */
#include "support/TestFolders.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace vellora::test {

std::filesystem::path TestDataFolder() {
    return VELLORA_SOURCE_DIR "/tests/data";
}

std::filesystem::path InstalledDataFolder() {
    return VELLORA_BINARY_DIR "/share/games/vellora";
}

std::filesystem::path ProgramFolder() {
    return VELLORA_BINARY_DIR "/bin";
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "vellora-test-XXXXXX";
    // mkdtemp replaces the X's in place, so `pattern` holds the real path afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code is used because a destructor must not throw.
    std::filesystem::remove_all(path, ignored);
}

} // namespace vellora::test
