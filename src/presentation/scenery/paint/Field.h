#pragma once

#include "engine/render/Image.h"

#include <functional>

namespace vellora {

/// Calls `work` for each index below `count`, spread over the processor's cores.
void ParallelFor(int count, const std::function<void(int)>& work);

/// The value between the four whole coordinates around a point.
template <typename Function>
auto Interpolate(engine::Vector2 point, const Function& at) {
    const glm::ivec2 corner(glm::floor(point));
    const engine::Vector2 share = point - engine::Vector2(corner);
    return glm::mix(glm::mix(at(corner.x, corner.y), at(corner.x + 1, corner.y), share.x),
                    glm::mix(at(corner.x, corner.y + 1), at(corner.x + 1, corner.y + 1), share.x), share.y);
}

/// Values on a grid.
template <typename T>
class Field {
public:
    Field(int columns, int rows, T fill = T(0))
        : width(columns), height(rows), values(static_cast<std::size_t>(columns * rows), fill) {}

    /// Filled with `valueAt(x, y)`, which several threads call at once.
    template <typename Function>
    static Field Generate(int columns, int rows, const Function& valueAt) {
        Field field(columns, rows);
        ParallelFor(rows, [&](int y) {
            for (int x = 0; x < columns; ++x) {
                field.At(x, y) = valueAt(x, y);
            }
        });
        return field;
    }

    int Width() const { return width; }
    int Height() const { return height; }

    /// Outside the grid, the nearest value on its border.
    T& At(int x, int y) { return values[Index(x, y)]; }
    T At(int x, int y) const { return values[Index(x, y)]; }

    T Sample(engine::Vector2 point) const {
        return Interpolate(point, [this](int x, int y) { return At(x, y); });
    }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1));
    }

    int width;
    int height;
    std::vector<T> values;
};

/// An image of `channelsAt(x, y)`, four values from 0 to 1, which several threads ask for at once.
template <typename Function>
engine::Image PaintImage(engine::PixelSize size, const Function& channelsAt) {
    engine::Image image(size);
    ParallelFor(size.Height, [&](int y) {
        for (int x = 0; x < size.Width; ++x) {
            const glm::vec<4, std::uint8_t> bytes(glm::clamp(channelsAt(x, y), 0.0f, 1.0f) * 255.0f + 0.5f);
            image.At(x, y) = {bytes.x, bytes.y, bytes.z, bytes.w};
        }
    });
    return image;
}

} // namespace vellora
