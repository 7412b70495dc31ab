#include "engine/Application.h"

#include "base/Console.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/draw/WidgetRenderer.h"

#include <malloc.h>

#include <chrono>
#include <thread>
#include <utility>

namespace vellora::engine {
namespace {

using Stopwatch = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr double PausedInterval = 0.05;
constexpr int UnknownRefreshRate = 60;

/// Taken while the program's statics are made, before main.
const Stopwatch::time_point Launched = Stopwatch::now();

/// Left to itself the C library learns to keep ever larger freed blocks, once for each thread, and a loaded scene
/// then weighs as much as all that was needed to build it. It also gives threads heaps of their own, up to eight for
/// each core: the helpers that build a course come and go with every load, what they leave behind holes each of those
/// heaps, and the holes of many heaps add up race after race. The main thread keeps its heap and every other thread
/// shares a second one. The number of heaps is fixed for good once the first threads have allocated, and the window
/// and its driver start threads before there is an application, so this is set before the program starts.
void ReturnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 2);
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 6 << 20);
#endif
}

[[maybe_unused]] const bool HeapsSetUp = (ReturnLargeBlocksWhenFreed(), true);

/// What a listener throws must not end the application.
template <typename... Args>
void RaiseGuarded(Event<Args...>& event, Args... args) {
    try {
        event.Raise(args...);
    } catch (...) {
        Console::ReportCurrentException("an application event");
    }
}

std::unique_ptr<WidgetSystem> MakeWidgetSystem(Input& input, const ApplicationSetup& setup) {
    Platform& host = *setup.Host;
    return std::make_unique<WidgetSystem>(
        input, (setup.Locations.InstalledData / "fonts").string(),
        WidgetSystem::Clipboard{[&host] { return host.Clipboard(); },
                                [&host](const std::string& text) { host.SetClipboard(text); }});
}

} // namespace

Application::Application(ApplicationSetup applicationSetup)
    : setup(std::move(applicationSetup)), random(setup.RandomSeed),
      preferences(setup.Locations.Settings / "preferences"),
      localization(StringTable::LoadFolder((setup.Locations.Content() / "strings/UI").string()),
                   setup.Host->LocaleName()),
      widgets(MakeWidgetSystem(input, setup)), audio(std::make_unique<AudioSystem>(std::move(setup.Speakers))),
      renderer(world.Shared<Renderer>()) {
    if (const Surface surface = setup.Host->GetSurface(); surface != Surface::None) {
        graphics = std::make_unique<Graphics>((setup.Locations.Content() / "shaders").string(), renderer.Globals,
                                              surface == Surface::Offscreen);
        graphics->BeginFrame(setup.Host->ScreenSize());
    }
    renderer.SetGraphics(graphics.get());
    renderer.SetScreenSize(setup.Host->ScreenSize());
    ProvideFacilities();
    ListenToPlatform();
    RememberLanguage();
    RunWidgets();
    connections += world.Drawing.Subscribe(*this, &Application::Draw);
}

Application::~Application() {
    RaiseGuarded(Quitting);
    world.Clear();
    renderer.SetGraphics(nullptr);
}

void Application::Run() {
    auto previous = Stopwatch::now();
    auto due = previous;
    while (!quitRequested) {
        const auto now = Stopwatch::now();
        Step(Duration(now - previous).count());
        previous = now;
        // Deadlines follow each other evenly, but a late frame does not hurry the ones after it.
        const auto interval = std::chrono::duration_cast<Stopwatch::duration>(Duration(FrameInterval()));
        due = std::max(due + interval, Stopwatch::now());
        if (due > Stopwatch::now()) {
            ShowPicture();
        }
        std::this_thread::sleep_until(due);
    }
}

void Application::Step(double realSeconds) {
    setup.Host->PumpEvents(input);
    if (paused) {
        ShowPicture();
        return;
    }
    input.BeginFrame();
    renderer.SetScreenSize(setup.Host->ScreenSize());
    renderer.Lines.Age(static_cast<float>(realSeconds));
    world.Advance(realSeconds);
    audio->Update(static_cast<float>(realSeconds));
}

void Application::ShowFirstPicture() {
    if (!graphics || setup.Host->GetSurface() != Surface::Window) {
        return;
    }
    ShowPicture();
    renderer.SetScreenSize(setup.Host->ScreenSize());
    renderer.DrawFrame(world.GetTime().Now);
    isPictureWaiting = true;
    ShowPicture();
}

void Application::ShowPicture() {
    if (!std::exchange(isPictureWaiting, false)) {
        return;
    }
    setup.Host->Present();
    if (!hasShownPicture && setup.Host->GetSurface() == Surface::Window) {
        hasShownPicture = true;
        Console::Info("The first picture after {:.2f} s.", SecondsSinceLaunch());
    }
}

std::optional<Image> Application::Screenshot() {
    // The back buffer still holds the picture that waits to be shown.
    ShowPicture();
    renderer.DrawFrame(world.GetTime().Now);
    return renderer.ReadScreen();
}

double Application::SecondsSinceLaunch() {
    return Duration(Stopwatch::now() - Launched).count();
}

void Application::ProvideFacilities() {
    world.Provide(*this);
    world.Provide(*setup.Host);
    world.Provide(setup.Locations);
    world.Provide(*setup.WallClock);
    world.Provide(random);
    world.Provide(preferences);
    world.Provide(assets);
    world.Provide(input);
    world.Provide(localization);
    world.Provide(*widgets);
    world.Provide(*audio);
}

void Application::ListenToPlatform() {
    connections += setup.Host->CloseRequested.Subscribe(*this, &Application::Quit);
    connections += setup.Host->PauseChanged.Subscribe(*this, &Application::SetPaused);
    connections += setup.Host->FocusChanged.Subscribe([this](bool focused) {
        if (!focused) {
            input.ReleaseAll();
        }
        RaiseGuarded(FocusChanged, focused);
    });
}

void Application::RememberLanguage() {
    localization.SelectLocale(preferences.GetString(Localization::PreferenceKey));
    connections += localization.SelectedLocaleChanged().Subscribe(
        [this](const Locale& locale) { preferences.SetString(Localization::PreferenceKey, locale.Code); });
}

void Application::RunWidgets() {
    connections += world.FrameStarting.Subscribe(*widgets, &WidgetSystem::DispatchInput);
    if (graphics) {
        // The frame's own preparation is handed over first, so that it too is made while the picture before is drawn.
        connections += renderer.Prepared.Subscribe([this](Graphics&) { ShowPicture(); });
        widgetRenderer = std::make_unique<WidgetRenderer>();
        connections += renderer.Overlay.Subscribe([this](Graphics& gpu) {
            LayOutWidgets();
            widgetRenderer->Draw(*widgets, gpu);
        });
    }
    LayOutWidgets();
}

void Application::LayOutWidgets() {
    widgets->LayOut(Vector2(renderer.ScreenSize().Width, renderer.ScreenSize().Height));
}

void Application::SetPaused(bool value) {
    if (std::exchange(paused, value) == value) {
        return;
    }
    if (AudioDevice* speakers = audio->Device()) {
        speakers->SetSuspended(paused);
    }
    RaiseGuarded(PauseChanged, paused);
    if (paused) {
        // A paused application may be ended without notice.
        input.ReleaseAll();
        preferences.Save();
    }
}

void Application::Draw() {
    if (drawsEveryFrame && graphics) {
        renderer.DrawFrame(world.GetTime().Now);
        isPictureWaiting = true;
    } else {
        // Pointers need the layout even when nothing is drawn.
        LayOutWidgets();
    }
}

double Application::FrameInterval() const {
    if (paused) {
        return PausedInterval;
    }
    const int refreshRate = setup.Host->RefreshRate();
    return 1.0 / (targetFrameRate > 0 ? targetFrameRate : refreshRate > 0 ? refreshRate : UnknownRefreshRate);
}

} // namespace vellora::engine
