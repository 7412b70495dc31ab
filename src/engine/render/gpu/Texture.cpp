/*
 * Holds a texture's texels in main memory, as a vector of whole `Pixel`s whatever the format, and
 * marks the resource changed after each write. The store is allocated by the first write that
 * needs it. While `isOnGpu` is set, `Write` queues the area as a part instead of touching the
 * store. A render target is a colour texture with an optional depth texture of the same size.
 */
#include "engine/render/gpu/Texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vellora::engine {

Texture::Texture(PixelSize size, TextureFormat format, Sampling sampling)
    : size{std::max(size.Width, 1), std::max(size.Height, 1)}, format(format), sampling(sampling) {}

Texture::Texture(const Image& image, Sampling sampling) : Texture(image.Size(), TextureFormat::Rgba8, sampling) {
    Write({0, 0, image.Width(), image.Height()}, std::as_bytes(image.Pixels()));
}

Texture::Texture(Image&& image, Sampling sampling) : Texture(image.Size(), TextureFormat::Rgba8, sampling) {
    // An empty image differs from the texture's size, which is at least 1 by 1, so its pixels
    // cannot serve as the store.
    if (image.Size() == size) {
        texels = std::move(image).TakePixels();
    } else {
        Allocate();
    }
    MarkChanged();
}

std::shared_ptr<Texture> Texture::Solid(Color color) {
    return std::make_shared<Texture>(Image({1, 1}, ToPixel(color)));
}

std::shared_ptr<const Texture> Texture::GpuOnly(const Image& image, Sampling sampling) {
    const auto texture = std::make_shared<Texture>(image, sampling);
    texture->isGpuOnly = true;
    return texture;
}

std::shared_ptr<const Texture> Texture::GpuOnly(Image&& image, Sampling sampling) {
    const auto texture = std::make_shared<Texture>(std::move(image), sampling);
    texture->isGpuOnly = true;
    return texture;
}

std::shared_ptr<Texture> Texture::Streamed(PixelSize size, TextureFormat format) {
    auto texture = std::make_shared<Texture>(size, format);
    texture->isGpuOnly = true;
    return texture;
}

std::shared_ptr<Texture> Texture::FromData(std::span<const Vector4> entries) {
    const int count = static_cast<int>(entries.size());
    // Full rows of `DataRowLength`, with the count rounded up: one entry more than a row gives two
    // rows. No entries give 0 by 0, which the constructor raises to one texel.
    const PixelSize size{std::min(count, DataRowLength), (count + DataRowLength - 1) / DataRowLength};
    auto texture = std::make_shared<Texture>(size, TextureFormat::RgbaFloat, Sampling{TextureFilter::Nearest});
    texture->WriteData(entries);
    return texture;
}

void Texture::Write(PixelRect area, std::span<const std::byte> source) {
    const std::size_t rowBytes = static_cast<std::size_t>(area.Width) * TexelBytes();
    // The source's rows are packed without gaps; bytes beyond the area's are ignored.
    if (area.X < 0 || area.Y < 0 || area.Width < 0 || area.Height < 0 || area.X + area.Width > size.Width ||
        area.Y + area.Height > size.Height || source.size() < rowBytes * static_cast<std::size_t>(area.Height)) {
        throw std::out_of_range("The written area does not fit the texture or its source");
    }
    if (isOnGpu) {
        const std::size_t bytes = rowBytes * static_cast<std::size_t>(area.Height);
        // The part owns a copy of the bytes, as the caller's span need not outlive this call.
        parts.push_back(
            {area, std::vector<std::byte>(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(bytes))});
        MarkChanged();
        return;
    }
    Allocate();
    const auto width = static_cast<std::size_t>(size.Width);
    const auto left = static_cast<std::size_t>(area.X);
    for (int row = 0; row < area.Height; ++row) {
        const std::size_t firstTexel = static_cast<std::size_t>(area.Y + row) * width + left;
        std::copy_n(source.data() + static_cast<std::size_t>(row) * rowBytes, rowBytes,
                    AllTexels().data() + firstTexel * TexelBytes());
    }
    MarkChanged();
}

// Fills the store from its first texel, row after row; texels after the last entry keep what they
// had.
void Texture::WriteData(std::span<const Vector4> entries) {
    Allocate();
    if (format != TextureFormat::RgbaFloat || entries.size_bytes() > TexelCount() * TexelBytes()) {
        throw std::out_of_range("The entries do not fit the data texture");
    }
    std::copy_n(std::as_bytes(entries).data(), entries.size_bytes(), AllTexels().data());
    MarkChanged();
}

// Leaves out the padding that rounding up to whole `Pixel`s adds, so the span is exactly the
// texture's size; it is empty before allocation.
std::span<const std::byte> Texture::Texels() const {
    return texels.empty() ? std::span<const std::byte>()
                          : std::as_bytes(std::span(texels)).first(TexelCount() * TexelBytes());
}

std::size_t Texture::TexelBytes() const {
    return format == TextureFormat::R8 ? 1 : format == TextureFormat::RgbaFloat ? sizeof(Vector4) : sizeof(Pixel);
}

void Texture::Allocate() {
    // Rounds up: five `R8` texels take two four-byte `Pixel`s. Once allocated, the size stays the
    // same and the texels are kept.
    texels.resize((TexelCount() * TexelBytes() + sizeof(Pixel) - 1) / sizeof(Pixel));
}

std::span<std::byte> Texture::AllTexels() {
    return std::as_writable_bytes(std::span(texels));
}

RenderTarget::RenderTarget(PixelSize size, int samples, Sampling sampling, TargetFormat format)
    : color(std::make_shared<Texture>(size, format.Color, sampling)),
      depth(format.HasDepth ? std::make_shared<Texture>(size, TextureFormat::Depth, Sampling{TextureFilter::Nearest})
                            : nullptr),
      samples(std::max(samples, 1)) {}

} // namespace vellora::engine
