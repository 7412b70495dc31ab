/*
 * Converts pictures between PNG or JPEG content and pixels in memory. Files run from the top row
 * down and `Image` from the bottom row up, so `Decode` and `PackedRows` each turn the rows over.
 * Both encoders go through `PackedRows` and collect their output with `AppendBytes`.
 */
#include "engine/render/Image.h"

#include "base/Files.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <utility>

namespace vellora::engine {
namespace {

// Adding a half rounds to the nearest: 0.5 becomes 128. A channel that is not a number fails the
// comparison and gives 0.
std::uint8_t ToByte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative here
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

void AppendBytes(void* destination, void* data, int count) {
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(destination);
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + count);
}

} // namespace

Pixel ToPixel(Color color) {
    return {ToByte(color.R), ToByte(color.G), ToByte(color.B), ToByte(color.A)};
}

Image::Image(PixelSize size, Pixel fill)
    : size(size), pixels(static_cast<std::size_t>(size.Width) * static_cast<std::size_t>(size.Height), fill) {}

std::optional<Image> Image::Decode(std::span<const std::uint8_t> file) {
    // The decoder takes its length as an `int`.
    const int length = static_cast<int>(std::min<std::size_t>(file.size(), INT_MAX));
    PixelSize size;
    int channels = 0;
    // Reads only the header first, so an oversized picture is refused before memory is spent on
    // its pixels.
    if (file.empty() || !stbi_info_from_memory(file.data(), length, &size.Width, &size.Height, &channels) ||
        size.Width > MaxSide || size.Height > MaxSide) {
        return std::nullopt;
    }
    // Asks for four channels whatever the file holds; one without alpha comes out opaque.
    const std::unique_ptr<stbi_uc, void (*)(void*)> rows(
        stbi_load_from_memory(file.data(), length, &size.Width, &size.Height, &channels, 4), stbi_image_free);
    if (!rows) {
        return std::nullopt;
    }
    Image image(size);
    const std::size_t rowBytes = static_cast<std::size_t>(size.Width) * sizeof(Pixel);
    for (int y = 0; y < size.Height; ++y) {
        // Copies a whole row at once, which needs `Pixel` to stay four bytes in the order R, G, B,
        // A.
        std::memcpy(&image.At(0, size.Height - 1 - y), rows.get() + static_cast<std::size_t>(y) * rowBytes, rowBytes);
    }
    return image;
}

std::vector<Pixel> Image::TakePixels() && {
    size = {};
    return std::exchange(pixels, {});
}

// An odd last row or column is left out: 5 by 3 becomes 2 by 1.
Image Image::Halved() const {
    Image half({size.Width / 2, size.Height / 2});
    for (int y = 0; y < half.Height(); ++y) {
        for (int x = 0; x < half.Width(); ++x) {
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                // The sum is made in `int`, so it cannot overflow a byte, and the 2 rounds it: 0,
                // 0, 1, 1 gives 1.
                return static_cast<std::uint8_t>((At(2 * x, 2 * y).*channel + At(2 * x + 1, 2 * y).*channel +
                                                  At(2 * x, 2 * y + 1).*channel + At(2 * x + 1, 2 * y + 1).*channel +
                                                  2) /
                                                 4);
            };
            half.At(x, y) = {mean(&Pixel::R), mean(&Pixel::G), mean(&Pixel::B), mean(&Pixel::A)};
        }
    }
    return half;
}

std::vector<std::uint8_t> Image::EncodePng() const {
    const bool opaque = std::all_of(pixels.begin(), pixels.end(), [](Pixel pixel) { return pixel.A == 255; });
    const int channels = opaque ? 3 : 4;
    std::vector<std::uint8_t> file;
    // The packed rows are a temporary that lives until this call has returned.
    stbi_write_png_to_func(AppendBytes, &file, size.Width, size.Height, channels, PackedRows(channels).data(),
                           size.Width * channels);
    return file;
}

std::vector<std::uint8_t> Image::EncodeJpeg(int quality) const {
    std::vector<std::uint8_t> file;
    stbi_write_jpg_to_func(AppendBytes, &file, size.Width, size.Height, 3, PackedRows(3).data(), quality);
    return file;
}

bool Image::SavePng(const std::string& path) const {
    return !WriteFileAtomically(path, EncodePng());
}

// Takes the first `channels` of R, G, B, A, so 3 drops the alpha.
std::vector<std::uint8_t> Image::PackedRows(int channels) const {
    std::vector<std::uint8_t> rows;
    rows.reserve(pixels.size() * static_cast<std::size_t>(channels));
    for (int y = size.Height - 1; y >= 0; --y) {
        for (int x = 0; x < size.Width; ++x) {
            const Pixel pixel = At(x, y);
            const std::uint8_t values[] = {pixel.R, pixel.G, pixel.B, pixel.A};
            rows.insert(rows.end(), values, values + channels);
        }
    }
    return rows;
}

} // namespace vellora::engine
