/*
 * Creates and refreshes GL objects on demand, when a resource is bound. Each `Bind` asks `NamesOf`
 * for the resource's names in this context, generates what is still zero and uploads the contents
 * if the `changed` flag is set, clearing it. The names travel with the resource, and when it dies
 * or moves to another context they go to the garbage list of the context that made them.
 * `CollectGarbage` deletes them later, and like the binding methods it needs that context to be
 * current.
 */
#include "engine/render/gpu/detail/GlResources.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <utility>

namespace vellora::engine {
namespace {

constexpr GLuint AttributeLimit = 16;

struct GlFormat {
    GLint Internal;
    GLenum Channels;
    GLenum Type;
};

GlFormat ToGl(TextureFormat format) {
    switch (format) {
        case TextureFormat::R8: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
        case TextureFormat::RgbaFloat: return {GL_RGBA32F, GL_RGBA, GL_FLOAT};
        case TextureFormat::Depth: return {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT};
        // The BGRA extension for GL ES takes the same unsized name as internal format and as
        // channel order, unlike the sized formats above.
        case TextureFormat::Bgra8: return {GL_BGRA_EXT, GL_BGRA_EXT, GL_UNSIGNED_BYTE};
        default: return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
    }
}

void ApplySampling(Sampling sampling) {
    // Indexed by `TextureFilter`, so the order must follow that enum. Magnifying never uses
    // smaller levels, which is why all filters but `Nearest` share `GL_LINEAR` there.
    constexpr GLint Minification[] = {GL_NEAREST, GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR};
    const GLint wrap = sampling.Wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, Minification[static_cast<int>(sampling.Filter)]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    sampling.Filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Upload(const Texture& texture) {
    const GlFormat format = ToGl(texture.Format());
    // Rows are tightly packed. With GL's default alignment of 4, an R8 picture 3 texels wide would
    // be read as 4 bytes a row and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format.Internal, texture.Size().Width, texture.Size().Height, 0, format.Channels,
                 format.Type, texture.Texels().empty() ? nullptr : texture.Texels().data());
    ApplySampling(texture.GetSampling());
    if (texture.GetSampling().Filter >= TextureFilter::Mipmapped) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

// Records the layout in the bound vertex array. The vertices must be bound to `GL_ARRAY_BUFFER` at
// this point, because each attribute pointer remembers that buffer.
void ApplyLayout(const VertexLayout& layout) {
    // The vertex array remembers what an earlier layout enabled, so everything is turned off
    // before the new attributes are turned on.
    for (GLuint location = 0; location < AttributeLimit; ++location) {
        glDisableVertexAttribArray(location);
    }
    for (const VertexAttribute& attribute : layout.Attributes) {
        const auto location = static_cast<GLuint>(attribute.Location);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.Components,
                              attribute.Type == AttributeType::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              attribute.Type == AttributeType::NormalizedByte, static_cast<GLsizei>(layout.Stride),
                              reinterpret_cast<const void*>(attribute.Offset));
    }
}

void UploadBuffer(GLenum kind, GLuint name, std::span<const std::byte> bytes, GLenum usage) {
    glBindBuffer(kind, name);
    glBufferData(kind, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

void AttachMultisampled(GLenum attachment, GLuint renderbuffer, GLenum format, const RenderTarget& target) {
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    // Asking for more samples than the GPU supports is a GL error, so a target made with 8 gets 4
    // where 4 is the maximum.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(target.Samples(), maxSamples), format,
                                     target.Size().Width, target.Size().Height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

} // namespace

// Defined here, where `GlObjects` is a complete type, so that the objects a resource owns can be
// destroyed.
GpuResource::GpuResource() = default;
GpuResource::~GpuResource() = default;

GlObjects::~GlObjects() {
    // If the context is gone its objects went with it and there is nothing to hand over. Otherwise
    // the names are queued under the lock, since a resource may die on any thread.
    if (const auto garbage = Owner.lock()) {
        const std::lock_guard lock(garbage->Mutex);
        garbage->Names.push_back(Names);
    }
}

GLuint GlResources::Bind(const Texture& texture) {
    GlNames& names = NamesOf(texture);
    const bool isNew = !names.Texture;
    if (isNew) {
        glGenTextures(1, &names.Texture);
    }
    glBindTexture(GL_TEXTURE_2D, names.Texture);
    if (std::exchange(texture.changed, false)) {
        // A new name for a texture that has already given up its texels means that another context
        // held the contents, which are lost to this one.
        texture.isLost = texture.isLost || (isNew && texture.isOnGpu);
        // Storage must exist before parts can be written into it, so a new name gets a full upload
        // even when no texels remain. Ordinary textures never set `isOnGpu` and are uploaded whole
        // on each change.
        if (isNew || !texture.isOnGpu) {
            Upload(texture);
        }
        UploadParts(texture);
        if (texture.isGpuOnly) {
            // Assigning a fresh vector gives the memory back, which `clear` would not do.
            texture.texels = std::vector<Pixel>();
            texture.isOnGpu = true;
        }
    }
    return names.Texture;
}

void GlResources::UploadParts(const Texture& texture) {
    if (texture.parts.empty()) {
        return;
    }
    const GlFormat format = ToGl(texture.Format());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Parts go up in list order, so where two overlap the later one wins.
    for (const Texture::Part& part : texture.parts) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, part.Area.X, part.Area.Y, part.Area.Width, part.Area.Height, format.Channels,
                        format.Type, part.Texels.data());
    }
    // The parts only reach level 0, so the smaller levels are rebuilt from it.
    if (texture.GetSampling().Filter >= TextureFilter::Mipmapped) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    texture.parts = std::vector<Texture::Part>();
}

void GlResources::Bind(const VertexBuffer& buffer) {
    GlNames& names = NamesOf(buffer);
    const bool isNew = !names.VertexArray;
    if (isNew) {
        glGenVertexArrays(1, &names.VertexArray);
        glGenBuffers(2, names.Buffers);
    }
    // The vertex array must be bound before the uploads, because it records the index buffer bound
    // while it is current.
    glBindVertexArray(names.VertexArray);
    if (std::exchange(buffer.changed, false)) {
        // A buffer that changes after its first upload is likely to change again, and the usage
        // hint tells the driver so.
        const GLenum usage = isNew ? GL_STATIC_DRAW : GL_STREAM_DRAW;
        UploadBuffer(GL_ARRAY_BUFFER, names.Buffers[0], buffer.Vertices(), usage);
        UploadBuffer(GL_ELEMENT_ARRAY_BUFFER, names.Buffers[1], std::as_bytes(buffer.Indices()), usage);
        ApplyLayout(buffer.Layout());
    }
}

void GlResources::Bind(const RenderTarget& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffers(target).Framebuffers[target.Samples() > 1 ? 1 : 0]);
}

void GlResources::Resolve(const RenderTarget& target) {
    const GlNames& names = Framebuffers(target);
    if (target.Samples() > 1) {
        const auto [width, height] = target.Size();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, names.Framebuffers[1]);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, names.Framebuffers[0]);
        // A multisampled blit needs equal rectangles on both sides, and depth can only be copied
        // with `GL_NEAREST`.
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height,
                          GL_COLOR_BUFFER_BIT | (target.DepthTexture() ? GL_DEPTH_BUFFER_BIT : 0), GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, names.Framebuffers[0]);
}

void GlResources::CollectGarbage() {
    const std::lock_guard lock(garbage->Mutex);
    for (const GlNames& names : garbage->Names) {
        // GL ignores the name zero, so unused entries need no check.
        glDeleteTextures(1, &names.Texture);
        glDeleteVertexArrays(1, &names.VertexArray);
        glDeleteBuffers(2, names.Buffers);
        glDeleteFramebuffers(2, names.Framebuffers);
        glDeleteRenderbuffers(2, names.Renderbuffers);
    }
    garbage->Names.clear();
}

GlNames& GlResources::NamesOf(const GpuResource& resource) {
    const auto& objects = resource.objects;
    // Two owners are the same when neither sorts before the other. This compares control blocks,
    // so it also works for an expired owner. Replacing the objects queues the old names with their
    // own context, and `changed` forces a full upload into this one.
    if (!objects || objects->Owner.owner_before(garbage) || garbage.owner_before(objects->Owner)) {
        resource.objects = std::make_unique<GlObjects>(garbage);
        resource.changed = true;
    }
    return objects->Names;
}

GlNames& GlResources::Framebuffers(const RenderTarget& target) {
    GlNames& names = NamesOf(target);
    // The framebuffers are built only once per context, after `NamesOf` has made new, zeroed
    // names. Building them also binds the textures to the active unit.
    if (!std::exchange(target.changed, false)) {
        return names;
    }
    glGenFramebuffers(2, names.Framebuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, names.Framebuffers[0]);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Bind(*target.ColorTexture()), 0);
    if (target.DepthTexture()) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, Bind(*target.DepthTexture()), 0);
    }
    if (target.Samples() > 1) {
        glGenRenderbuffers(2, names.Renderbuffers);
        glBindFramebuffer(GL_FRAMEBUFFER, names.Framebuffers[1]);
        AttachMultisampled(GL_COLOR_ATTACHMENT0, names.Renderbuffers[0], GL_RGBA8, target);
        if (target.DepthTexture()) {
            // Resolving depth requires the same format on both sides, and this is the one `ToGl`
            // gives for `Depth`.
            AttachMultisampled(GL_DEPTH_ATTACHMENT, names.Renderbuffers[1], GL_DEPTH_COMPONENT24, target);
        }
    }
    return names;
}

} // namespace vellora::engine
