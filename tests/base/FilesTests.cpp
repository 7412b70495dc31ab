#include "base/Bytes.h"
#include "base/Files.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace vellora {
namespace {

namespace fs = std::filesystem;

/// Makes every write beyond the first bytes of a file fail, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &previous);
        const rlimit tiny{16, previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit previous{};
    void (*previousHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST(Files, AWriteCreatesItsFolderAndCanKeepOthersOut) {
    const test::TemporaryFolder folder;
    const fs::path path = folder.Path() / "account" / "token";
    EXPECT_EQ(ReadFile(path), std::nullopt);

    ASSERT_FALSE(WriteFileAtomically(path, "a longer, public text"));
    ASSERT_FALSE(WriteFileAtomically(path, "secret", FileAccess::OwnerOnly));

    EXPECT_EQ(AsText(ReadFile(path).value()), "secret");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadFile(path.parent_path()), std::nullopt);
}

TEST(Files, AFullDiskKeepsTheOldFileAndLeavesNoOther) {
    const test::TemporaryFolder folder;
    const fs::path path = folder.Path() / "profile";
    ASSERT_FALSE(WriteFileAtomically(path, "old"));

    const std::error_code error = [&] {
        const FullDisk full;
        return WriteFileAtomically(path, Bytes(1000));
    }();

    EXPECT_EQ(error, std::errc::file_too_large);
    EXPECT_EQ(AsText(ReadFile(path).value()), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

} // namespace
} // namespace vellora
