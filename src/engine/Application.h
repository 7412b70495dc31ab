#pragma once

#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/scene/World.h"

namespace vellora::engine {

class AudioSystem;
class Graphics;
class Renderer;
class WidgetRenderer;
class WidgetSystem;

/// Everything that an application takes from outside. A test hands in a `VirtualPlatform`, a `ManualClock` and
/// folders of its own.
struct ApplicationSetup {
    std::unique_ptr<Platform> Host;
    Folders Locations;
    std::unique_ptr<Clock> WallClock = std::make_unique<SystemClock>();
    std::uint64_t RandomSeed = 0;
    /// Null for silence.
    std::unique_ptr<AudioDevice> Speakers;
};

/// Owns the world and the engine's facilities, and runs the frames. Components reach it, its `Platform`, `Folders`,
/// `Clock`, `Random`, `Preferences`, `Assets`, `Input`, `Localization`, `WidgetSystem`, `AudioSystem` and `Renderer`
/// through `Use`.
class Application {
public:
    explicit Application(ApplicationSetup setup);
    /// Raises `Quitting`, then destroys every object before the facilities end.
    ~Application();

    World& GetWorld() { return world; }

    /// Runs frames in real time until `Quit`.
    void Run();
    /// Runs one frame that counts as `realSeconds` long. While paused it only listens to the platform.
    ///
    /// The frame's picture is shown when the next frame has been updated and prepared, just before its cameras draw
    /// (or at once while paused, and in `Run` whenever the next frame is not yet due): a software renderer's threads go
    /// on drawing it meanwhile, where they would otherwise wait for the update.
    void Step(double realSeconds = Time::FixedDelta);

    /// Ends `Run` after this frame.
    void Quit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }
    bool IsPaused() const { return paused; }

    /// The most frames a second that `Run` makes; 0 or less for as many as the display shows.
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int rate) { targetFrameRate = rate; }

    /// Off, frames skip drawing the screen: a test that only wants a few screenshots runs far faster.
    void SetDrawsEveryFrame(bool draws) { drawsEveryFrame = draws; }
    /// Draws the world as it is now and reads the picture back; none without a GPU. A picture that waits to be shown is
    /// shown first, and this one is never shown.
    std::optional<Image> Screenshot();
    /// Draws the world as it is now into the window and shows it at once, before `Run`: what takes long to put
    /// together can stand behind a picture that is already there.
    void ShowFirstPicture();
    /// False where there is no surface to draw on, for the whole run: then no picture can be taken.
    bool CanDraw() const { return graphics != nullptr; }

    /// Seconds since the program began, as near as it can tell: for the log, never for the game.
    static double SecondsSinceLaunch();

    /// The window was minimised (true) or is back.
    Event<bool> PauseChanged;
    Event<bool> FocusChanged;
    Event<> Quitting;

private:
    void ProvideFacilities();
    void ListenToPlatform();
    void RememberLanguage();
    void RunWidgets();
    void LayOutWidgets();
    void SetPaused(bool value);
    void Draw();
    /// Shows the picture drawn last if it has not been shown yet.
    void ShowPicture();
    double FrameInterval() const;

    ApplicationSetup setup;
    Random random;
    Preferences preferences;
    Input input;
    Localization localization;
    std::unique_ptr<WidgetSystem> widgets;
    std::unique_ptr<AudioSystem> audio;
    World world;
    Assets assets{world.GetScheduler()};
    Renderer& renderer;
    std::unique_ptr<Graphics> graphics;
    std::unique_ptr<WidgetRenderer> widgetRenderer;
    Connections connections;

    int targetFrameRate = 0;
    bool drawsEveryFrame = true;
    bool paused = false;
    bool quitRequested = false;
    bool hasShownPicture = false;
    bool isPictureWaiting = false;
};

} // namespace vellora::engine
