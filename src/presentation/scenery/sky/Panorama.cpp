#include "presentation/scenery/sky/Panorama.h"

#include "framework/tracks/course/Shaping.h"
#include "presentation/scenery/paint/Field.h"
#include "presentation/scenery/paint/Fractals.h"

#include <cmath>

namespace vellora {
namespace {

using namespace engine;

constexpr PixelSize Size{4096, 448};
/// The land is sampled on rings around the eye, each a fixed share further out than the last. Lengths are kilometres.
constexpr int Rings = 300;
constexpr float Nearest = 3.4f;
constexpr float Farthest = 25;

struct Range {
    float Distance;
    /// From its middle to either foot.
    float Depth;
    float Height;
    /// Between its summits.
    float Spacing;
};

constexpr Range AllRanges[] = {{5.6f, 2.3f, 1.05f, 2.3f}, {11, 4.2f, 2.15f, 4.2f}, {21, 8, 3.8f, 6.5f}};

const Vector3 SunlitSnow(1.0f, 0.97f, 0.93f);
const Vector3 ShadedSnow(0.46f, 0.6f, 0.85f);
const Vector3 SunlitRock(0.5f, 0.5f, 0.58f);
const Vector3 ShadedRock(0.24f, 0.31f, 0.47f);
const Vector3 Woods(0.17f, 0.29f, 0.38f);

float RowOf(float degrees) {
    return (degrees - PanoramaBottom) / (PanoramaTop - PanoramaBottom) * Size.Height;
}

/// The columns that one task paints at a time. The land's points are worked out for a strip and one column on either
/// side, as those of the whole panorama would take 15 MB while a course is built; the columns at a strip's sides are
/// worked out twice, which costs 3 % more.
constexpr int StripColumns = 64;

/// Three ranges, each higher than the one before it.
class Ranges {
public:
    Ranges(std::uint32_t seed, Vector3 sun, Color haze) : seed(seed), sun(sun), haze(haze.R, haze.G, haze.B) {}

    /// The points of the strip whose first column is `first`: column i of the field is column `first + i - 1` of the
    /// panorama, which goes round.
    Field<Vector3> StripPoints(int first) const {
        Field<Vector3> points(StripColumns + 2, Rings);
        for (int ring = 0; ring < Rings; ++ring) {
            for (int column = 0; column < StripColumns + 2; ++column) {
                points.At(column, ring) = PointAt((first + column - 1 + Size.Width) % Size.Width, ring);
            }
        }
        return points;
    }

    /// From near to far, each ring covers what shows above the ones before. Each row between two rings is shaded at
    /// its own point of the slope, so that a steep face keeps its detail. `x` is the column of `points`, a strip's.
    void PaintColumn(const Field<Vector3>& points, int x, std::span<Vector4> column) const {
        float covered = 0;
        float previousRow = -1;
        for (int ring = 0; ring < Rings; ++ring) {
            const Vector3 point = points.At(x, ring);
            const float row = RowOf(Degrees(std::atan(point.y / std::hypot(point.x, point.z))));
            if (row > covered) {
                const int before = std::max(ring - 1, 0);
                const Vector3 from = points.At(x, before);
                const Vector3 fromNormal = NormalAt(points, x, before);
                const Vector3 toNormal = NormalAt(points, x, ring);
                for (const float end = std::min(row, float{Size.Height}); covered < end;) {
                    const float next = std::min(std::floor(covered) + 1, end);
                    const float share = Clamp01(InverseLerp(previousRow, row, (covered + next) / 2));
                    const Vector3 color =
                        ColorAt(Lerp(from, point, share), glm::normalize(Lerp(fromNormal, toNormal, share)));
                    column[static_cast<std::size_t>(covered)] += Vector4(color, 1) * (next - covered);
                    covered = next;
                }
            }
            previousRow = row;
        }
    }

private:
    /// Relative to the eye.
    Vector3 PointAt(int x, int ring) const {
        const float angle = 2 * Pi * (static_cast<float>(x) + 0.5f) / Size.Width;
        const float distance = Nearest * std::pow(Farthest / Nearest, static_cast<float>(ring) / Rings);
        const Vector2 place = Vector2(std::sin(angle), std::cos(angle)) * distance;
        float height = 0;
        for (const Range& range : AllRanges) {
            if (const float bulk = Shaping::SmoothStep(range.Depth, 0, std::abs(distance - range.Distance)); bulk > 0) {
                const float crests = Fractals::Crests(seed + 1, place / range.Spacing + range.Distance, 6);
                height = std::max(height, range.Height * bulk * (0.1f + 0.9f * crests));
            }
        }
        return {place.x, height - 1.15f, place.y};
    }

    static Vector3 NormalAt(const Field<Vector3>& points, int x, int ring) {
        return glm::normalize(glm::cross(points.At(x, ring + 1) - points.At(x, ring - 1),
                                         points.At(x + 1, ring) - points.At(x - 1, ring)));
    }

    /// Rock shows on steep faces, broken by gullies of snow that run down the fall line, and woods at the feet.
    Vector3 ColorAt(Vector3 point, Vector3 normal) const {
        const float light = Shaping::SmoothStep(0.14f, 0.5f, glm::dot(normal, sun));
        const Vector2 ground(point.x, point.z);
        const float speckle = Fractals::Clouds(seed + 9, ground * 5.0f + 500.0f, 4);
        const float across = std::atan2(point.x, point.z) * glm::length(ground);
        const float gullies = Fractals::Clouds(seed + 11, Vector2(across * 38.0f, point.y * 5.0f), 2);
        const float steep = normal.y + 0.1f * speckle + 0.09f * gullies;
        Vector3 color = Lerp(Lerp(ShadedSnow, SunlitSnow, light), Lerp(ShadedRock, SunlitRock, light),
                             0.85f * Shaping::SmoothStep(0.66f, 0.56f, steep));
        color = Lerp(color, Woods * (1 + 0.35f * light),
                     0.85f * Shaping::SmoothStep(-0.55f, -0.72f, point.y + 0.25f * speckle));
        const float distance = glm::length(ground);
        const float mist = Shaping::SmoothStep(-1.05f + 0.11f * distance, -1.3f + 0.04f * distance, point.y);
        return Lerp(color, haze, 1 - 0.9f * std::exp(-distance / 32) * (1 - 0.85f * mist));
    }

    std::uint32_t seed;
    Vector3 sun;
    Vector3 haze;
};

/// How deep inside a cloud each point is, at half the panorama's size. Clouds flatten and crowd towards the horizon.
Field<float> CloudDepths(std::uint32_t seed) {
    constexpr int Across = 16;
    constexpr int Columns = Size.Width / 2;
    constexpr int Rows = Size.Height / 2;
    return Field<float>::Generate(Columns, Rows, [seed](int x, int y) {
        const float degrees = Lerp(PanoramaBottom, PanoramaTop, static_cast<float>(y) / Rows);
        if (degrees < 0) {
            return -1.0f;
        }
        const Vector2 point(static_cast<float>(x) / Columns * Across, 3.6f * std::log(degrees + 9));
        const float banks = Fractals::Clouds(seed + 20, point, 2, {Across, 128});
        float billows = 0;
        for (int octave = 0; octave < 4; ++octave) {
            const int scale = 4 << octave;
            const Vector2 fine(point.x, degrees * 0.075f);
            billows += std::abs(Fractals::Waves(seed + 30, fine * static_cast<float>(scale), {Across * scale, 1024})) /
                       static_cast<float>(scale);
        }
        return banks + 1.5f * billows - 0.33f - Shaping::SmoothStep(19, PanoramaTop, degrees);
    });
}

Vector4 CloudAt(const Field<float>& depths, int x, int y) {
    const Vector2 point = Vector2(x, y) / 2.0f;
    const float depth = depths.Sample(point);
    const float above = (depths.Sample(point + Vector2(1, 3)) + depths.Sample(point + Vector2(2, 7))) / 2;
    const float light = Shaping::SmoothStep(0.42f, -0.05f, above + 0.6f * (above - depth));
    return Vector4(Lerp(Vector3(0.74f, 0.82f, 0.94f), Vector3(1, 0.99f, 0.97f), light), 1) *
           (0.94f * Shaping::SmoothStep(0, 0.2f, depth));
}

} // namespace

Image PaintPanorama(std::uint32_t seed, Vector3 sun, Color haze) {
    const Ranges ranges(seed, sun, haze);
    const Field<float> clouds = CloudDepths(seed);
    Image image(Size);
    ParallelFor(Size.Width / StripColumns, [&](int strip) {
        const int first = strip * StripColumns;
        const Field<Vector3> points = ranges.StripPoints(first);
        for (int x = first; x < first + StripColumns; ++x) {
            std::vector<Vector4> column(Size.Height, Vector4(0));
            ranges.PaintColumn(points, x - first + 1, column);
            for (int y = 0; y < Size.Height; ++y) {
                Vector4 color = column[static_cast<std::size_t>(y)];
                color += color.w < 0.999f ? CloudAt(clouds, x, y) * (1 - color.w) : Vector4(0);
                image.At(x, y) = ToPixel({color.x, color.y, color.z, color.w});
            }
        }
    });
    return image;
}

} // namespace vellora
