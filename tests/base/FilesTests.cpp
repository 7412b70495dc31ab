/*
 * Checks that file writes are all or nothing, even when the disk is full or the process dies
 * halfway. Both mishaps are staged with a limit of 16 bytes on the size of a file: with the signal
 * ignored the write returns an error, and with its default action the signal kills a forked child.
 * What such a death leaves behind is then cleared away by `RemoveTemporaryFiles`, which has to
 * tell leftovers from other files by name.
 */
#include "base/Bytes.h"
#include "base/Files.h"
#include "support/TestFolders.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace vellora {
namespace {

namespace fs = std::filesystem;

/// Makes every write beyond the first bytes of a file fail, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &previous);
        // Only the soft limit is lowered. A process without privileges can't raise its hard limit
        // again, so the destructor could not undo a change to that.
        const rlimit tiny{16, previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        // The limit is lifted before the signal gets its old handler back, so no write in between
        // can meet both.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit previous{};
    // Runs before the constructor's body, so the signal is already ignored when the limit takes
    // hold. Otherwise the write would kill the test instead of failing with an error.
    void (*previousHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST(Files, AWriteCreatesItsFolderAndCanKeepOthersOut) {
    const test::TemporaryFolder folder;
    const fs::path path = folder.Path() / "account" / "token";
    EXPECT_EQ(ReadFile(path), std::nullopt);

    // An error code converts to false on success. The longer text comes first, so that a write
    // which failed to shorten the file would show.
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
        // Lives only inside the lambda: the limit applies to the whole process and must be gone
        // before anything else is written.
        const FullDisk full;
        return WriteFileAtomically(path, Bytes(1000));
    }();

    EXPECT_EQ(error, std::errc::file_too_large);
    EXPECT_EQ(AsText(ReadFile(path).value()), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

/// Names that the folder holds after each kind of write was cut off.
std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

/// The process dies in the middle of the write, as when the player's phone ends the game: the first write past the
/// file's first bytes kills it.
template <typename Write>
void DieWhileWriting(const Write& write) {
    // The child does the writing and dies, while the parent waits and looks at how it ended.
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        // The child inherits the parent's signal actions, so the deadly default is set explicitly.
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit tiny{16, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &tiny);
        std::ignore = write();
        // Reached only if the write survived, which the parent then reports. `_exit` keeps the
        // child from running exit handlers and flushing buffers that it shares with the parent's
        // test run.
        _exit(0);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
}

TEST(Files, AWriteCutOffLeavesNothingUnderTheNameButATemporaryFileThatAStartRemoves) {
    const test::TemporaryFolder folder;
    const fs::path ghost = folder.Path() / "run.ghost";
    const fs::path inventory = folder.Path() / "inventory";
    ASSERT_FALSE(WriteFileAtomically(inventory, "old"));

    DieWhileWriting([&] { return CreateNewFile(ghost, Bytes(1000)); });
    DieWhileWriting([&] { return WriteFileAtomically(inventory, Bytes(1000)); });

    EXPECT_FALSE(fs::exists(ghost)) << "a ghost appears only once it is whole";
    EXPECT_EQ(AsText(ReadFile(inventory).value()), "old");
    // The old inventory and one temporary file from each of the two writes.
    EXPECT_EQ(NamesIn(folder.Path()).size(), 3u);
    EXPECT_EQ(RemoveTemporaryFiles(folder.Path()), 2u);
    EXPECT_THAT(NamesIn(folder.Path()), testing::ElementsAre("inventory"));
}

TEST(Files, RemovesOnlyTheTemporaryFilesOfWritesThatWereCutOff) {
    const test::TemporaryFolder folder;
    const std::vector<std::string> ours{"ghost.ver12.ghost.a8Fk2q.partial", "inventory.Zq81kP", "inventory.000000"};
    // Near misses: five characters instead of six, no random part, a name that isn't in the list
    // passed below, a character that is neither letter nor digit, and seven characters.
    const std::vector<std::string> others{"inventory",      "inventory.damaged", "ghost.a8Fk2.partial", "x.partial",
                                          "profile.Zq81kP", "inventory.Zq81k!",  "inventory.Zq81kPx"};
    for (const std::string& name : ours) {
        ASSERT_FALSE(WriteFileAtomically(folder.Path() / name, "cut off"));
    }
    for (const std::string& name : others) {
        ASSERT_FALSE(WriteFileAtomically(folder.Path() / name, "kept"));
    }
    // A folder stays even when its name fits the pattern.
    fs::create_directory(folder.Path() / "folder.a8Fk2q.partial");

    EXPECT_EQ(RemoveTemporaryFiles(folder.Path(), {"inventory"}), ours.size());

    std::vector<std::string> kept = others;
    kept.push_back("folder.a8Fk2q.partial");
    EXPECT_THAT(NamesIn(folder.Path()), testing::UnorderedElementsAreArray(kept));
    EXPECT_EQ(RemoveTemporaryFiles(folder.Path() / "missing"), 0u);
}

} // namespace
} // namespace vellora
