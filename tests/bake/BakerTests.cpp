/*
 * Feeds course descriptions to the baker and checks the files that come out, then holds the
 * installed content to what it promises. The fixture's tests write TOML courses into a temporary
 * folder, bake it and look below its `resources` folder or read the track list back. The tests
 * after it need no fixture: they replay exported ghosts input by input, resolve the names that the
 * shipped tracks refer to, and let an autopilot ski two shipped tracks. Within the fixture a
 * course has to be described before it is baked, since both steps meet only in the folder.
 */
#include "autopilot/Autopilot.h"
#include "bake/Baker.h"
#include "bake/Export.h"
#include "base/StreamStorage.h"
#include "engine/assets/Assets.h"
#include "engine/localization/Localization.h"
#include "engine/render/Image.h"
#include "engine/scene/World.h"
#include "framework/tracks/RaceTracks.h"
#include "framework/tracks/TrackAssets.h"
#include "framework/tracks/TrackList.h"
#include "framework/tracks/resources/Storage.h"
#include "ghost/GhostStorage.h"
#include "playback/Run.h"
#include "playback/TrackFolder.h"
#include "progression/customization/ItemRecord.h"
#include "replay/Replay.h"
#include "support/TestFolders.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

namespace vellora {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

fs::path Content() {
    return test::InstalledDataFolder() / "content";
}

// GoogleTest builds a new fixture for each test, so each starts with an empty folder. Within a
// test the described courses pile up, and describing a name again replaces its file.
class Baker : public testing::Test {
protected:
    /// A short course whose second section is `bend`, on line 7.
    void Describe(const std::string& name, int id, std::string_view bend = "turn = 30, gates = [0, 5, -3, 3]") {
        Bake::WriteOrThrow(content.Path() / CourseLocation(name), AsBytes(fmt::format(R"(title = "Test"
country = "Nowhere"
id = {}
seed = 1
sections = [
    {{ length = 100, slope = 20, width = 50 }},
    {{ length = 200, slope = 8, {} }},
    {{ length = 400, slope = 8, turn = -50, gates = [0, 3, -3, 3, -3, 3, -3, 0] }},
]
challengers = [{{ name = "A" }}, {{ name = "B" }}, {{ name = "C" }}, {{ name = "D" }}, {{ name = "E" }},
               {{ name = "F", setup = {{ carve = 25, grip = 15, speed = 60 }} }}]
)",
                                                                                      id, bend)));
    }

    // The method may share its name with the namespace, because a name in front of `::` is looked
    // up among namespaces and types only.
    void Bake() const { Bake::BakeContent(content.Path()); }

    std::set<fs::path> BakedFiles() const {
        std::set<fs::path> files;
        // With an error code, a folder that doesn't exist gives an empty range instead of an
        // exception, so this also works before anything was baked.
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(content.Path() / "resources", missing)) {
            if (entry.is_regular_file()) {
                files.insert(entry.path());
            }
        }
        return files;
    }

    test::TemporaryFolder content;
};

TEST_F(Baker, WritesNothingWhenOneCourseIsRefused) {
    Describe("Good", 1);
    Describe("Bad", 2, "turn = 30, gates = [19, -19, 19, -19, 19, -19]");
    EXPECT_THAT([&] { Bake(); }, ThrowsMessage<CourseError>(HasSubstr("Bad.toml:7: A misses a gate here")));
    // The second description has the usual bend again, which leaves the id shared with Good as the
    // only reason to refuse.
    Describe("Bad", 1);
    EXPECT_THAT([&] { Bake(); }, ThrowsMessage<CourseError>(HasSubstr("Good.toml:3: Bad has the same id")));
    // Good had no fault of its own in the first bake, yet nothing of it may be on the disk: one
    // refused course holds back the whole bake.
    EXPECT_THAT(BakedFiles(), testing::IsEmpty());
}

TEST_F(Baker, ReplacesOnlyTheFilesThatAChangeTouches) {
    Describe("Slope", 1);
    Bake();
    const std::set<fs::path> before = BakedFiles();
    // The track is copied out, because the list it is found in is a temporary that ends with this
    // statement.
    const Track first = TrackList::Shipped(content.Path())->FindIdentifierForTrackName("Slope")->TrackSoReference;

    // Only the second gate moves, from 5 to 4. The hash of the flags has to follow, while that of
    // the track stays.
    Describe("Slope", 1, "turn = 30, gates = [0, 4, -3, 3]");
    Bake();
    const Track second = TrackList::Shipped(content.Path())->FindIdentifierForTrackName("Slope")->TrackSoReference;
    EXPECT_NE(second.PhysicFlagsHash, first.PhysicFlagsHash);
    EXPECT_EQ(second.PhysicTrackHash, first.PhysicTrackHash);
    // An equal count means that a changed file takes the place of its predecessor; had the old one
    // stayed beside it, the count would have grown.
    EXPECT_EQ(BakedFiles().size(), before.size());
}

// The same thousand bytes are offered twice, first plain and then as a storage container. Getting
// the stored resource back shows that versions are told apart by their unpacked content, so
// another packing alone makes no new version.
TEST_F(Baker, KeepsAVersionThatIsOnlyPackedDifferently) {
    const Bytes plain(1000, 7);
    Bytes packed;
    StreamStorage::WriteToStream(packed, plain);
    Bake::BakedFiles earlier(content.Path());
    const VersionedResources::Resource stored = earlier.CreateFrom("Physic/Slope/Maps", plain);
    // The second `BakedFiles` knows of the first only through the folder, so this write has to
    // come before it is constructed.
    earlier.Write();
    EXPECT_EQ(Bake::BakedFiles(content.Path()).CreateFrom("Physic/Slope/Maps", packed), stored);
}

TEST(ShippedChallengers, ReplayFromAnExportToTheirResultsAndSpanTheMedals) {
    const test::TemporaryFolder exported;
    Bake::ExportTracks(Content(), exported.Path());
    const TrackList tracks = TrackList::Shipped(Content()).value();
    std::set<std::string> identities;
    for (const Track& track : tracks.AsTracks()) {
        // Loaded once for each track and shared by the six replays on it.
        LoadedTrack ground = LoadTrackFolder(exported.Path() / track.TrackName);
        std::vector<Racetime> times;
        for (int rank = 1; rank <= 6; ++rank) {
            const fs::path file = exported.Path() / track.TrackName / fmt::format("{}.ghost", rank);
            const GhostDataPair ghost = GhostStorage::ReadFromStream(Bake::ReadOrThrow(file)).value();
            const replay::RecordedRun inputs = replay::RecordedRun::Read(file);
            // The namespace is spelled out because in a test body a plain `Run` would find the
            // member of `testing::Test`.
            vellora::Run replay(ground, inputs.Ski);
            for (const replay::RecordedRun::Step& step : inputs.Steps) {
                // Each input goes in at the step number it was recorded for, so the replay depends
                // on the numbers and not just on the order of the inputs.
                replay.StepAt(step.Number, step.Input);
            }
            RaceGameDataSingleRound stored = ghost.RaceData.Round;
            // The key events are left out of the comparison; the rest of the stored round has to
            // equal what the replay yields.
            stored.KeyEvents.Clear();
            EXPECT_TRUE(replay.Record() == stored) << file;
            EXPECT_EQ(ghost.TrackVersion, track.GetTrackVersionBundle());
            // Three strings go into one set for each ghost, so a single value used twice, even as
            // an id here and a nickname there, makes the final count fall short.
            identities.insert({ghost.GhostId, ghost.RaceData.PlayerInfo.Id, ghost.RaceData.PlayerInfo.Nick});
            times.push_back(ghost.Result().Time);
        }
        // Fastest first: ranks 6 and 5 reach gold, 4 silver, 3 and 2 bronze, and 1 comes in no
        // sooner than bronze. Equal neighbours still count as sorted.
        const Racetime ladder[] = {times[5], times[4], track.GoldTime,   times[3], track.SilverTime,
                                   times[2], times[1], track.BronzeTime, times[0]};
        EXPECT_TRUE(std::is_sorted(std::begin(ladder), std::end(ladder))) << track.TrackName;
    }
    EXPECT_EQ(identities.size(), 3 * 6 * tracks.TrackIdentifiers().size());
}

TEST(ShippedTracks, HaveEveryAssetTextAndItemThatTheyName) {
    engine::World world;
    // The assets use the world's scheduler, so the world is declared first and thereby destroyed
    // last.
    engine::Assets assets(world.GetScheduler());
    const TrackList tracks = TrackList::Shipped(Content()).value();
    RegisterTrackAssets(assets, tracks, Content());
    const engine::Localization english(engine::StringTable::LoadFolder(Content() / "strings/UI"));
    std::map<std::string, InventoryItemType> items;
    for (const ItemRecord& item : ItemRecord::ReadAll(Content())) {
        items[item.Id] = item.Type;
    }

    EXPECT_EQ(tracks.TrackIdentifiers().size(), Bake::ReadDescriptions(Content()).size());
    for (const TrackIdentifier& entry : tracks.TrackIdentifiers()) {
        EXPECT_EQ(entry.FullTrackName(english), entry.TrackSoReference.FullTrackName);
        EXPECT_TRUE(assets.LoadNow<Course>(entry.TrackReference).Succeeded());
        EXPECT_TRUE(assets.LoadNow<engine::Image>(entry.TrackSoReference.Flag).Succeeded());
        for (const std::string& address : entry.Challengers) {
            const auto file = assets.LoadNow<std::string>(address);
            // Has to stop the test on failure, since the next line dereferences the file.
            ASSERT_TRUE(file.Succeeded());
            const PlayerInfo player = GhostStorage::ReadInfoFromStream(AsBytes(*file.Get())).value().PlayerInfo;
            // The item table serves twice: it is walked for the types that exist and searched for
            // the item worn of each type. A type with several items is merely checked again. Only
            // the head may be without a matching item.
            for (const auto& [id, type] : items) {
                const auto worn = items.find(player.PlayerLoadout->GetItemId(type));
                ASSERT_TRUE(type == InventoryItemType::Head || (worn != items.end() && worn->second == type))
                    << address;
            }
        }
    }
}

TEST(Autopilot, NamesKeysThatWorkEvenWhenAskedOnlyEveryFewSteps) {
    LoadedTrack track = LoadShippedTrack(Content(), "Larchmeadow");
    const SkiSettings skis(SkiSettings::Preset::ALLROUND);
    const Autopilot pilot(track.Race(), skis, Skill::Keyboard);
    vellora::Run run(track, skis);
    while (!run.Frame().HasFinished() && !run.IsOutOfTime()) {
        const ArrowKeys keys = pilot.KeysFor(run.Frame());
        // The keys are held for six steps without asking again, so the run may go up to five steps
        // beyond the finish before the outer loop notices.
        for (int step = 0; step < 6; ++step) {
            run.Step(keys.ToInput());
        }
    }
    EXPECT_TRUE(run.Record().Result.IsValid());
    EXPECT_EQ(run.Record().Result.MissedFlagCount, 0);
}

TEST(Autopilot, RespawnsAfterACrashAndFinishes) {
    LoadedTrack track = LoadShippedTrack(Content(), "Firwood");
    const SkiSettings skis(SkiSettings::Preset::ALLROUND);
    vellora::Run run(track, skis);
    // Holding the up key alone leads to the crash; the time limit only ends the loop should none
    // happen.
    while (run.Record().Crashes == 0 && !run.IsOutOfTime()) {
        run.Step(ArrowKeys{.Up = true}.ToInput());
    }
    Autopilot pilot(track.Race(), skis, Skill::Clumsy);
    // The pilot takes over the crashed run rather than a new one, so a valid result requires a
    // respawn. The count of one afterwards also rules out a second crash.
    EXPECT_TRUE(run.Finish(pilot).Result.IsValid());
    EXPECT_EQ(run.Record().Crashes, 1);
}

} // namespace
} // namespace vellora
