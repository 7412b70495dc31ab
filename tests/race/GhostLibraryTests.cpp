/*
 * Checks GhostData on real files: ghosts are saved into a temporary folder, some are cut short or
 * altered on disk, and the scan, the list of infos and the choice of an opponent must cope with
 * what is there. A scan can take in a file whose last bytes are missing; that shows only when the
 * ghost is picked as opponent. The library works on the fixture's config, clock and folder, so a
 * test steers it by changing them between calls.
 */
#include "base/Files.h"
#include "base/WriteFailures.h"
#include "framework/GlobalData.h"
#include "framework/config/GameConfig.h"
#include "race/SimulationManager.h"
#include "race/ghosts/GhostData.h"
#include "support/ErrorCapture.h"
#include "support/FileSizeLimit.h"
#include "support/TestFolders.h"

#include <gmock/gmock.h>

namespace vellora {
namespace {

using namespace testing;

// Members are built in the order they are declared. Race is made from Config, and Library from
// Folder, Config, Clock and Failures, so Library has to stay last.
struct GhostLibraryTest : Test {
    GhostLibraryTest() { Config.ShouldLoadGhostFromFile.SetBoolValue(true); }

    GhostDataPair Run(std::string id, RaceResult result) const {
        RaceGameData race;
        race.Round.Result = result;
        // Steering runs from 0 to 63 and then from 0 to 35, which fits int8_t and gives the file
        // inputs that a cut at its end can damage.
        for (int step = 0; step < 100; ++step) {
            race.Round.KeyEvents.Push(step, {.SteeringAnalog = SNorm8::FromRaw(static_cast<int8_t>(step % 64))});
        }
        return GhostData::CreateGhostdata(std::move(id), race, Race);
    }

    std::filesystem::path Save(const GhostDataPair& ghost) {
        const auto path = Folder.Path() / (ghost.GhostId + ".ghost");
        EXPECT_TRUE(Library.SaveToFile(ghost, path));
        return path;
    }

    void Scan() {
        Library.BeginScan(Race.Config, {Race.TrackVersion});
        Library.FinishScan();
    }

    std::string Opponent() {
        const auto ghost = Library.GetTrainingGhostForRacing("Hill", Weather::SUN);
        return ghost ? ghost->GhostId : "none";
    }

    test::TemporaryFolder Folder;
    test::ErrorCapture Errors;
    GameConfig Config;
    engine::ManualClock Clock{engine::FromCivil({2024, 3, 5, 14, 7, 9})};
    Parameters Race{.Config = SimulationManager::CreateSimulationConfig(Config),
                    .TrackName = "Hill",
                    .Weather = Weather::SUN,
                    .TrackVersion = {"a", "b", "c", "d"}};
    WriteFailures Failures;
    GhostData Library{Folder.Path(), Config, Clock, Failures};
};

TEST_F(GhostLibraryTest, TheDefaultRulesAreThoseThatTheChallengersWereRacedUnder) {
    EXPECT_EQ(Race.Config, SimulationConfig::Standard());
}

TEST_F(GhostLibraryTest, ListsOnlySoundGhostsOfTheseRulesAndTracks) {
    GhostDataPair valid = Run("valid", {{1}}), otherRules = Run("rules", {{1}}), otherTrack = Run("track", {{1}});
    valid.RaceData.PlayerInfo.Nick = std::string(10'000, 'n');
    otherRules.Config.CrashOnHitFlags = true;
    otherTrack.TrackVersion.FlagsVersion = "older";
    for (const auto* ghost : {&valid, &otherRules, &otherTrack}) {
        Save(*ghost);
    }
    std::filesystem::resize_file(Save(Run("damaged", {{1}})), 40);
    // WriteFileAtomically gives something that is true on failure, hence ASSERT_FALSE. Without the
    // .ghost ending the file is passed over and adds no line to the errors below.
    ASSERT_FALSE(WriteFileAtomically(Folder.Path() / "inventory", "no ghost"));

    Scan();
    EXPECT_THAT(Library.GetGhostDataInfosFor("Hill"), ElementsAre(Field(&GhostDataInfo::Id, "valid")));
    EXPECT_THAT(Errors.Lines(), ElementsAre(ContainsRegex("Failed to open ghostfile .*damaged.ghost")));

    Library.Clear();
    Config.ShouldLoadGhostFromFile.SetBoolValue(false);
    Scan();
    EXPECT_EQ(Opponent(), "none");
}

TEST_F(GhostLibraryTest, ADamagedGhostIsSetAsideOnceAndANewerOneIsLeftAlone) {
    namespace fs = std::filesystem;
    const fs::path cut = Save(Run("cut", {{1}})), noise = Folder.Path() / "noise.ghost";
    fs::resize_file(cut, 40);
    ASSERT_FALSE(WriteFileAtomically(noise, std::string(300, '\x93')));
    Bytes newer = ReadFile(Save(Run("newer", {{1}}))).value();
    // This one changed byte makes a file that is neither offered as opponent nor reported nor
    // renamed.
    newer[8] = 2;
    ASSERT_FALSE(WriteFileAtomically(Folder.Path() / "newer.ghost", newer));
    const fs::path coldCut = Save(Run("cold", {{1}}));
    // Only the tail is gone, so the scan reports nothing for this file. Opponent() needs the
    // inputs, finds the damage and has the file renamed.
    fs::resize_file(coldCut, fs::file_size(coldCut) - 8);

    Scan();
    EXPECT_THAT(Errors.Lines(), UnorderedElementsAre(ContainsRegex("cut.ghost.*kept as cut.ghost.damaged"),
                                                     ContainsRegex("noise.ghost.*kept as noise.ghost.damaged")));
    EXPECT_EQ(Opponent(), "none") << "the inputs are cut off";
    EXPECT_TRUE(fs::exists(coldCut.string() + ".damaged"));
    EXPECT_TRUE(fs::exists(Folder.Path() / "newer.ghost"));
    Errors.Clear();
    Library.Clear();
    // The damaged files now end in .damaged, so a second scan no longer meets them and has nothing
    // to report.
    Scan();
    EXPECT_THAT(Errors.Lines(), IsEmpty());
}

TEST_F(GhostLibraryTest, TheOpponentIsTheBestRunAndAFileWinsATie) {
    Save(Run("missed", {{60'000}, 1}));
    Save(Run("listed", {{90'000}}));
    const auto cutOff = Save(Run("cut", {{80'000}}));
    std::filesystem::resize_file(cutOff, std::filesystem::file_size(cutOff) - 5);
    Scan();
    Library.SaveGhostData(Run("tied", {{90'000}}));

    // At 80,000 the cut file ranks first, so this call tries it, reports it and returns nothing;
    // the next call goes on to what is left. The 60,000 run carries a 1 in its second field and
    // does not get ahead of the slower ones.
    EXPECT_EQ(Opponent(), "none");
    EXPECT_THAT(Errors.Lines(), SizeIs(1));
    EXPECT_EQ(Opponent(), "listed");
    EXPECT_EQ(Opponent(), "tied");
    EXPECT_THAT(Library.GetGhostDataInfosFor("Hill"), SizeIs(1));
    Config.ShouldUseGhosts.SetValue(0.4f);
    EXPECT_EQ(Opponent(), "none");
}

TEST_F(GhostLibraryTest, ASaveNeverReplacesAFile) {
    EXPECT_TRUE(Library.SaveToFile(Run("afternoon", {{1}})));
    // File names use a twelve-hour clock: 14:07:09 is written as 02-07-09, so twelve hours earlier
    // gives the same name. A path that is passed in gets no number added, so the save below must
    // fail.
    Clock.Advance(std::chrono::hours(-12));
    EXPECT_FALSE(Library.SaveToFile(Run("night", {{1}}), Folder.Path() / "ver12_2024-03-05_02-07-09_Hill.ghost"));
    EXPECT_THAT(Errors.Lines(), ElementsAre(HasSubstr("Failed to save ghost to")));

    GlobalData data;
    data.Post(GhostDataPair::GlobalGhostPathKey, (Folder.Path() / "ver12_2024-03-05_02-07-09_Hill.ghost").string());
    EXPECT_THAT(GhostData::TryLoadGlobalGhost(data, Race), Pointee(Field(&GhostDataPair::GhostId, "afternoon")));
    Race.TrackName = "Dale";
    EXPECT_EQ(GhostData::TryLoadGlobalGhost(data, Race), nullptr);
}

/// Twelve hours later, or after the clock went back, the name is the same; the run must not be lost for it.
TEST_F(GhostLibraryTest, ARunWhoseNameIsTakenIsSavedUnderTheNextNumber) {
    for (const char* id : {"afternoon", "night", "after the clock went back"}) {
        EXPECT_TRUE(Library.SaveToFile(Run(id, {{1}})));
        // Both ids that begin with 'a' move the clock. The saves happen at 14:07:09, 02:07:09 and
        // 02:07:09 again, so all three want the same name and the last one gets -3.
        Clock.Advance(std::chrono::hours(id[0] == 'a' ? -12 : 0));
    }
    Scan();
    EXPECT_THAT(Library.GetGhostDataInfosFor("Hill"), SizeIs(3));
    EXPECT_TRUE(std::filesystem::exists(Folder.Path() / "ver12_2024-03-05_02-07-09_Hill-3.ghost"));
    EXPECT_THAT(Errors.Lines(), IsEmpty());
}

TEST_F(GhostLibraryTest, AFullDiskLeavesNoFileAndIsReportedOnce) {
    {
        const test::FileSizeLimit full(16);
        EXPECT_FALSE(Library.SaveToFile(Run("first", {{1}})));
        // A second later the file name differs, so this is a failure of its own, yet it must not
        // add another line to the errors.
        Clock.Advance(std::chrono::seconds(1));
        EXPECT_FALSE(Library.SaveToFile(Run("second", {{1}})));
    }
    EXPECT_TRUE(std::filesystem::is_empty(Folder.Path()));
    EXPECT_TRUE(Failures.IsProgressUnsaved());
    EXPECT_THAT(Errors.Lines(), ElementsAre(HasSubstr("Failed to save ghost to")));
}

} // namespace
} // namespace vellora
