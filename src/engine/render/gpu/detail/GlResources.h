#pragma once

#include "engine/render/gpu/Texture.h"
#include "engine/render/gpu/VertexBuffer.h"

#include <GLES3/gl3.h>

#include <memory>
#include <mutex>
#include <vector>

namespace vellora::engine {

/// The GL objects behind one resource; zero where it needs none.
struct GlNames {
    GLuint Texture = 0;
    GLuint VertexArray = 0;
    GLuint Buffers[2] = {};
    /// The one with the textures, and the multisampled one.
    GLuint Framebuffers[2] = {};
    GLuint Renderbuffers[2] = {};
};

/// Objects whose resources are gone. Those die anywhere, but GL may only be called with the context current.
struct GlGarbage {
    std::mutex Mutex;
    std::vector<GlNames> Names;
};

class GlObjects {
public:
    explicit GlObjects(std::weak_ptr<GlGarbage> owner) : Owner(std::move(owner)) {}
    ~GlObjects();

    GlNames Names;
    /// Expires with the context, which takes its objects along.
    std::weak_ptr<GlGarbage> Owner;
};

/// Keeps the GPU's copies of textures, vertex buffers and render targets up to date, for one context.
class GlResources {
public:
    /// Binds it to the active texture unit.
    GLuint Bind(const Texture& texture);
    void Bind(const VertexBuffer& buffer);
    /// Binds the framebuffer that is drawn into.
    void Bind(const RenderTarget& target);
    /// Brings the target's textures up to date and binds the framebuffer that holds them.
    void Resolve(const RenderTarget& target);

    void CollectGarbage();

private:
    /// Into the bound texture, the parts written since its texels left main memory.
    static void UploadParts(const Texture& texture);
    GlNames& NamesOf(const GpuResource& resource);
    GlNames& Framebuffers(const RenderTarget& target);

    std::shared_ptr<GlGarbage> garbage = std::make_shared<GlGarbage>();
};

} // namespace vellora::engine
