#pragma once

#include "engine/scene/Math.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vellora::engine {

/// A width and a height in pixels.
struct PixelSize {
    int Width = 0;
    int Height = 0;

    float Aspect() const { return Height > 0 ? static_cast<float>(Width) / static_cast<float>(Height) : 1.0f; }
    bool operator==(const PixelSize&) const = default;
};

/// Pixels from the bottom left corner.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// A colour with 8 bits a channel.
struct Pixel {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 255;

    bool operator==(const Pixel&) const = default;
};

/// Clamps and rounds each channel.
Pixel ToPixel(Color color);

/// A picture in memory. Row 0 is the bottom one, as on the screen and in texture coordinates.
class Image {
public:
    Image() = default;
    explicit Image(PixelSize size, Pixel fill = {});

    /// Reads a PNG or JPEG file's content; none when it is damaged or larger than `MaxSide` on a side.
    static std::optional<Image> Decode(std::span<const std::uint8_t> file);
    static constexpr int MaxSide = 8192;

    PixelSize Size() const { return size; }
    int Width() const { return size.Width; }
    int Height() const { return size.Height; }
    Pixel& At(int x, int y) { return pixels[Index(x, y)]; }
    Pixel At(int x, int y) const { return pixels[Index(x, y)]; }
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }
    /// Hands over the pixels, bottom row first, and leaves the picture empty.
    std::vector<Pixel> TakePixels() &&;

    /// Half the size each way, every pixel the mean of four.
    Image Halved() const;

    /// The content of a PNG file: 24-bit when every pixel is opaque, else 32-bit.
    std::vector<std::uint8_t> EncodePng() const;
    /// The content of a JPEG file, which has no alpha. `quality` runs from 1 to 100.
    std::vector<std::uint8_t> EncodeJpeg(int quality) const;
    /// False when the file cannot be written.
    bool SavePng(const std::string& path) const;

private:
    /// As the files have them: top row first.
    std::vector<std::uint8_t> PackedRows(int channels) const;
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(size.Width) + static_cast<std::size_t>(x);
    }

    PixelSize size;
    std::vector<Pixel> pixels;
};

} // namespace vellora::engine
