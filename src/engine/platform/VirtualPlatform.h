#pragma once

#include "engine/platform/Platform.h"

#include <vector>

namespace vellora::engine {

class GlWindow;

/// A platform without a player, for tests and tools: it touches nothing outside the process. Input is posted
/// straight to `Input`, and the base's events are raised by hand.
class VirtualPlatform final : public Platform {
public:
    /// With `drawing`, pictures are drawn off screen, which needs no display; throws `PlatformError` without GL.
    explicit VirtualPlatform(PixelSize size = {1280, 720}, bool drawing = false);
    ~VirtualPlatform() override;

    Surface GetSurface() const override { return window ? Surface::Offscreen : Surface::None; }
    PixelSize ScreenSize() const override { return Size; }
    int RefreshRate() const override { return Hertz; }
    std::string LocaleName() const override { return Language; }
    bool HasTouchScreen() const override { return IsTouchScreen; }
    void PumpEvents(Input&) override {}
    void Present() override;
    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    void SetKeepAwake(bool keepAwake) override { IsKeptAwake = keepAwake; }
    void MoveToBackground() override { IsInBackground = true; }

    PixelSize Size;
    int Hertz = 60;
    std::string Language = "en_GB";
    bool IsTouchScreen = false;
    bool IsKeptAwake = false;
    bool IsInBackground = false;
    /// How many pictures have been shown.
    int Presents = 0;
    Event<const std::string&> UrlOpened;
    std::vector<std::string> OpenedUrls;

private:
    bool Launch(const std::string& url) override;

    std::unique_ptr<GlWindow> window;
    std::string clipboard;
};

} // namespace vellora::engine
