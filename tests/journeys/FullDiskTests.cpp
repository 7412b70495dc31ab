#include "base/Files.h"
#include "journeys/Journey.h"
#include "progression/inventory/IInventoryManager.h"
#include "progression/profile/PlayerProfileManager.h"
#include "race/ghosts/GhostData.h"
#include "support/ErrorCapture.h"
#include "support/SystemCallTracer.h"

#include <gmock/gmock.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fstream>

// A disk that fills up, or that fails to write, costs only the saves that do not fit: each kind is logged once, the
// player is told once, and no save names a file that is not there.
namespace vellora::test {
namespace {

using namespace Phases;
using testing::HasSubstr;
namespace fs = std::filesystem;

constexpr const char* DiskCourse = "Larchmeadow";

/// A disk of its own, as small as a phone's that is nearly full; none without the right to mount one.
class SmallDisk {
public:
    explicit SmallDisk(const fs::path& place) : path(place) {
        fs::create_directories(path);
        isMounted = mount("tmpfs", path.c_str(), "tmpfs", 0, "size=2m") == 0;
    }
    ~SmallDisk() {
        if (isMounted) {
            umount2(path.c_str(), MNT_DETACH);
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsMounted() const { return isMounted; }

    /// Until no new page of a file fits: a line that fits into the last page of the analytics' file still does.
    void Fill() {
        {
            std::ofstream fill(path / "filler", std::ios::binary);
            const std::string block(1 << 12, 'x');
            while (fill.write(block.data(), block.size())) {
            }
        }
    }

    void Empty() { fs::remove(path / "filler"); }

private:
    fs::path path;
    bool isMounted = false;
};

/// The error lines that hold the text.
std::size_t CountOf(const ErrorCapture& errors, std::string_view text) {
    return std::ranges::count_if(errors.Lines(),
                                 [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

/// Counts how often the player is told that progress cannot be saved.
class CannotSaveNotices {
public:
    explicit CannotSaveNotices(Journey& game)
        : listening(game.Root().GetGamePhasesFor(Popup::Meta)->OnPhaseStarted.Subscribe([this](GamePhase started) {
              told += started == Popup::CannotSave;
          })) {}

    int Told() const { return told; }

private:
    int told = 0;
    Connection listening;
};

TEST(FullDiskJourney, ARaceIsToldOnceLoggedOncePerKindAndNamesNoGhostThatIsNotThere) {
    const TemporaryFolder folder;
    SmallDisk disk(folder.Path() / "disk");
    if (!disk.IsMounted()) {
        GTEST_SKIP() << "A small disk needs the right to mount one";
    }
    const fs::path home = folder.Path() / "disk/home";
    TestServer server;
    std::string bestGhost;
    {
        Journey game(home, {.Drawing = Driver::IsCollectingScreens(), .Server = &server});
        game.ReachMainMenu();
        const CannotSaveNotices notices(game);
        disk.Fill();
        const ErrorCapture errors;
        game.EnterTrack(DiskCourse, Opponent::Offered);
        game.RaceToFinish();
        game.ReadResults();
        game.Tap("Menu");
        game.WaitForPhase(MainMenu::Main);
        game.WaitForPhase(Popup::CannotSave);
        game.Capture("notice-cannot-save-full-disk");
        game.PressKey(engine::Key::Escape);
        game.Wait(2);
        game.EnterTrack(DiskCourse, Opponent::Offered);
        game.RaceToFinish();

        EXPECT_EQ(notices.Told(), 1);
        EXPECT_EQ(CountOf(errors, "The inventory cannot be saved"), 1u) << testing::PrintToString(errors.Lines());
        EXPECT_EQ(CountOf(errors, "Failed to save ghost"), 1u);
        EXPECT_LE(CountOf(errors, "Events cannot be written"), 1u);
        bestGhost = game.Root().PlayerProfileManager->Profile().GetProfileDataForTrack(DiskCourse).GhostId;
        EXPECT_EQ(bestGhost, "") << "the best run's ghost was not saved";
    }
    disk.Empty();
    Journey game(home, {.Server = &server});
    game.ReachMainMenu();
    const TrackProfileData& track = game.Root().PlayerProfileManager->Profile().GetProfileDataForTrack(DiskCourse);
    EXPECT_TRUE(track.PersonalBest.IsValid()) << "the best time was saved";
    EXPECT_EQ(track.GhostId, bestGhost);
    for (const fs::directory_entry& file : fs::directory_iterator(home / "data")) {
        EXPECT_FALSE(file.path().extension() == ".ghost" && file.file_size() == 0) << file.path();
    }
}

/// strace, following this process, makes each call of one kind fail with EIO while it lives. Only as root, or where
/// Yama lets a process trace its parent.
SystemCallTracer FailingCalls(const std::string& call) {
    return {getpid(), {"-e", "trace=" + call, "-e", "inject=" + call + ":error=EIO"}};
}

/// A disk that reports an error where the inventory's save makes sure of its file, or puts it in place.
TEST(FailingDiskJourney, AnErrorAtSyncOrRenameIsToldOnceAndLoggedOnce) {
    for (const char* call : {"fsync", "rename"}) {
        const TemporaryFolder home;
        Journey game(home.Path());
        game.ReachMainMenu();
        const CannotSaveNotices notices(game);
        const ErrorCapture errors;
        {
            SystemCallTracer failing = FailingCalls(call);
            if (!failing.AwaitAttached()) {
                GTEST_SKIP() << "Failing the calls with strace needs the right to trace";
            }
            for (int claim = 0; claim < 3; ++claim) {
                game.Root().InventoryManager->ClaimReward(RewardShard{5});
            }
        }
        game.Wait(2);
        EXPECT_EQ(notices.Told(), 1) << call;
        EXPECT_EQ(CountOf(errors, "The inventory cannot be saved"), 1u)
            << call << ": " << testing::PrintToString(errors.Lines());
    }
}

} // namespace
} // namespace vellora::test
