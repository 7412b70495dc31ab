#pragma once

#include "engine/render/cameras/VirtualCamera.h"
#include "engine/widgets/Canvas.h"

#include <filesystem>

namespace vellora {

/// Photographs the screen through a camera of its own, into a PNG file in the cache folder.
class TakeScreenshot final : public engine::Component {
public:
    /// The file of the world's last capture; empty before the first, and after one that failed.
    static std::filesystem::path& LastScreenshotPath(engine::World& world);

    /// Does nothing while a capture is running, or when none can be taken.
    void Take();
    /// There is a camera and a screen to photograph. Where nothing is drawn, this stays false for the whole run.
    bool CanTake() const;

    /// Its object is active only for the capture, and its priority must be above 0.
    engine::Ref<engine::VirtualCamera> screenshotCamera;
    std::vector<engine::Ref<engine::Canvas>> canvasToDisable;

    Event<> onPreparingScreenshot;
    /// Also after a failure.
    Event<> onScreenshotTaken;

private:
    engine::Task<> Capture();
    void SetCanvasesEnabled(bool areEnabled) const;
    /// Empty, after an error line, when there is no picture or it cannot be written.
    std::filesystem::path SaveScreen() const;

    bool isCapturing = false;
};

} // namespace vellora
