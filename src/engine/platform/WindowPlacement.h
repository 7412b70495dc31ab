#pragma once

#include <filesystem>
#include <optional>
#include <span>

namespace vellora::engine {

/// A rectangle of the desktop, in screen points from its top left corner.
struct ScreenRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const ScreenRect&) const = default;
};

/// Where the window stood and how it was shown, kept from one run to the next.
struct WindowPlacement {
    /// The window as it stands when neither maximised nor full screen.
    ScreenRect Frame{0, 0, 1280, 720};
    bool IsMaximized = false;
    bool IsFullScreen = false;

    bool operator==(const WindowPlacement&) const = default;
};

/// What `SaveWindowPlacement` wrote; none when there is no such file or it is damaged.
std::optional<WindowPlacement> LoadWindowPlacement(const std::filesystem::path& file);
/// Replaces the file in one step; false when that fails.
bool SaveWindowPlacement(const std::filesystem::path& file, const WindowPlacement& placement);

/// True when enough of the window's top edge lies on one of the displays for the player to grab it. A window kept from
/// a monitor that has since gone, or from a larger desktop, is better opened afresh.
bool CanBeGrabbed(const ScreenRect& frame, std::span<const ScreenRect> displays);

/// The frame to open the window in again: the kept one when it fits on one of the displays and can be grabbed there.
/// None for a window kept from a monitor that has gone or from a larger desktop: it opens afresh, at its first size.
std::optional<ScreenRect> FrameToReopen(const ScreenRect& kept, std::span<const ScreenRect> displays);

} // namespace vellora::engine
