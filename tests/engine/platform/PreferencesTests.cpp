/*
 * Writes a preferences file, damages it in many ways and checks what a new store recovers. Beside
 * the file lie the copy of the save before (".previous") and any damaged files set aside
 * (".damaged", ".damaged2"). A store repairs what it can while it is constructed, takes values
 * from the older copy where needed and names in Damage() what was set back or may be lost. Limits
 * on file size stand in for a full disk.
 */
#include "base/Bytes.h"
#include "base/Files.h"
#include "engine/platform/Preferences.h"
#include "support/ErrorCapture.h"
#include "support/FileSizeLimit.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>

namespace vellora::engine {
namespace {

namespace fs = std::filesystem;

struct PreferencesTest : testing::Test {
    test::TemporaryFolder Home;
    // A folder of its own lets tests count every file the store leaves behind. Home has to be
    // declared before it.
    fs::path File = Home.Path() / "settings" / "preferences";
    test::ErrorCapture Errors;
};

TEST_F(PreferencesTest, KeepsEveryKindExactlyAndForItsOwnerOnly) {
    // The length is given because the literal would otherwise end at its inner zero byte; 31 takes
    // in the final zero as well. The tab, the line breaks and a line reading "end" resemble the
    // file's own syntax.
    const std::string awkward("tab\t line\nend\n back\\n \xff \0 zero", 31);
    {
        // There is no call to Save: the values have to be in the file once the store is gone.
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
    // A key stored as another kind answers with the fallback, as if it were missing.
    EXPECT_EQ(store.GetString("int", "other kind"), "other kind");
    EXPECT_EQ(fs::status(File).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PreferencesTest, SetsEachDamagedFileAside) {
    for (const std::string aside : {".damaged", ".damaged2"}) {
        Preferences(File).SetString("profile", "precious");
        // Spoils the end of the file while the entry can still be recovered.
        fs::resize_file(File, fs::file_size(File) - 4);
        const auto damaged = ReadFile(File);

        const Preferences store(File);
        EXPECT_EQ(store.GetString("profile"), "precious");
        EXPECT_TRUE(store.Damage().IsDamaged);
        // The second round must find a new name, or it would overwrite the file set aside by the
        // first.
        EXPECT_EQ(ReadFile(File.string() + aside), damaged);
        EXPECT_TRUE(Preferences(File).Damage().Lost.empty()) << "the store saved what it found";
    }
    EXPECT_EQ(Errors.Lines().size(), 2u);
}

/// A store saved twice: its older copy holds the first values.
struct DamagedPreferencesTest : PreferencesTest {
    static constexpr const char* Salt = "4f1c2a9e-salt";

    // The older copy ends with the p profile, MuteMusic 0, Zoom 1.5 and no Since; the newer file
    // with the q profile, 1, no Zoom and Since 2. The salt is the same in both, so either copy can
    // supply it. Differing values show where each recovered one came from.
    void SetUp() override {
        Preferences store(File);
        store.SetString("DeviceIdSalt", Salt);
        store.SetString("PlayerProfile", std::string(300, 'p'));
        store.SetInt("MuteMusic", 0);
        store.SetFloat("Zoom", 1.5f);
        store.Save();
        store.SetString("PlayerProfile", std::string(300, 'q'));
        store.SetInt("MuteMusic", 1);
        store.SetInt("Since", 2);
        store.DeleteKey("Zoom");
        store.Save();
        written = ReadFile(File).value();
    }

    // WriteFileAtomically answers false on success. A failed ASSERT leaves this function but not
    // the test that called it.
    void Damage(Bytes bytes) { ASSERT_FALSE(WriteFileAtomically(File, bytes)); }

    /// Each key holds its last value, or one from the older copy that the store names, or is gone and named lost.
    void ExpectOnlyWhatIsNamed(const Preferences& store) const {
        const PreferencesDamage& damage = store.Damage();
        const auto isSetBack = [&](const char* key) { return std::ranges::count(damage.SetBack, key) == 1; };
        const auto isLost = [&](const char* key) { return damage.MayHaveLost(key) && !store.HasKey(key); };
        EXPECT_EQ(store.GetString("DeviceIdSalt"), Salt) << "the older copy holds it";
        const std::string profile = store.GetString("PlayerProfile");
        EXPECT_TRUE(profile == std::string(300, 'q') ||
                    (profile == std::string(300, 'p') && isSetBack("PlayerProfile")))
            << profile;
        // The fallback of -1 tells a missing key from a stored 0.
        EXPECT_TRUE(store.GetInt("MuteMusic", -1) == 1 || (store.GetInt("MuteMusic") == 0 && isSetBack("MuteMusic")));
        EXPECT_TRUE(store.GetInt("Since") == 2 || isLost("Since"));
        // Zoom is in the older copy alone, so it may reappear just when the list of keys could not
        // be read.
        EXPECT_FALSE(store.HasKey("Zoom") && !damage.IsListUnknown) << "a deleted key stays deleted";
    }

    Bytes written;
};

TEST_F(DamagedPreferencesTest, CutAnywhereCostsOnlyTheEntriesBeyondTheCut) {
    // Begins with an empty file and stops short of the full length, so each round has a damaged
    // file.
    for (std::size_t length = 0; length < written.size(); length += 7) {
        SCOPED_TRACE(length);
        Damage(Bytes(written.begin(), written.begin() + static_cast<std::ptrdiff_t>(length)));
        const Preferences store(File);
        EXPECT_TRUE(store.Damage().IsDamaged);
        ExpectOnlyWhatIsNamed(store);
        Damage(written);
    }
}

TEST_F(DamagedPreferencesTest, ALineThatIsNoLongerWhatWasWrittenIsNotBelieved) {
    // A fixed seed gives the same noise on every run.
    std::mt19937 random(3);
    Bytes noise = written;
    for (std::uint8_t& byte : noise) {
        byte = static_cast<std::uint8_t>(random());
    }
    Bytes zeroed = written;
    const std::string text(written.begin(), written.end());
    // Blanks 40 characters of the profile, then turns the salt's ending into "xxlt", so two
    // separate lines are spoiled.
    std::fill_n(zeroed.begin() + static_cast<std::ptrdiff_t>(text.find("qqqq")), 40, 0);
    std::fill_n(zeroed.begin() + static_cast<std::ptrdiff_t>(text.find("salt")), 2, 'x');
    for (const Bytes& damaged : {noise, zeroed}) {
        Damage(damaged);
        const Preferences store(File);
        ExpectOnlyWhatIsNamed(store);
        Damage(written);
    }
    Damage(zeroed);
    const Preferences store(File);
    // The salt was spoiled as well, but the older copy holds the same value, so nothing about it
    // was set back.
    EXPECT_EQ(store.Damage().SetBack, std::vector<std::string>{"PlayerProfile"});
    EXPECT_EQ(store.GetInt("Since"), 2) << "the lines that are whole are kept";
}

TEST_F(DamagedPreferencesTest, WithoutItsChecksumsALineThatDiffersFromAVerifiedOlderOneIsNotBelieved) {
    std::string text(written.begin(), written.end());
    // The tab ends 11 characters in, so this changes the second character of the checksums. The
    // next line turns the salt's leading 4 into a 5.
    text[text.find("#Checksums\t") + 12] = 'z';
    text[text.find(Salt)] = '5';
    Damage(Bytes(text.begin(), text.end()));
    const Preferences store(File);
    ASSERT_TRUE(store.Damage().IsListUnknown);
    ExpectOnlyWhatIsNamed(store);
    // The q line is undamaged, but without checksums it cannot be told from a spoiled one, and the
    // verified older copy says p.
    EXPECT_EQ(store.GetString("PlayerProfile"), std::string(300, 'p'));
    EXPECT_EQ(store.GetInt("Since"), 2) << "a line that the older copy lacks is still believed";
}

TEST_F(DamagedPreferencesTest, EntriesThatBelongTogetherAreSetBackTogether) {
    EXPECT_FALSE(Preferences(File).SetBackTogether({"PlayerProfile", "MuteMusic"})) << "nothing was damaged";
    std::string text(written.begin(), written.end());
    // The value follows the kind letter, the key and a tab, 11 characters in all, so MuteMusic
    // changes from 1 to 7 and no longer matches what was written.
    text[text.find("iMuteMusic\t") + 11] = '7';
    Damage(Bytes(text.begin(), text.end()));
    {
        Preferences store(File);
        ASSERT_EQ(store.Damage().SetBack, std::vector<std::string>{"MuteMusic"});
        EXPECT_EQ(store.GetString("PlayerProfile"), std::string(300, 'q'));
        // MuteMusic has already gone back to 0, so the intact profile follows it to p, and Since
        // is dropped because the older save had none. All three then come from the same save.
        EXPECT_TRUE(store.SetBackTogether({"PlayerProfile", "MuteMusic", "Since"}));
        EXPECT_EQ(store.Damage().SetBack, (std::vector<std::string>{"MuteMusic", "PlayerProfile", "Since"}));
        // Since was removed to match the older copy, so it counts as set back and not as lost.
        EXPECT_FALSE(store.Damage().MayHaveLost("Since"));
    }
    const Preferences store(File);
    EXPECT_EQ(store.GetString("PlayerProfile"), std::string(300, 'p'));
    EXPECT_EQ(store.GetInt("MuteMusic", -1), 0);
    EXPECT_FALSE(store.HasKey("Since")) << "the older copy had none";
    EXPECT_EQ(store.GetString("DeviceIdSalt"), Salt);
}

TEST_F(DamagedPreferencesTest, WithBothCopiesGoneOnlyTheLossIsLeft) {
    const std::string text(written.begin(), written.end());
    // The cut leaves "sDevi" of the salt's line. What stands before it is still enough to tell a
    // lost key from one that was never stored.
    Damage(Bytes(written.begin(), written.begin() + static_cast<std::ptrdiff_t>(text.find("sDeviceIdSalt") + 5)));
    fs::remove(File.string() + ".previous");
    const Preferences store(File);
    EXPECT_FALSE(store.HasKey("DeviceIdSalt"));
    EXPECT_TRUE(store.Damage().MayHaveLost("DeviceIdSalt"));
    EXPECT_FALSE(store.Damage().MayHaveLost("NeverStored"));
}

/// Between setting the damaged file aside and saving what it still held, a full disk or a kill must not cost what
/// only the damaged file could give.
TEST_F(DamagedPreferencesTest, AnUnsavedRecoveryLeavesTheDamagedFileToReadAgain) {
    const std::string text(written.begin(), written.end());
    // The lines before Since stay whole, and with noise in the older copy they are the one source
    // of the salt and the q profile.
    Damage(Bytes(written.begin(), written.begin() + static_cast<std::ptrdiff_t>(text.find("iSince"))));
    const fs::path older = File.string() + ".previous";
    ASSERT_FALSE(WriteFileAtomically(older, "noise"));
    {
        // No file may grow beyond 8 bytes, so the recovery cannot be saved. The store is declared
        // after the limit and so destroyed before it, which keeps its whole life under the limit.
        const test::FileSizeLimit full(8);
        const Preferences store(File);
        ASSERT_TRUE(store.IsFailingToSave());
    }
    // With the limit lifted, a new store has to recover the same values from what the first one
    // left on disk.
    const Preferences store(File);
    EXPECT_EQ(store.GetString("DeviceIdSalt"), Salt);
    EXPECT_EQ(store.GetString("PlayerProfile"), std::string(300, 'q'));
    EXPECT_EQ(ReadFile(older), Bytes({'n', 'o', 'i', 's', 'e'})) << "the damaged file never became the older copy";
    EXPECT_TRUE(Preferences(File).Damage().Lost.empty()) << "the store saved what it found";
}

TEST_F(DamagedPreferencesTest, DeletingEverythingAfterAnUnsavedRecoveryForgetsEveryCopy) {
    Damage(Bytes(written.begin(), written.end() - 1));
    // Optional, so that the store can be built under the limit and still be used after it has
    // ended.
    std::optional<Preferences> store;
    {
        const test::FileSizeLimit full(8);
        store.emplace(File);
        ASSERT_TRUE(store->IsFailingToSave());
    }
    store->DeleteAll();
    ASSERT_TRUE(store->Save());
    // One entry means that the new file is there and neither an older nor a damaged copy is.
    EXPECT_EQ(std::distance(fs::directory_iterator(File.parent_path()), {}), 1);
}

TEST_F(PreferencesTest, ReadsTheFileOfAnOlderBuild) {
    const std::string older = "preferences 1\nsDeviceIdSalt\tsalt\niMuteMusic\t1\nend\n";
    ASSERT_FALSE(WriteFileAtomically(File, older));
    EXPECT_EQ(Preferences(File).GetString("DeviceIdSalt"), "salt");
    ASSERT_FALSE(WriteFileAtomically(File, older.substr(0, 36)));
    const Preferences cut(File);
    EXPECT_EQ(cut.GetString("DeviceIdSalt"), "salt");
    EXPECT_TRUE(cut.Damage().MayHaveLost("MuteMusic"));
}

TEST_F(PreferencesTest, DeletingEverythingForgetsEveryCopy) {
    Preferences(File).SetString("DeviceIdSalt", "salt");
    fs::resize_file(File, fs::file_size(File) - 1);
    Preferences store(File);
    // A change and a further save bring about the older copy, so that both kinds of leftover exist
    // before everything is deleted.
    store.SetInt("MuteMusic", 1);
    store.Save();
    ASSERT_TRUE(fs::exists(File.string() + ".previous"));
    ASSERT_TRUE(fs::exists(File.string() + ".damaged"));
    store.DeleteAll();
    store.Save();
    EXPECT_EQ(std::distance(fs::directory_iterator(File.parent_path()), {}), 1);
    // Without the main file, any copy left behind could bring the salt back.
    fs::remove(File);
    EXPECT_FALSE(Preferences(File).HasKey("DeviceIdSalt"));
}

TEST_F(PreferencesTest, AFullDiskKeepsTheOldFileAndIsReportedOncePerKind) {
    Preferences store(File);
    store.SetString("profile", "old");
    store.Save();
    int reports = 0;
    const Connection counting = store.SaveFailed.Subscribe([&](std::error_code) { ++reports; });

    bool saved = true;
    {
        const test::FileSizeLimit full(1000);
        // 5000 characters cannot fit under the limit of 1000, so this save fails, and so do the 80
        // after it, since the long profile is still in the store.
        store.SetString("profile", std::string(5000, 'x'));
        saved = store.Save();
        for (int again = 0; again < 80; ++again) {
            store.SetInt("again", again);
            store.Save();
        }
    }

    EXPECT_FALSE(saved);
    // 81 failed saves of the same kind make one report and one error line.
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Errors.Lines().size(), 1u);
    EXPECT_EQ(Preferences(File).GetString("profile"), "old");
    // A failed save must not leave a half-written file in the folder.
    for (const fs::path& left : fs::directory_iterator(File.parent_path())) {
        EXPECT_TRUE(left == File || left == File.string() + ".previous") << left;
    }
    // The store kept its values in memory through the failures, so the first save with room again
    // writes the last one, 79.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Preferences(File).GetInt("again"), 79);
}

} // namespace
} // namespace vellora::engine
