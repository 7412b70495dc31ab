/*
 * Stores a window's frame and state as six numbers in a small text file, and judges whether a
 * stored frame suits the displays at hand. Saving and loading must keep the same order of numbers.
 * Loading checks only that the figures are plausible; `FrameToReopen` compares them with the
 * displays.
 */
#include "engine/platform/WindowPlacement.h"

#include "base/Files.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace vellora::engine {
namespace {

/// The strip along the top of the window by which it is dragged, in screen points.
constexpr int GrabHeight = 32;
constexpr int GrabWidth = 96;
/// Larger than any display; a bigger figure is damage.
constexpr int MaximumSide = 1 << 15;

// A position may be negative, as on a display left of the main one. The limits also keep sums such
// as `X + Width` far from overflowing.
bool IsPlausible(const ScreenRect& frame) {
    const auto within = [](int value, int low) { return value >= low && value <= MaximumSide; };
    return within(frame.Width, 1) && within(frame.Height, 1) && within(frame.X, -MaximumSide) &&
           within(frame.Y, -MaximumSide);
}

} // namespace

std::optional<WindowPlacement> LoadWindowPlacement(const std::filesystem::path& file) {
    const auto bytes = ReadFile(file, 256);
    if (!bytes) {
        return std::nullopt;
    }
    std::istringstream text(std::string(bytes->begin(), bytes->end()));
    WindowPlacement placement;
    ScreenRect& frame = placement.Frame;
    int maximized = 0;
    int fullScreen = 0;
    std::string rest;
    text >> frame.X >> frame.Y >> frame.Width >> frame.Height >> maximized >> fullScreen;
    // A seventh word refuses the file, and so does a flag other than 0 or 1, since `~1` leaves any
    // higher bit standing.
    if (!text || (text >> rest) || !IsPlausible(frame) || (maximized | fullScreen) & ~1) {
        return std::nullopt;
    }
    placement.IsMaximized = maximized != 0;
    placement.IsFullScreen = fullScreen != 0;
    return placement;
}

bool SaveWindowPlacement(const std::filesystem::path& file, const WindowPlacement& placement) {
    const ScreenRect& frame = placement.Frame;
    const std::string text = fmt::format("{} {} {} {} {:d} {:d}\n", frame.X, frame.Y, frame.Width, frame.Height,
                                         placement.IsMaximized, placement.IsFullScreen);
    return !WriteFileAtomically(file, text);
}

bool CanBeGrabbed(const ScreenRect& frame, std::span<const ScreenRect> displays) {
    // The strip must show enough on a single display; parts on two are not added up. On a display
    // from 0 to 1920, a wide window at 1850 shows 70 points of the 96 needed and fails.
    return std::ranges::any_of(displays, [&frame](const ScreenRect& display) {
        const int left = std::max(frame.X, display.X);
        const int right = std::min(frame.X + frame.Width, display.X + display.Width);
        const int top = std::max(frame.Y, display.Y);
        const int bottom = std::min(frame.Y + GrabHeight, display.Y + display.Height);
        return right - left >= GrabWidth && bottom - top >= GrabHeight / 2;
    });
}

std::optional<ScreenRect> FrameToReopen(const ScreenRect& kept, std::span<const ScreenRect> displays) {
    // The display that is large enough need not be the one on which the frame can be grabbed.
    // Without displays the result is empty.
    const bool fits = std::ranges::any_of(displays, [&kept](const ScreenRect& display) {
        return kept.Width <= display.Width && kept.Height <= display.Height;
    });
    return fits && CanBeGrabbed(kept, displays) ? std::optional(kept) : std::nullopt;
}

} // namespace vellora::engine
