/*
 * Captures one frame through a separate camera and stores it as a PNG. `Take` starts the coroutine
 * `Capture`, which hides the listed canvases, lets listeners prepare, brings its camera to the
 * front, waits for the end of the frame and saves the screen. Afterwards it restores everything
 * before it reports. The resulting path is kept per world, where the sharing code finds it.
 */
#include "ui/results/share/TakeScreenshot.h"

#include "base/Files.h"
#include "engine/Application.h"
#include "engine/tasks/Waits.h"
#include "framework/logging/Log.h"
#include "framework/util/Global.h"

namespace vellora {
namespace {

constexpr int CapturePriorityFactor = 1000;

struct LastScreenshot {
    std::filesystem::path Path;
};

} // namespace

// Gives a reference, through which `Capture` also writes the path.
std::filesystem::path& TakeScreenshot::LastScreenshotPath(engine::World& world) {
    return world.Shared<LastScreenshot>().Path;
}

void TakeScreenshot::Take() {
    // `CanTake` comes first: a refused call must not set the flag, as only `Capture` clears it.
    if (CanTake() && !std::exchange(isCapturing, true)) {
        WhileAlive(Capture());
    }
}

bool TakeScreenshot::CanTake() const {
    return screenshotCamera && !Infrastructure::Global::IsBatchMode(GetWorld());
}

engine::Task<> TakeScreenshot::Capture() {
    SetCanvasesEnabled(false);
    onPreparingScreenshot.Raise();
    const int priority = screenshotCamera->Priority;
    // A priority of 5 becomes 5000 and outranks ordinary cameras, but 0 would stay 0.
    screenshotCamera->Priority = priority * CapturePriorityFactor;
    screenshotCamera->Object().SetActive(true);
    // The card and the camera were only just switched on; the screen shows them once this frame is
    // drawn.
    co_await engine::EndOfFrame();

    LastScreenshotPath(GetWorld()) = SaveScreen();

    screenshotCamera->Priority = priority;
    screenshotCamera->Object().SetActive(false);
    SetCanvasesEnabled(true);
    // Cleared before the event, so that a listener may start another capture.
    isCapturing = false;
    onScreenshotTaken.Raise();
}

void TakeScreenshot::SetCanvasesEnabled(bool areEnabled) const {
    for (const auto& canvas : canvasToDisable) {
        if (canvas) {
            canvas->SetEnabled(areEnabled);
        }
    }
}

std::filesystem::path TakeScreenshot::SaveScreen() const {
    std::optional<engine::Image> picture = Use<engine::Application>().Screenshot();
    if (!picture) {
        Korvel::Log::Error("The screen could not be read back for the screenshot");
        return {};
    }
    for (engine::Pixel& pixel : picture->Pixels()) {
        // Makes the file opaque, whatever alpha the drawing left on the screen.
        pixel.A = 255;
    }
    // Exact to the second, as in `RaceResult-2024-01-31_18-05-09.png`; two captures within one
    // second get the same name.
    const std::string time = engine::FormatDateTime(Use<engine::Clock>().LocalNow(), "yyyy-MM-dd_HH-mm-ss");
    std::filesystem::path path = Use<engine::Folders>().Cache / ("RaceResult-" + time + ".png");
    if (const std::error_code error = WriteFileAtomically(path, picture->EncodePng())) {
        Korvel::Log::Error("Failed to write the screenshot {}: {}", path.string(), error.message());
        return {};
    }
    return path;
}

} // namespace vellora
