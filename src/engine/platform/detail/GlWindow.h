#pragma once

#include "engine/platform/Platform.h"

#include <SDL.h>

namespace vellora::engine {

/// SDL's video system with one hidden window whose OpenGL ES 3 context is current. Only one may exist at a time.
class GlWindow {
public:
    /// Throws `PlatformError`.
    GlWindow(const std::string& title, PixelSize size, Surface surface);

    SDL_Window* Get() const { return window.get(); }

private:
    /// Off screen it stays up for the next window: a GL driver is slow to load, and leaks each time it is unloaded.
    struct VideoSystem {
        explicit VideoSystem(Surface surface);
        ~VideoSystem();

        bool isOffscreen;
    };

    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(SDL_GLContext)> context{nullptr, SDL_GL_DeleteContext};
};

} // namespace vellora::engine
