#pragma once

#include <filesystem>

namespace vellora::test {

/// tests/data in the source tree.
std::filesystem::path TestDataFolder();

/// The build's share/games/vellora, which holds content/ and the fonts.
std::filesystem::path InstalledDataFolder();

/// The build's bin.
std::filesystem::path ProgramFolder();

/// A new, empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace vellora::test
