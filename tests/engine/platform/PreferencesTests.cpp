#include "base/Files.h"
#include "engine/platform/Preferences.h"
#include "support/ErrorCapture.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace vellora::engine {
namespace {

namespace fs = std::filesystem;

struct PreferencesTest : testing::Test {
    test::TemporaryFolder Home;
    fs::path File = Home.Path() / "settings" / "preferences";
    test::ErrorCapture Errors;
};

TEST_F(PreferencesTest, KeepsEveryKindExactlyAndForItsOwnerOnly) {
    const std::string awkward("tab\t line\nend\n back\\n \xff \0 zero", 31);
    {
        Preferences store(File);
        store.SetInt("int", -7);
        store.SetFloat("float", 0.1f + 1e-8f);
        store.SetString(awkward, awkward);
        store.SetString("", "");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
    }
    const Preferences store(File);
    EXPECT_EQ(store.GetInt("int"), -7);
    EXPECT_EQ(store.GetFloat("float"), 0.1f + 1e-8f);
    EXPECT_EQ(store.GetString(awkward), awkward);
    EXPECT_TRUE(store.HasKey(""));
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetString("int", "other kind"), "other kind");
    EXPECT_EQ(fs::status(File).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PreferencesTest, SetsEachDamagedFileAside) {
    for (const std::string aside : {".damaged", ".damaged2"}) {
        Preferences(File).SetString("profile", "precious");
        fs::resize_file(File, fs::file_size(File) - 4);
        const auto damaged = ReadFile(File);

        Preferences store(File);
        EXPECT_FALSE(store.HasKey("profile"));
        store.SetInt("new", 1);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(ReadFile(File.string() + aside), damaged);
    }
    EXPECT_EQ(Errors.Lines().size(), 2u);
}

TEST_F(PreferencesTest, AFullDiskKeepsTheOldFile) {
    Preferences store(File);
    store.SetString("profile", "old");
    store.Save();

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit tight{1000, limit.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    store.SetString("profile", std::string(5000, 'x'));
    const bool saved = store.Save();
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);
    std::clearerr(stderr);

    EXPECT_FALSE(saved);
    EXPECT_EQ(Preferences(File).GetString("profile"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(File.parent_path()), {}), 1);
}

} // namespace
} // namespace vellora::engine
