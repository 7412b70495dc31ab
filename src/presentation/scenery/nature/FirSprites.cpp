#include "presentation/scenery/nature/FirSprites.h"

#include "engine/platform/Random.h"
#include "presentation/scenery/paint/Field.h"

#include <cmath>

namespace vellora {
namespace {

using namespace engine;

constexpr int Width = 256;
constexpr int Height = 512;

/// Where a fir stands in a picture, in units of the picture's height from the middle of its foot, and how large it is.
struct Stand {
    float X = 0;
    float Scale = 1;
    /// Towards the viewer.
    float Z = 0;
};

/// The three firs of a clump, in two arrangements. Each fits the card that holds a single fir when that is twice as
/// wide, and the two smaller ones stand behind.
constexpr Stand Clumps[FirClumpKinds][3] = {{{0, 1, 0}, {-0.16f, 0.6f, -0.15f}, {0.19f, 0.52f, -0.1f}},
                                            {{0.02f, 0.94f, 0}, {0.15f, 0.62f, -0.12f}, {-0.2f, 0.5f, -0.1f}}};

/// A fir one unit high, grown from thousands of small balls and seen from the side. +Z points at the viewer.
class FirPainter {
public:
    explicit FirPainter(int kind, glm::ivec2 size = {Width, Height}, Stand stand = {})
        : random(static_cast<std::uint64_t>(kind) + 5), snowLoad(0.55f + 0.15f * static_cast<float>(kind % 2 + 1)),
          place(stand), scale(static_cast<float>(size.y)), depths(size.x, size.y, -1),
          channels(size.x, size.y, {0.3f, 0.5f, 0.65f, 0}) {
        if (kind < FirKinds) {
            snowLoad = 0.55f + 0.15f * static_cast<float>(kind);
        }
        for (float y = 0; y < 0.97f; y += 0.003f) {
            Ball({0, y, 0}, Vector2(Lerp(0.014f, 0.003f, y), 0.004f), false, y < 0.1f ? 0.15f : 0.4f);
        }
        for (float y = 0.17f; y < 0.965f; y += Lerp(0.082f, 0.034f, y) * random.Range(0.85f, 1.15f)) {
            Whorl(y);
        }
        Ball({0, 0.962f, 0.02f}, {0.006f, 0.014f}, true, 1);
    }

    Vector4 At(int x, int y) const { return channels.At(x, y); }
    float DepthAt(int x, int y) const { return depths.At(x, y); }

private:
    void Whorl(float y) {
        const int count = y > 0.8f ? 6 : 9;
        const float twist = random.Value();
        for (int branch = 0; branch < count; ++branch) {
            const float angle =
                2 * Pi * (static_cast<float>(branch) + twist + 0.5f * random.Value()) / static_cast<float>(count);
            Branch({0, y + random.Range(-0.03f, 0.03f) * (1 - y), 0}, {std::cos(angle), 0, std::sin(angle)},
                   0.222f * (1.0f - y) * random.Range(0.78f, 1.0f));
        }
    }

    /// A drooping fan of needles with a pillow of snow on it.
    void Branch(Vector3 root, Vector3 out, float length) {
        const Vector3 across(out.z, 0, -out.x);
        const auto spine = [&](float t) {
            return root + out * (length * t) - Axis::Up * (length * t * (0.9f - 0.28f * t));
        };
        const auto spread = [&](float t) { return length * 0.34f * std::sin(Pi * std::pow(t, 1.3f) * 0.93f); };
        for (int needle = 0; needle < static_cast<int>(length * 2200); ++needle) {
            const float t = std::sqrt(random.Value());
            const float side = random.Range(-1.0f, 1.0f);
            const float hang = random.Value() * random.Value() * (0.012f + 0.16f * length);
            Ball(spine(t) + across * (side * spread(t)) - Axis::Up * (hang + 0.25f * side * side * spread(t)),
                 {0.0028f, 0.007f}, false, t * t * random.Range(0.55f, 1.0f));
        }
        const int lumps = random.Value() < snowLoad + 0.2f ? static_cast<int>(4 + length * 190 * snowLoad) : 2;
        for (int lump = 0; lump < lumps; ++lump) {
            const float t = random.Range(0.42f, 0.94f);
            const float size = (0.005f + 0.085f * length) * random.Range(0.6f, 1.1f);
            Ball(spine(t) + across * (random.Range(-0.62f, 0.62f) * spread(t)) + Axis::Up * (0.3f * size),
                 {size, 0.62f * size}, true, Lerp(0.2f, 1, InverseLerp(0.45f, 0.85f, t)));
        }
    }

    void Ball(Vector3 center, Vector2 ballRadii, bool isSnow, float openness) {
        const Vector2 middle(0.5f * static_cast<float>(channels.Width()) + (place.X + center.x * place.Scale) * scale,
                             center.y * place.Scale * scale);
        const Vector2 radii = ballRadii * place.Scale;
        const glm::ivec2 reach(glm::ceil(radii * scale));
        const float around = center.x / (std::hypot(center.x, center.z) + 0.01f);
        for (int y = static_cast<int>(middle.y) - reach.y; y <= static_cast<int>(middle.y) + reach.y; ++y) {
            for (int x = static_cast<int>(middle.x) - reach.x; x <= static_cast<int>(middle.x) + reach.x; ++x) {
                const Vector2 offset = (Vector2(x, y) + 0.5f - middle) / (radii * scale);
                const float bulge = 1 - glm::dot(offset, offset);
                if (const float depth = place.Z + center.z * place.Scale + radii.x * std::sqrt(std::max(bulge, 0.0f));
                    bulge > 0 && depth > depths.At(x, y)) {
                    depths.At(x, y) = depth;
                    channels.At(x, y) = {isSnow, 0.5f + 0.4f * around + 0.1f * offset.x,
                                         openness * (0.8f + 0.2f * offset.y), 1};
                }
            }
        }
    }

    Random random;
    float snowLoad;
    Stand place;
    /// Texels in the height of a fir one unit high.
    float scale;
    Field<float> depths;
    /// Empty texels hold a middling colour, which small copies of the picture blend in.
    Field<Vector4> channels;
};

} // namespace

Image PaintFirSprites() {
    // The clumps are seen only from far off, so they are painted at half the size.
    constexpr int Side = Height / 2;
    constexpr int Firs = static_cast<int>(std::size(Clumps[0]));
    // They come first, each kept as what is nearest of its firs, so that fewer painters live at once.
    std::optional<Field<Vector4>> clumps[FirClumpKinds];
    {
        std::optional<FirPainter> painters[FirClumpKinds][Firs];
        ParallelFor(FirClumpKinds * Firs, [&](int index) {
            painters[index / Firs][index % Firs].emplace(FirKinds + index, glm::ivec2(Side),
                                                         Clumps[index / Firs][index % Firs]);
        });
        for (int kind = 0; kind < FirClumpKinds; ++kind) {
            const auto& clump = painters[kind];
            clumps[kind] = Field<Vector4>::Generate(Side, Side, [&](int x, int y) {
                const auto nearest = std::max_element(std::begin(clump), std::end(clump), [&](auto& a, auto& b) {
                    return a->DepthAt(x, y) < b->DepthAt(x, y);
                });
                return (*nearest)->At(x, y);
            });
        }
    }
    std::optional<FirPainter> firs[FirKinds];
    ParallelFor(FirKinds, [&](int kind) { firs[kind].emplace(kind); });
    const Vector4 empty = firs[0]->At(0, Height - 1);
    return PaintImage({Width * (FirKinds + FirClumpKinds), Height}, [&](int x, int y) {
        if (x < Width * FirKinds) {
            return firs[x / Width]->At(x % Width, y);
        }
        return y < Side ? clumps[x / Width - FirKinds]->At(x % Width, y) : empty;
    });
}

} // namespace vellora
