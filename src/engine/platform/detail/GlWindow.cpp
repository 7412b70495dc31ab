/*
 * Starts SDL's video system, then opens a hidden window and its OpenGL ES context in it. `video`
 * is the first member, so it is built before the window and torn down after it. A system for a
 * shown window ends with that window, while an off-screen one is left running for the next to
 * reuse.
 */
#include "engine/platform/detail/GlWindow.h"

#include <fmt/core.h>

namespace vellora::engine {
namespace {

/// SDL falls back on these when it finds no display, and the game would then run unseen.
bool FellBackOnInvisibleDriver() {
    // Asked only after `SDL_Init` has succeeded, so there is a driver name to read. A driver
    // chosen through the environment is accepted.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

void StartVideo(Surface surface) {
    const bool offscreen = surface == Surface::Offscreen;
    // Clears what an earlier off-screen start has set.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (offscreen) {
        // The override priority wins over the environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // Without these two, one touch could arrive as a mouse event as well, and the other way round.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw PlatformError(fmt::format("No display is available: {}", SDL_GetError()));
    }
    if (!offscreen && FellBackOnInvisibleDriver()) {
        SDL_Quit();
        throw PlatformError("No display is available: neither DISPLAY nor WAYLAND_DISPLAY leads to one.");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    if (offscreen) {
        // Holds the GL library beyond the life of a single window.
        SDL_GL_LoadLibrary(nullptr);
    }
}

} // namespace

GlWindow::VideoSystem::VideoSystem(Surface surface) : isOffscreen(surface == Surface::Offscreen) {
    const bool isRunning = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    // A system left running off screen is no conflict; a current context is.
    if (isRunning && SDL_GL_GetCurrentContext()) {
        throw std::logic_error("Only one application at a time can draw.");
    }
    if (!isRunning || !isOffscreen) {
        SDL_Quit();
        StartVideo(surface);
    }
}

GlWindow::VideoSystem::~VideoSystem() {
    if (!isOffscreen) {
        SDL_Quit();
    }
}

GlWindow::GlWindow(const std::string& title, PixelSize size, Surface surface) : video(surface) {
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The cameras draw into targets of their own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // A window is shown by its owner, once it has been put in its place.
    window.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.Width, size.Height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (window) {
        context.reset(SDL_GL_CreateContext(window.get()));
    }
    // Also catches a window that could not be opened, since the context then stays null.
    if (!context) {
        throw PlatformError(fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));
    }
}

} // namespace vellora::engine
