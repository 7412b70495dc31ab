/*
 * Stands in for a real platform by counting presented pictures and recording launched URLs, with a
 * GL window only when drawing is wanted.
 */
#include "engine/platform/VirtualPlatform.h"

#include "engine/platform/detail/GlWindow.h"

#include <GLES3/gl3.h>

namespace vellora::engine {

VirtualPlatform::VirtualPlatform(PixelSize size, bool drawing)
    : Size(size), window(drawing ? std::make_unique<GlWindow>("", PixelSize{16, 16}, Surface::Offscreen) : nullptr) {}

// Defined here because `unique_ptr` needs the complete `GlWindow` to delete it.
VirtualPlatform::~VirtualPlatform() = default;

void VirtualPlatform::Present() {
    ++Presents;
    if (window) {
        glFlush();
    }
}

bool VirtualPlatform::Launch(const std::string& url) {
    OpenedUrls.push_back(url);
    UrlOpened.Raise(url);
    return true;
}

} // namespace vellora::engine
