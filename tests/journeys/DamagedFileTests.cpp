/*
 * Builds one home folder that a player has lived in, then damages a copy of it per case and checks
 * that a new start loses what the damaged file held and nothing else. `Cases` pairs files with
 * damages, `Spoil` does the damage to the bytes, and `State::Of` takes the snapshots that are
 * compared before and after. The home, the server and the first snapshot are shared by the
 * parameterised cases. Three further journeys cover a damaged inventory while offline, a settings
 * folder that cannot be written, and a configuration with mistakes.
 */
#include "base/Files.h"
#include "engine/assets/Assets.h"
#include "framework/config/TomlConfig.h"
#include "framework/settings/SettingsManager.h"
#include "journeys/Journey.h"
#include "progression/inventory/IInventoryManager.h"
#include "progression/inventory/ItemDefinition.h"
#include "progression/profile/PlayerProfileManager.h"
#include "race/ghosts/GhostData.h"
#include "race/online/GhostUploader.h"
#include "services/Services.h"
#include "support/ErrorCapture.h"

#include <gmock/gmock.h>

#include <random>

// Every file that the game reads from the player's folders, cut short or filled with noise, costs that file alone.
namespace vellora::test {
namespace {

using namespace Phases;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

constexpr const char* Course = "Larchmeadow";
/// A user's configuration that a damage can spoil.
constexpr const char* UserConfig = "# Mine\nsupportAddress = \"help@example.org\"\n";
/// An item that came with an earlier catalogue and is kept in the content cache, though the server no longer lists it.
constexpr const char* CachedItemId = "0b6f3c52-8e1d-4f7a-9c2e-5d4a7b1e9f30";
constexpr const char* CachedItem = "[[item]]\n"
                                   "id = \"0b6f3c52-8e1d-4f7a-9c2e-5d4a7b1e9f30\"\n"
                                   "type = \"Gloves\"\n"
                                   "name = \"Item: Gloves Grip\"\n"
                                   "freeForAll = true\n"
                                   "models = [\"gloves/grip\"]\n"
                                   "colors = [\"#2a7f3b\", \"#f4f6fa\", \"#12224d\", \"#1b1d24\"]\n";

/// What the game keeps, each in its own file.
struct Kept {
    // Powers of two, so that losses can be joined with `|` and tested with `&`: Ghosts and
    // Settings together are 10, and 10 & 4 is 0, so the inventory is kept.
    static constexpr unsigned Profile = 1, Ghosts = 2, Inventory = 4, Settings = 8, Download = 16, Config = 32,
                              Content = 64, Account = 128;
};

struct State {
    std::string PlayerId;
    // Stays -1 when there is no valid best time, which no finished race can be mistaken for.
    std::int64_t BestMilliseconds = -1;
    std::size_t GhostCount = 0;
    std::int32_t Shards = 0;
    bool IsMusicMuted = false;
    std::string SupportAddress;
    bool HasDownload = false;
    bool HasCachedItem = false;

    // Most values come from the running game, but the download is looked up on disk, so `home`
    // must be the folder that `game` runs in.
    static State Of(Journey& game, const fs::path& home) {
        const RaceResult& best =
            game.Root().PlayerProfileManager->Profile().GetProfileDataForTrack(Course).PersonalBest;
        return {.PlayerId = game.Root().PlayerProfileManager->Profile().MetaData.Id,
                .BestMilliseconds = best.IsValid() ? best.Time.TotalMilliseconds : -1,
                .GhostCount = game.Root().GhostManager->GetGhostDataInfosFor(Course).size() +
                              game.Root().GhostManager->GetGhostDataPairsFor(Course).size(),
                .Shards = game.Root().InventoryManager->Shards(),
                .IsMusicMuted = game.Root().SettingsManager->MuteMusic.Value(),
                .SupportAddress = game.Root().Config.SupportAddress.Value(),
                .HasDownload =
                    fs::exists(home / "data/downloads/ghosts") && !fs::is_empty(home / "data/downloads/ghosts"),
                .HasCachedItem = game.GetWorld().Use<engine::Assets>().Contains<ItemDefinition>(CachedItemId)};
    }
};

/// Every file is cut to a third and filled with noise. The preferences, which hold the account, are cut at more
/// lengths too, and damaged along with their older copy.
enum class Damage {
    // `NameOf` uses these values as indices, so a new damage needs its name at the same position
    // there.
    CutShort,
    Noise,
    CutToNothing,
    CutToATenth,
    CutToTwoThirds,
    CutOneByteShort,
    BothCopies,
    /// One digit of the device's salt changed, and the list of checksums that would tell.
    WrongSaltWithoutChecksums,
};

struct DamagedFile {
    const char* Name;
    /// Below the home: a file, or a folder and the extension of the files in it.
    const char* Path;
    // Empty takes in the regular files of a folder whatever their extension; for a single file it
    // plays no part.
    const char* Extension;
    /// What may be lost with it.
    unsigned Loses;
};

/// The folders are those of `Folders::Under`. The preferences hold the key to the device's anonymous account too, but
/// their older copy beside them holds it as well: only the loss of both costs the account, and with it what the
/// server keeps for it. Another device, or an account that was made permanent, gets that back.
const DamagedFile Preferences{"Preferences", "settings/preferences", "", Kept::Settings};
const DamagedFile BothPreferences{"Preferences", "settings/preferences", "",
                                  Kept::Account | Kept::Profile | Kept::Settings | Kept::Inventory};
// Copies `Preferences`, which therefore has to be defined above. `BothPreferences` stays out,
// because its path would otherwise get the plain cut and noise twice under the same test name.
const DamagedFile Files[] = {
    Preferences,
    {"Inventory", "data/inventory", "", Kept::Inventory},
    {"Ghosts", "data", ".ghost", Kept::Ghosts},
    {"Downloads", "data/downloads/ghosts", "", Kept::Download},
    {"Analytics", "cache/analytics/events.jsonl", "", 0},
    {"Config", "documents/vlr/config.toml", "", Kept::Config},
    {"ContentCache", "cache/content/items", ".toml", Kept::Content},
};

// Seven files with two damages make 14 cases; the four further cuts of the preferences and the two
// special ones bring them to 20.
std::vector<std::tuple<DamagedFile, Damage>> Cases() {
    std::vector<std::tuple<DamagedFile, Damage>> cases;
    for (const DamagedFile& file : Files) {
        cases.emplace_back(file, Damage::CutShort);
        cases.emplace_back(file, Damage::Noise);
    }
    for (const Damage cut :
         {Damage::CutToNothing, Damage::CutToATenth, Damage::CutToTwoThirds, Damage::CutOneByteShort}) {
        cases.emplace_back(Preferences, cut);
    }
    cases.emplace_back(BothPreferences, Damage::BothCopies);
    cases.emplace_back(Preferences, Damage::WrongSaltWithoutChecksums);
    return cases;
}

std::string NameOf(Damage damage) {
    constexpr const char* Names[] = {"CutShort",       "Noise",           "CutToNothing", "CutToATenth",
                                     "CutToTwoThirds", "CutOneByteShort", "BothCopies",   "WrongSaltWithoutChecksums"};
    return Names[static_cast<int>(damage)];
}

// Works on its own copy of the bytes. A file of 100 bytes is cut to 33, 10, 66 or 99, or grows to
// 164 with noise. The cut by one byte needs a file that is not empty, as the size would wrap below
// zero.
Bytes Spoil(Bytes bytes, Damage damage, std::mt19937& random) {
    const std::size_t size = bytes.size();
    switch (damage) {
        case Damage::CutShort: bytes.resize(size / 3); break;
        case Damage::CutToNothing: bytes.clear(); break;
        case Damage::CutToATenth: bytes.resize(size / 10); break;
        case Damage::CutToTwoThirds: bytes.resize(size * 2 / 3); break;
        case Damage::CutOneByteShort: bytes.resize(size - 1); break;
        case Damage::WrongSaltWithoutChecksums: {
            // A copy, so the searches are not disturbed by the byte changed in between. Both keys
            // must be in the text, as the positions are used without a test.
            const std::string text(AsText(bytes));
            // The key is 13 characters and a tab, so adding 14 lands on the first character of the
            // value; the 12 below does the same for the checksums.
            const std::size_t salt = text.find("sDeviceIdSalt\t") + 14;
            // Writes '1' over a '0' and '0' over anything else, so the character is sure to
            // differ.
            bytes[salt] = bytes[salt] == '0' ? '1' : '0';
            bytes[text.find("s#Checksums\t") + 12] = 'z';
            break;
        }
        case Damage::Noise:
        case Damage::BothCopies:
            for (std::uint8_t& byte : bytes) {
                // Keeps the low eight bits of each random number.
                byte = static_cast<std::uint8_t>(random());
            }
            // The tail of 0xFF makes the file longer than it was, and gives even an empty file
            // something to misread.
            bytes.resize(size + 64, 0xFF);
    }
    return bytes;
}

class DamagedFileTest : public testing::TestWithParam<std::tuple<DamagedFile, Damage>> {
protected:
    /// A home that has raced against a challenger, claimed its rewards, and downloaded a shared ghost.
    static void SetUpTestSuite() {
        server = std::make_unique<TestServer>();
        livedIn = std::make_unique<TemporaryFolder>();
        // Written before the first start, so that the game finds the item in its cache as if an
        // earlier run had left it.
        ASSERT_FALSE(WriteFileAtomically(livedIn->Path() / "cache/content/items/cached.toml", CachedItem));
        {
            // The inner scope ends this game before a case copies the folder, so the copy is taken
            // from a home at rest.
            Journey game(livedIn->Path(), {.Config = UserConfig, .Server = server.get()});
            game.Root().SettingsManager->MuteMusic.SetValue(true);
            game.EnterTrack(Course, Opponent::Offered);
            game.RaceToFinish();
            game.ReadResults();
            game.Tap("Menu");
            game.WaitForPhase(MainMenu::Main);
            GhostUploader::UploadLatestGhost();
            // The upload runs on while frames pass; the ghost's id is needed for the link below.
            game.WaitUntil([&] { return game.Root().GhostManager->GetLatestGhost() != nullptr; }, "the ghost");
            const std::string id = game.Root().GhostManager->GetLatestGhost()->GhostId;
            game.Wait(2);
            // Opening the player's own shared ghost by its link is what fills the downloads folder
            // that the snapshot looks into.
            game.GetWorld().Use<engine::Device>().ActivateLink("https://vellora.example/g/" + id);
            game.WaitForPhase(Popup::GhostDownloadFinished, 30);
            game.ReachMainMenu();
            // Has to be taken while the game still runs, since `Of` asks its managers.
            before = State::Of(game, livedIn->Path());
        }
        // These guard the comparisons to come: had the snapshot no download, losing it later would
        // pass as unchanged.
        ASSERT_TRUE(before.IsMusicMuted);
        ASSERT_EQ(before.SupportAddress, "help@example.org");
        ASSERT_TRUE(before.HasDownload);
        ASSERT_TRUE(before.HasCachedItem);
    }

    // The statics would otherwise live until the program ends, and the temporary folder with them.
    static void TearDownTestSuite() {
        livedIn.reset();
        server.reset();
    }

    static inline std::unique_ptr<TestServer> server;
    static inline std::unique_ptr<TemporaryFolder> livedIn;
    // What a case expects to find again, unless its file's `Loses` says otherwise.
    static inline State before;
};

// Damages a fresh copy of the home, starts the game on it, closes the notices that come up, and
// compares the snapshot with the one taken before the damage.
TEST_P(DamagedFileTest, CostsOnlyThatFile) {
    const auto& [file, damage] = GetParam();
    const TemporaryFolder home;
    // The lived-in home itself stays whole, so the cases do not depend on their order as far as
    // the files go; the server is shared.
    fs::copy(livedIn->Path(), home.Path(), fs::copy_options::recursive);
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string config = UserConfig;
    const fs::path damaged = home.Path() / file.Path;
    // The configuration is handed to Journey as text, so it is spoilt in memory and nothing is
    // written at `damaged`.
    if (std::string_view(file.Name) == "Config") {
        const Bytes spoilt = Spoil(Bytes(config.begin(), config.end()), damage, random);
        config.assign(spoilt.begin(), spoilt.end());
    } else {
        ASSERT_TRUE(fs::exists(damaged)) << damaged;
        std::vector<fs::path> victims{damaged};
        if (fs::is_directory(damaged)) {
            victims.assign(fs::directory_iterator(damaged), {});
            // Leaves out folders and, where an extension is given, files without it. For "data"
            // and ".ghost" this spares the inventory, which lies in the same folder.
            std::erase_if(victims, [&](const fs::path& each) {
                return !fs::is_regular_file(each) || (*file.Extension && each.extension() != file.Extension);
            });
        }
        // With one copy left whole the account would survive, and this case is about losing it.
        if (damage == Damage::BothCopies) {
            victims.push_back(damaged.string() + ".previous");
        }
        // A filter that matches nothing would leave the home undamaged, and the case would pass
        // without testing anything.
        ASSERT_THAT(victims, testing::Not(testing::IsEmpty()));
        for (const fs::path& victim : victims) {
            ASSERT_FALSE(WriteFileAtomically(victim, Spoil(ReadFile(victim).value(), damage, random)));
        }
    }

    const ErrorCapture errors;
    Journey game(home.Path(), {.Config = config, .Drawing = Driver::IsCollectingScreens(), .Server = server.get()});
    bool isLossTold = false;
    bool isInterruptionTold = false;
    // Listens from before the startup is waited for, as a notice could come and go between two
    // looks at the current phase. The connection is held in a variable for as long as the events
    // matter.
    const Connection listening =
        game.Root().GetGamePhasesFor(Popup::Meta)->OnPhaseStarted.Subscribe([&](GamePhase started) {
            isLossTold |= started == Popup::SavedDataDamaged;
            isInterruptionTold |= started == Popup::InterruptedRace;
        });
    game.WaitForStartup();
    game.WaitForPhase(MainMenu::Main);
    bool isAccountLossTold = false;
    // Up to three notices may follow one another. Each round gives the next one a second to
    // appear, notes whether it speaks of the account, and closes it with Escape; an idle round
    // presses nothing.
    for (int popUp = 0; popUp < 3; ++popUp) {
        game.Wait(1);
        const bool isNoticeShown = game.Root().IsCurrentPhase(Popup::SavedDataDamaged);
        isAccountLossTold |= isNoticeShown && game.IsShown("LostAccount");
        if (isNoticeShown && damage == Damage::BothCopies) {
            game.Capture("notice-saved-data-damaged");
        }
        if (!game.Root().IsCurrentPhase(Popup::Idle)) {
            game.PressKey(engine::Key::Escape);
        }
    }
    EXPECT_FALSE(isInterruptionTold) << "every race before was finished";
    // Taken before the way to the main menu, so it shows what the startup itself restored.
    const State after = State::Of(game, home.Path());
    // For the inventory file, `Loses` is 4: asking for Profile gives 4 & 1 = 0, so the profile
    // must be unchanged, while asking for Inventory gives 4 and skips that check.
    const auto keeps = [&](unsigned what) { return (file.Loses & what) == 0; };
    if (keeps(Kept::Account)) {
        EXPECT_EQ(after.PlayerId, before.PlayerId);
        EXPECT_FALSE(isAccountLossTold);
    } else {
        EXPECT_TRUE(isAccountLossTold) << "the player is told why the game starts afresh";
    }
    if (std::string_view(file.Name) == "Preferences") {
        // Without the file's list of keys, any setting may be lost; a file that lacks only its last line lost nothing.
        const bool isListLost =
            damage == Damage::Noise || damage == Damage::CutToNothing || damage == Damage::BothCopies;
        // The remaining cuts and the changed salt are left open: whether a notice appears there is
        // not checked.
        if (isListLost || damage == Damage::CutOneByteShort) {
            EXPECT_EQ(isLossTold, isListLost);
        }
    } else {
        EXPECT_FALSE(isLossTold);
    }
    game.ReachMainMenu();
    // From here on a loss is allowed but not demanded: a value that the case may lose is simply
    // not compared.
    if (keeps(Kept::Profile)) {
        EXPECT_EQ(after.BestMilliseconds, before.BestMilliseconds);
    }
    if (keeps(Kept::Ghosts)) {
        EXPECT_EQ(after.GhostCount, before.GhostCount);
    }
    if (keeps(Kept::Inventory)) {
        EXPECT_EQ(after.Shards, before.Shards);
    }
    if (keeps(Kept::Settings)) {
        EXPECT_EQ(after.IsMusicMuted, before.IsMusicMuted);
    }
    if (keeps(Kept::Config)) {
        EXPECT_EQ(after.SupportAddress, before.SupportAddress);
    }
    if (keeps(Kept::Download)) {
        EXPECT_EQ(after.HasDownload, before.HasDownload);
    }
    if (keeps(Kept::Content)) {
        EXPECT_EQ(after.HasCachedItem, before.HasCachedItem);
    }
    // The game may say once what it lost, and what it set aside.
    EXPECT_LE(errors.Lines().size(), 2u) << testing::PrintToString(errors.Lines());
    // The last proof that the game still works after the damage: a race can be entered.
    game.EnterTrack(Course, Opponent::Offered);
}

/// A race booked offline, and a start offline after it: the race's shards are queued in the inventory's cache. That
/// cache damaged then costs them nowhere, and offline the game says that it cannot tell the balance.
TEST(DamagedInventoryJourney, KeepsTheShardsOfARaceBookedOfflineAndInventsNoBalance) {
    // Four stages on one home: online to learn the balance, offline to earn shards, offline with a
    // damaged cache, and online again to see the shards arrive.
    const TemporaryFolder home;
    TestServer server;
    const fs::path cache = home.Path() / "data/inventory";
    std::string player;
    std::int32_t before = 0;
    {
        Journey game(home.Path(), {.Server = &server});
        game.ReachMainMenu();
        player = game.Root().PlayerProfileManager->Profile().MetaData.Id;
        before = game.Root().InventoryManager->Shards();
    }
    // The later games still get this server's address, but find it stopped, and so start offline.
    server.Stop();
    std::int32_t after = 0;
    {
        Journey game(home.Path(), {.Server = &server});
        game.EnterTrack(Course, Opponent::Offered);
        game.RaceToFinish();
        game.ReadResults();
        game.Tap("Menu");
        game.WaitForPhase(MainMenu::Main);
        after = game.Root().InventoryManager->Shards();
        // Without a gain, the comparisons further down could not tell kept shards from lost ones.
        ASSERT_GT(after, before);
    }
    {
        // A plain offline restart first, to show that the earned shards are on disk before the
        // cache is damaged.
        Journey game(home.Path(), {.Server = &server});
        game.ReachMainMenu();
        ASSERT_EQ(game.Root().InventoryManager->Shards(), after);
    }
    // Writes the damage anew on each call, so one start cannot lean on what the one before left in
    // the cache. The capture begins before the game, because the error is logged during its
    // startup.
    const auto startOfflineWith = [&](const Bytes& damaged) {
        ASSERT_FALSE(WriteFileAtomically(cache, damaged));
        const ErrorCapture errors;
        Journey game(home.Path(), {.Drawing = Driver::IsCollectingScreens(), .Server = &server});
        game.WaitForStartup();
        game.WaitForPhase(Popup::SavedDataDamaged);
        EXPECT_TRUE(game.IsShown("LostInventory"));
        // The notice must name the inventory alone, as the player's progress is in other files.
        EXPECT_FALSE(game.IsShown("LostProgress"));
        game.Capture("notice-inventory-damaged");
        game.PressKey(engine::Key::Escape);
        game.ReachMainMenu();
        // An unknown balance is told apart from a balance of zero, and the menu shows a dash for
        // it.
        EXPECT_FALSE(game.Root().InventoryManager->IsBalanceKnown());
        EXPECT_EQ(game.TextOf("Shards/Amount"), "\u2013") << "no balance is made up";
        EXPECT_THAT(errors.Lines(), ElementsAre(testing::HasSubstr("inventory's cache")));
    };
    // Read while no game runs. The file must hold at least 100 bytes for the cut below.
    const Bytes written = ReadFile(cache).value();
    startOfflineWith(Bytes(written.begin(), written.begin() + 100));
    // Well-formed JSON with an impossible balance, so that the check of the value is tested and
    // not just the parser.
    const std::string negative = R"({"shards": -5})";
    startOfflineWith(Bytes(negative.begin(), negative.end()));
    // Damaged once more, so that the online start has to recover whatever the offline starts
    // wrote.
    ASSERT_FALSE(WriteFileAtomically(cache, Bytes(written.begin(), written.begin() + 100)));
    server.Start();
    Journey game(home.Path(), {.Server = &server});
    game.ReachMainMenu();
    // Waits for the server's own figure, which reaches `after` only if the claims of the offline
    // race were kept outside the damaged cache.
    game.WaitUntil([&] { return server.Store().Economy.Shards(player) == after; }, "the race's claims");
    EXPECT_EQ(game.Root().InventoryManager->Shards(), after);
    EXPECT_EQ(game.TextOf("Shards/Amount"), std::to_string(after));
}

// Makes saving the settings impossible, changes a setting six times, and expects one notice and
// one log line for each of the two kinds of failure.
TEST(FailingSaveJourney, IsToldOnceAndLoggedOncePerKind) {
    const TemporaryFolder home;
    Journey game(home.Path(), {.Drawing = Driver::IsCollectingScreens()});
    game.ReachMainMenu();
    int told = 0;
    const Connection listening =
        game.Root().GetGamePhasesFor(Popup::Meta)->OnPhaseStarted.Subscribe([&](GamePhase started) {
            told += started == Popup::CannotSave;
        });
    // A file where the folder of the settings was: for every save from now on, as a full disk would be.
    fs::rename(home.Path() / "settings", home.Path() / "settings-elsewhere");
    // With a plain file by that name, no file can be created below it.
    ASSERT_FALSE(WriteFileAtomically(home.Path() / "settings", "in the way"));

    const ErrorCapture errors;
    for (int change = 0; change < 6; ++change) {
        // Switches between true and false, so that successive rounds have something new to save.
        game.Root().SettingsManager->MuteMusic.SetValue(change % 2 == 0);
        game.Wait(1);
        if (game.Root().IsCurrentPhase(Popup::CannotSave)) {
            game.Capture("notice-cannot-save");
        }
        // Closes the notice if it is up; were it left open, a second one could go unnoticed.
        game.ReachMainMenu();
    }
    EXPECT_EQ(told, 1);
    std::vector<std::string> lines = errors.Lines();
    // Lines marked "[Host]" are not about saving and are dropped before the exact list is
    // compared.
    std::erase_if(lines, [](const std::string& line) { return line.find("[Host]") != std::string::npos; });
    EXPECT_THAT(lines, ElementsAre(testing::HasSubstr("older copy of the preferences could not be kept"),
                                   testing::HasSubstr("preferences could not be saved")));
}

/// A configuration file written by hand: each value that the game cannot take as it stands is named with its place.
TEST(MistakenConfigJourney, NamesEachMistakeAndPlaysUnderTheNearestRules) {
    const TemporaryFolder home;
    const ErrorCapture errors;
    // The two literals join into one text of five lines, one mistake in each, which is why the
    // expected messages count from 1 to 5.
    Journey game(home.Path(), {.Config = "respawnSpeedFactor = 99999\nplayerWidth = \"wide\"\nplayerWidht = 500\n"
                                         "flagCenterOffset = 99999999999999\n[[x]]\n"});
    game.ReachMainMenu();
    const GameConfig& config = game.Root().Config;
    // The game goes on with usable values: 99999 becomes 10, the text for the width leaves 400,
    // and the far too large offset becomes 1. The misspelt key changes nothing.
    EXPECT_EQ(config.RespawnSpeedFactor.Value(), 10);
    EXPECT_EQ(config.PlayerWidthInMillimeters.Value(), 400);
    EXPECT_EQ(config.FlagCenterOffset.Value(), 1);
    const std::string file = "vlr/config.toml:";
    EXPECT_THAT(errors.Lines(), ElementsAre(HasSubstr(file + "1: respawnSpeedFactor = 99999 is out of its range"),
                                            HasSubstr(file + "2: playerWidth takes a number"),
                                            HasSubstr(file + "3: playerWidht is no key"),
                                            HasSubstr(file + "4: flagCenterOffset = 99999999999999 is out of"),
                                            HasSubstr(file + "5: x is a list of tables")));
    game.EnterTrack(Course, Opponent::Offered);
}

// Gives names such as "GhostsNoise". GoogleTest needs them unique; the two entries called
// "Preferences" stay apart because their damages differ.
INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedFileTest, testing::ValuesIn(Cases()), [](const auto& info) {
    return std::string(std::get<0>(info.param).Name) + NameOf(std::get<1>(info.param));
});

} // namespace
} // namespace vellora::test
