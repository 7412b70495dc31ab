#pragma once

#include "base/Event.h"
#include "engine/platform/WindowPlacement.h"
#include "engine/render/Image.h"

#include <stdexcept>
#include <string>

namespace vellora::engine {

class Input;

/// There is no display, or no OpenGL ES 3. The text is meant for the player.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Surface { None, Offscreen, Window };

/// The screen and the system around it. Unless its surface is `None`, a GL context is current while it lives.
class Platform {
public:
    virtual ~Platform() = default;

    virtual Surface GetSurface() const = 0;
    virtual PixelSize ScreenSize() const = 0;
    /// In whole hertz; 0 when the display does not say.
    virtual int RefreshRate() const = 0;
    virtual bool HasTouchScreen() const = 0;
    /// The language and region of the user, such as "de_AT.UTF-8"; empty when the system names none.
    virtual std::string LocaleName() const = 0;

    /// Posts what the player did to `input` and raises the events below.
    virtual void PumpEvents(Input& input) = 0;
    /// Shows the frame that has been drawn.
    virtual void Present() = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    /// Hands the address to the system's handler, without a shell. False for a text that has no scheme, and when
    /// there is no handler.
    bool OpenUrl(const std::string& url);
    /// Keeps the screen from dimming, or leaves that to the system again.
    virtual void SetKeepAwake(bool keepAwake) = 0;
    /// Minimises the window.
    virtual void MoveToBackground() = 0;
    /// Where the window stands, to be opened there next time; none without a window.
    virtual std::optional<WindowPlacement> Placement() const { return std::nullopt; }

    /// True when the window is minimised or the application goes to the background, false when it is back.
    Event<bool> PauseChanged;
    Event<bool> FocusChanged;
    Event<> CloseRequested;

private:
    virtual bool Launch(const std::string& url) = 0;
};

/// A resizable, high-DPI window, where it stood last time if that is on a display still, or else centred. F11 turns
/// full screen on and off. Throws `PlatformError`.
std::unique_ptr<Platform> OpenWindow(const std::string& title, std::optional<WindowPlacement> lastTime = {});

} // namespace vellora::engine
