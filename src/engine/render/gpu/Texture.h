#pragma once

#include "engine/render/Image.h"
#include "engine/render/gpu/GpuResource.h"

#include <cstddef>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace vellora::engine {

/// `RgbaFloat` is for data that a shader reads with `texelFetch`; `Depth` only for render targets. `Bgra8` holds the
/// channels in the order of a window on a software renderer, which copies such a picture to the window far faster than
/// any other, and is for single-sampled render targets whose picture ends up there.
enum class TextureFormat { Rgba8, R8, RgbaFloat, Depth, Bgra8 };
/// `Mipmapped` filters within the nearest level; `Trilinear` also between levels, at twice the cost.
enum class TextureFilter { Nearest, Linear, Mipmapped, Trilinear };
enum class TextureWrap { Clamp, Repeat };

struct Sampling {
    TextureFilter Filter = TextureFilter::Linear;
    TextureWrap Wrap = TextureWrap::Clamp;
};

/// Row 0 lies at v = 0.
class Texture : public GpuResource {
public:
    /// All zero until it is written or drawn into.
    Texture(PixelSize size, TextureFormat format, Sampling sampling = {});
    explicit Texture(const Image& image, Sampling sampling = {});
    /// Takes over the picture's pixels instead of copying them.
    explicit Texture(Image&& image, Sampling sampling = {});

    static std::shared_ptr<Texture> Solid(Color color);

    /// For a large picture that never changes: its texels leave main memory once the GPU has them, so only one
    /// `Graphics` can ever draw it.
    static std::shared_ptr<const Texture> GpuOnly(const Image& image, Sampling sampling = {});
    static std::shared_ptr<const Texture> GpuOnly(Image&& image, Sampling sampling = {});
    /// For a large texture that is written a part at a time: what is written before the GPU first has it stays in
    /// main memory until then, and each later part only until the GPU has that, so only one `Graphics` can ever draw
    /// it, and `Texels` shows nothing once it has been drawn.
    static std::shared_ptr<Texture> Streamed(PixelSize size, TextureFormat format);
    /// True once after another `Graphics` than the one that had it has drawn a streamed texture, which then holds only
    /// what was written since: whoever writes it must write it all again.
    bool TakeLoss() { return std::exchange(isLost, false); }

    /// An array for a shader, which reads entry i with `Fetch(texture, i)` of Data.glsl.
    static std::shared_ptr<Texture> FromData(std::span<const Vector4> entries);
    static constexpr int DataRowLength = 256;

    /// Replaces `area`, which must lie inside, with tightly packed texels of this texture's format.
    void Write(PixelRect area, std::span<const std::byte> source);
    /// Replaces the first entries of a texture made by `FromData`.
    void WriteData(std::span<const Vector4> entries);

    PixelSize Size() const { return size; }
    TextureFormat Format() const { return format; }
    Sampling GetSampling() const { return sampling; }
    /// Empty until something is written; what the GPU draws into a texture does not show here.
    std::span<const std::byte> Texels() const;

private:
    friend class GlResources;

    std::size_t TexelBytes() const;
    std::size_t TexelCount() const {
        return static_cast<std::size_t>(size.Width) * static_cast<std::size_t>(size.Height);
    }
    void Allocate();
    std::span<std::byte> AllTexels();

    PixelSize size;
    TextureFormat format;
    Sampling sampling;
    /// Whole pixels, whatever the format, so that a picture's pixels can be taken over as they are. A texel of
    /// another size than a pixel's is packed tightly into them, and the last pixel may be partly unused.
    mutable std::vector<Pixel> texels;
    bool isGpuOnly = false;
    /// Of a GPU-only texture whose texels have left main memory, the parts written since the GPU last had it.
    struct Part {
        PixelRect Area;
        std::vector<std::byte> Texels;
    };
    mutable std::vector<Part> parts;
    mutable bool isOnGpu = false;
    mutable bool isLost = false;
};

/// What a render target keeps of each pixel.
struct TargetFormat {
    TextureFormat Color = TextureFormat::Rgba8;
    bool HasDepth = true;
};

/// A picture to draw into, with a depth buffer unless it is made without. With several samples a pixel its textures are
/// resolved when drawing moves on to another target.
class RenderTarget : public GpuResource {
public:
    explicit RenderTarget(PixelSize size, int samples = 1, Sampling sampling = {}, TargetFormat format = {});

    PixelSize Size() const { return color->Size(); }
    int Samples() const { return samples; }
    std::shared_ptr<const Texture> ColorTexture() const { return color; }
    /// Null for a target without depth.
    std::shared_ptr<const Texture> DepthTexture() const { return depth; }

private:
    std::shared_ptr<Texture> color;
    std::shared_ptr<Texture> depth;
    int samples;
};

} // namespace vellora::engine
