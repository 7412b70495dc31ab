#include "base/Files.h"
#include "engine/platform/WindowPlacement.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

namespace vellora::engine {
namespace {

TEST(WindowPlacementTest, ComesBackAsItWasSavedAndNeverFromADamagedFile) {
    const test::TemporaryFolder home;
    const auto file = home.Path() / "settings" / "window";
    EXPECT_FALSE(LoadWindowPlacement(file));

    const WindowPlacement placement{.Frame = {-1900, 40, 1600, 900}, .IsMaximized = false, .IsFullScreen = true};
    ASSERT_TRUE(SaveWindowPlacement(file, placement));
    EXPECT_EQ(LoadWindowPlacement(file), placement);

    for (const char* damaged : {"", "10 20 1280", "10 20 1280 720 0 1 7", "10 20 0 720 0 0", "10 20 1280 720 2 0",
                                "10 20 99999999 720 0 0", "ten 20 1280 720 0 0"}) {
        ASSERT_FALSE(WriteFileAtomically(file, std::string_view(damaged)));
        EXPECT_FALSE(LoadWindowPlacement(file)) << damaged;
    }
}

TEST(WindowPlacementTest, AWindowOffEveryDisplayIsNotPutBackThere) {
    const ScreenRect displays[] = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    const struct {
        ScreenRect Frame;
        bool CanBeGrabbed;
    } cases[] = {
        {{100, 100, 1280, 720}, true},   {{2000, 50, 800, 600}, true}, // on the second display
        {{1880, 10, 800, 600}, true},                                  // across both
        {{3300, 10, 800, 600}, false},                                 // where a third display stood
        {{100, -700, 1280, 720}, false},                               // the title bar above the desktop
        {{-1250, 10, 1280, 720}, false},                               // all but a sliver to the left
        {{100, 1070, 1280, 720}, false},                               // below the bottom
    };
    for (const auto& [frame, canBeGrabbed] : cases) {
        EXPECT_EQ(CanBeGrabbed(frame, displays), canBeGrabbed) << frame.X << ", " << frame.Y;
    }
    EXPECT_FALSE(CanBeGrabbed({0, 0, 1280, 720}, {}));
}

TEST(WindowPlacementTest, AWindowKeptFromALargerOrAGoneMonitorOpensAfresh) {
    const ScreenRect displays[] = {{0, 0, 1920, 1080}};
    const struct {
        ScreenRect Kept;
        bool IsReopened;
    } cases[] = {
        {{200, 150, 1100, 650}, true},     {{0, 0, 1920, 1080}, true}, // as large as the display
        {{2000, -300, 3840, 2160}, false}, // from a larger monitor beside this one, now gone
        {{0, 0, 2560, 1440}, false},       // its title bar on the display, its lower right far beyond it
        {{0, 0, 1280, 1200}, false},
    };
    for (const auto& [kept, isReopened] : cases) {
        const auto frame = FrameToReopen(kept, displays);
        EXPECT_EQ(frame.has_value(), isReopened) << kept.X << ", " << kept.Y << ", " << kept.Width;
        if (frame) {
            EXPECT_EQ(*frame, kept);
        }
    }
    EXPECT_FALSE(FrameToReopen({0, 0, 1280, 720}, {}));
}

} // namespace
} // namespace vellora::engine
