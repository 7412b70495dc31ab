#include "support/Studio.h"

#include <gtest/gtest.h>

namespace vellora::engine {
namespace {

TEST(Application, StandsStillWhileMinimisedAndLetsGoOfTheKeys) {
    test::Studio studio({64, 64}, false);
    auto& input = studio.World.Use<Input>();
    auto& platform = studio.World.Use<Platform>();
    std::vector<bool> pauses;
    const Connection connection = studio.App.PauseChanged.Subscribe([&](bool paused) { pauses.push_back(paused); });
    input.Post(KeyEvent{Key::Left});
    studio.App.Step();

    platform.PauseChanged.Raise(false);
    platform.PauseChanged.Raise(true);
    studio.App.Step();
    EXPECT_EQ(studio.World.GetTime().FrameCount, 1);

    platform.PauseChanged.Raise(false);
    studio.App.Step();
    EXPECT_EQ(pauses, (std::vector{true, false}));
    EXPECT_FALSE(input.IsHeld(Key::Left));
}

TEST(Application, RunsUntilTheWindowIsClosed) {
    test::Studio studio({64, 64}, false);
    const Connection closer = studio.World.Drawing.Subscribe([&] {
        if (studio.World.GetTime().FrameCount == 3) {
            studio.World.Use<Platform>().CloseRequested.Raise();
        }
    });
    studio.App.Run();
    EXPECT_EQ(studio.World.GetTime().FrameCount, 3);
}

TEST(Application, ShowsAPictureOnlyOnceTheNextFrameHasBeenUpdatedAndPrepared) {
    test::Studio studio;
    auto& platform = dynamic_cast<VirtualPlatform&>(studio.World.Use<Platform>());
    std::vector<int> shownWhileUpdating, shownWhilePreparing, shownWhileDrawing;
    const Connection updating =
        studio.World.FrameStarting.Subscribe([&] { shownWhileUpdating.push_back(platform.Presents); });
    const Connection preparing =
        studio.Renderer.Preparing.Subscribe([&](Graphics&) { shownWhilePreparing.push_back(platform.Presents); });
    const Connection drawing =
        studio.Renderer.Overlay.Subscribe([&](Graphics&) { shownWhileDrawing.push_back(platform.Presents); });
    studio.App.Step();
    studio.App.Step();
    EXPECT_EQ(shownWhileUpdating, (std::vector{0, 0}));
    EXPECT_EQ(shownWhilePreparing, (std::vector{0, 0}));
    EXPECT_EQ(shownWhileDrawing, (std::vector{0, 1}));

    // Nothing follows while paused, so the last picture is shown at once, and only once: a window that showed it again
    // would show the buffer behind it, the picture before.
    platform.PauseChanged.Raise(true);
    studio.App.Step();
    studio.App.Step();
    EXPECT_EQ(platform.Presents, 2);
}

TEST(Application, RunShowsEachPictureBeforeItWaitsForTheNextFrame) {
    test::Studio studio;
    auto& platform = dynamic_cast<VirtualPlatform&>(studio.World.Use<Platform>());
    // A late frame's picture waits for the next one, and on a busy machine the first frame has taken more than a
    // fifth of a second: in a new build's first run of all tests at once, in a new Debian root.
    studio.App.SetTargetFrameRate(1);
    std::vector<int> shownWhileUpdating;
    const Connection updating =
        studio.World.FrameStarting.Subscribe([&] { shownWhileUpdating.push_back(platform.Presents); });
    const Connection closer = studio.World.Drawing.Subscribe([&] {
        if (studio.World.GetTime().FrameCount == 3) {
            platform.CloseRequested.Raise();
        }
    });
    studio.App.Run();
    EXPECT_EQ(shownWhileUpdating, (std::vector{0, 1, 2}));
    EXPECT_EQ(platform.Presents, 3);
}

TEST(Platform, OpensOnlyAddressesWithAScheme) {
    VirtualPlatform platform;
    for (const char* text : {"", "--help", "/etc/passwd", ":x", "word"}) {
        EXPECT_FALSE(platform.OpenUrl(text)) << text;
    }
    EXPECT_TRUE(platform.OpenUrl("mailto:help@example.org"));
    EXPECT_EQ(platform.OpenedUrls.size(), 1U);
}

} // namespace
} // namespace vellora::engine
