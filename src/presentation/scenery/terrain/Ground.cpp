/*
 * Makes the ground's collider, paints its two repeating detail tiles and sets up its renderers.
 * The collider is a strip of its own, laid in rows along the centre line, and does not depend on
 * the mesh that is drawn. BuildGround gives both renderers one surface and the tiles, and
 * SetGroundMaps later adds the light and shade. PaintGroundAhead can be called earlier, so that
 * the tiles are begun before BuildGround asks for them.
 */
#include "presentation/scenery/terrain/Ground.h"

#include "engine/physics/MeshCollider.h"
#include "framework/tracks/course/Shaping.h"
#include "presentation/SceneLayers.h"
#include "presentation/scenery/paint/Fractals.h"
#include "presentation/scenery/paint/SharedPicture.h"

#include <cmath>

namespace vellora {
namespace {

using namespace engine;

constexpr int DetailSide = 512;

/// The old tracks of pairs of skis: each groove has a lit wall (+1) and a shaded one (-1).
float Grooves(Vector2 uv) {
    constexpr int Skiers = 7;
    constexpr float Stance = 0.036f, Width = 0.005f;
    float relief = 0;
    for (int skier = 0; skier < Skiers; ++skier) {
        const auto dice = [skier](int number) { return Shaping::Scatter(5, skier, number); };
        // The phase turns once over the tile's height, so each winding track meets itself at the
        // upper and lower edge.
        const float phase = 2 * Pi * (uv.y + dice(0));
        const float fromTrack = glm::fract(uv.x + dice(1) + (0.03f + 0.11f * dice(2)) * std::sin(phase)) - 0.5f;
        // Measured from the nearer of the pair's two grooves, in groove widths. The grooves lie
        // 0.018 to either side of the track's middle.
        const float across = (fromTrack - glm::sign(fromTrack) * Stance / 2) / Width;
        if (std::abs(across) < 2) {
            // One width to one side gives 0.5 * 0.5 = 0.25, to the other -1.5 * 0.5 = -0.75, and
            // at two widths it fades to 0. The last factor lets the groove come and go along its
            // way.
            relief += (across - 0.5f) * (1 - std::abs(across) / 2) * Clamp01(0.6f + std::sin(phase + 6 * dice(3)));
        }
    }
    return relief;
}

/// A tile, longer than it is wide, of what skis and the groomer leave: scrapes, corduroy, wind ripples, and the grain
/// of sprayed dye and of ice.
Image PaintSnowDetail() {
    return PaintImage({DetailSide, DetailSide}, [](int x, int y) {
        const Vector2 uv = Vector2(x, y) / float{DetailSide};
        const auto noise = [uv](std::uint32_t seed, glm::ivec2 cells, int octaves, float sway = 0) {
            return Fractals::Clouds(seed, (uv + Vector2(sway, 0)) * Vector2(cells), octaves, cells);
        };
        const float grain = noise(1, {128, 256}, 2);
        const float scrapes = noise(2, {40, 4}, 3, 0.05f * noise(3, {2, 2}, 1)) * (0.6f + noise(4, {4, 4}, 2)) +
                              noise(5, {48, 5}, 2, 0.09f * noise(6, {2, 3}, 1)) * 0.5f;
        // A whole number of ridges, 96, fits the tile, so they join at its sides. Each is a little
        // over 5 pixels wide.
        const float corduroy = std::sin(2 * Pi * 96 * uv.x) * Clamp01(0.5f + 1.6f * noise(7, {5, 3}, 2));
        const float groomed =
            0.22f * scrapes + 0.085f * corduroy + 0.15f * grain + 0.2f * noise(8, {8, 32}, 3) + 0.3f * Grooves(uv);
        const float ripples = 0.42f * noise(9, {6, 36}, 4, 0.03f * noise(10, {4, 8}, 1)) + 0.16f * grain;
        // Lifted by 0.5 because the reliefs swing to both sides of zero, which an image's channels
        // could not hold.
        return 0.5f + Vector4(groomed, ripples, 0.5f * noise(11, {16, 24}, 4), 0.5f * grain + 0.3f * scrapes);
    });
}

Image PaintRockDetail() {
    constexpr int Side = 256;
    return PaintImage({Side, Side}, [](int x, int y) {
        const Vector2 uv = Vector2(x, y) / float{Side};
        return Vector4(0.5f + 0.6f * Fractals::Clouds(21, uv * 12.0f, 4, {12, 12}),
                       0.5f + 0.7f * Fractals::Clouds(31, uv * 32.0f, 2, {32, 32}), 0, 1);
    });
}

} // namespace

void BuildGroundCollider(SceneObject& parent, const Course& course) {
    constexpr float RowSpacing = 2;
    // As metres outside the piste, which is straight from edge to edge.
    constexpr float Margins[] = {32, 24, 18, 13, 9, 6, 3, 0};
    // Each margin gives two columns and the piste three more, 19 in all. The indices below count
    // on this, so it must match the number of offsets.
    constexpr auto Columns = static_cast<std::uint32_t>(2 * std::size(Margins) + 3);
    const CentreLine& line = course.Ground.Line();
    MeshData strip;
    // A row is made at each 2 m that still lies on the line: for a length of 101 m the last is at
    // 100.
    for (float distance = 0; distance <= line.Length(); distance += RowSpacing) {
        const float half = line.At(distance).HalfWidth;
        std::vector<float> offsets{-half / 2, 0, half / 2};
        for (const float margin : Margins) {
            offsets.insert(offsets.end(), {-half - margin, half + margin});
        }
        // The offsets were added in pairs from outside to inside, but neighbouring columns must be
        // neighbours on the ground. With a half width of 10 they run from -42 to 42.
        std::sort(offsets.begin(), offsets.end());
        for (const float offset : offsets) {
            const auto corner = static_cast<std::uint32_t>(strip.Positions.size());
            strip.Positions.push_back(course.Ground.PointAt(distance, offset));
            // The first row has nothing behind it and the first column nothing beside it. Corner
            // 20 is the first to close a square, with 0, 1 and 19.
            if (corner >= Columns && corner % Columns > 0) {
                const std::uint32_t behind = corner - Columns;
                strip.Indices.insert(strip.Indices.end(), {behind - 1, corner - 1, corner, behind - 1, corner, behind});
            }
        }
    }
    SceneObject& object = parent.CreateChild("GroundCollider");
    object.SetLayer(SceneLayer::Ground);
    object.Add<MeshCollider>(strip);
}

// Names the same two painters as BuildGround, which is how the shared pictures are matched.
void PaintGroundAhead(World& world) {
    PaintAhead<PaintSnowDetail>(world);
    PaintAhead<PaintRockDetail>(world);
}

std::vector<Ref<TerrainRenderer>> BuildGround(SceneObject& parent, std::shared_ptr<TerrainRenderer::Surface> surface) {
    constexpr Sampling Tiled{TextureFilter::Mipmapped, TextureWrap::Repeat};
    PropertyBlock properties;
    properties.SetTexture("_SnowDetail", SharedPicture<PaintSnowDetail>(parent.GetWorld(), Tiled));
    properties.SetTexture("_RockDetail", SharedPicture<PaintRockDetail>(parent.GetWorld(), Tiled));
    std::vector<Ref<TerrainRenderer>> ground;
    for (const auto& [name, region] :
         {std::pair{"Piste", TerrainRenderer::Region::Piste}, std::pair{"Valley", TerrainRenderer::Region::Valley}}) {
        auto& renderer = parent.CreateChild(name).Add<TerrainRenderer>(surface, region);
        renderer.Properties = properties;
        ground.emplace_back(renderer);
    }
    return ground;
}

void SetGroundMaps(std::span<const Ref<TerrainRenderer>> ground, const PropertyBlock& published) {
    for (const Ref<TerrainRenderer>& renderer : ground) {
        // A renderer may have gone since BuildGround returned its reference.
        if (renderer) {
            // Merged and not assigned, since the block already holds the detail tiles.
            renderer->Properties.Merge(published);
        }
    }
}

} // namespace vellora
