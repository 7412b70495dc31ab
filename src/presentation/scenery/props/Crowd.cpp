/*
 * Paints groups of four spectators in two poses into one picture, and places a card that shows it
 * at each given foot. `PaintCrowdAhead` can start the painting early on another thread;
 * `BuildCrowd` then waits for that result, or paints on the spot if there is none. `PaintCrowd`
 * uses its own fixed seed and no shared state, so the picture is the same either way.
 */
#include "presentation/scenery/props/Crowd.h"

#include "engine/platform/Random.h"
#include "engine/render/meshes/MeshBuilder.h"
#include "presentation/scenery/nature/Scatter.h"
#include "presentation/scenery/paint/Poster.h"
#include "presentation/scenery/paint/SharedPicture.h"

namespace vellora {
namespace {

using namespace engine;

/// The picture has a column for each group, and two rows that show it a moment apart.
constexpr int Groups = 8;
constexpr int CellSide = 192;
// The highest thing in a cell is a flag's tip: (1.92 + 0.62) * 1.04 = 2.64 metres, plus 0.06 below
// the feet, makes 2.70. Much taller people would be painted into the row above.
constexpr float CellMetres = 2.8f;

constexpr std::uint32_t Clothes[] = {0xE5322D, 0xFF7A1F, 0xFFC928, 0x2FA85A, 0x1C62F0, 0x22B8D8,
                                     0x14295A, 0xE8437F, 0xF3F3F3, 0x7B4FD0, 0xC81E28, 0x30343F};
constexpr std::uint32_t Trousers[] = {0x1B2236, 0x30343F, 0x14295A, 0x55607A};
constexpr std::uint32_t Skins[] = {0xF2C6A4, 0xE5AE88, 0xC68B62, 0x8A5A3C};

struct Spectator {
    // Members are initialised in the order of their declaration, so reordering the fields changes
    // which draw each one gets, and with it the whole crowd.
    explicit Spectator(Random& random)
        : Jacket(Pick(Clothes, random)), Hat(Pick(Clothes, random)), Legs(Pick(Trousers, random)),
          Skin(Pick(Skins, random)), Size(random.Range(0.86f, 1.04f)), Manner(random.Range(0, 5)) {}

    static Color Pick(std::span<const std::uint32_t> colors, Random& random) {
        return Color::Hex(colors[random.Next() % colors.size()]);
    }

    Color Jacket, Hat, Legs, Skin;
    float Size;
    /// 0 claps, 1 waves a flag, 2 waves a hand, and the rest throw up both arms.
    int Manner;
};

// Measures are in metres from the feet, scaled to pixels by `stroke`. Parts are painted from back
// to front, so the order of the strokes decides what hides what.
void Paint(Poster& poster, const Spectator& person, Vector2 feet, bool isLater) {
    const float scale = person.Size * CellSide / CellMetres;
    const auto stroke = [&](Vector2 from, Vector2 to, float radius, Color color) {
        poster.Stroke(feet + from * scale, feet + to * scale, radius * scale, color);
    };
    const Color sleeve = person.Jacket * Color{0.82f, 0.82f, 0.88f};
    const float swing = isLater ? 0.09f : -0.05f;
    for (const float side : {-1.0f, 1.0f}) {
        stroke({side * 0.12f, 0.06f}, {side * 0.09f, 0.85f}, 0.095f, person.Legs);
    }
    // A wide stroke in the darker sleeve colour, then a narrower one set to the left, leaves a
    // shaded edge mostly on the right.
    stroke({0, 0.98f}, {0, 1.28f}, 0.225f, sleeve);
    stroke({-0.03f, 1.0f}, {-0.03f, 1.28f}, 0.18f, person.Jacket);
    for (const float side : {-1.0f, 1.0f}) {
        const bool isRaised = person.Manner > 2 || (person.Manner > 0 && side > 0);
        const Vector2 elbow = isRaised ? Vector2(side * 0.33f, 1.62f) : Vector2(side * 0.29f, 1.1f);
        const Vector2 hand = isRaised ? Vector2(side * (0.3f + swing), 1.92f) : Vector2(side * (0.1f + swing), 1.22f);
        stroke({side * 0.19f, 1.38f}, elbow, 0.07f, sleeve);
        stroke(elbow, hand, 0.06f, sleeve);
        stroke(hand, hand, 0.062f, person.Legs);
        if (person.Manner == 1 && side > 0) {
            const Vector2 tip = feet + (hand + Vector2(0, 0.62f)) * scale;
            poster.Stroke(feet + hand * scale, tip, 1.1f, person.Legs);
            poster.Block(tip - Vector2(0.55f, 0.36f) * scale, tip, person.Hat, swing * scale);
            poster.Block(tip - Vector2(0.55f, 0.23f) * scale, tip - Vector2(0, 0.13f) * scale, Color{}, swing * scale);
        }
    }
    stroke({0, 1.69f}, {0, 1.69f}, 0.125f, person.Hat);
    stroke({0, 1.83f}, {0, 1.83f}, 0.045f, person.Jacket);
    // The face covers the lower part of the hat's disc, so the hat shows only above and around it.
    stroke({-0.01f, 1.605f}, {0.01f, 1.605f}, 0.095f, person.Skin);
    stroke({-0.055f, 1.645f}, {0.055f, 1.645f}, 0.024f, person.Legs);
}

Image PaintCrowd() {
    // Fully transparent, yet with a muted colour: filtering mixes the colour of empty texels into
    // the outlines, where black would leave dark fringes.
    Poster poster({Groups * CellSide, 2 * CellSide}, {0.4f, 0.35f, 0.42f, 0});
    Random random(3);
    for (int group = 0; group < Groups; ++group) {
        for (const float across : {0.2f, 0.61f, 0.4f, 0.8f}) {
            const Spectator person(random);
            for (const int row : {0, 1}) {
                const Vector2 feet = Vector2(static_cast<float>(group) + across, static_cast<float>(row) + 0.02f);
                // People of odd and even manner are in opposite phases, so that a group doesn't
                // swing in unison.
                Paint(poster, person, feet * float{CellSide}, (row + person.Manner) % 2 == 0);
            }
        }
    }
    return poster.Picture();
}

} // namespace

void PaintCrowdAhead(World& world) {
    PaintAhead<PaintCrowd>(world);
}

void BuildCrowd(SceneObject& parent, std::span<const Vector3> feet) {
    const auto material = std::make_shared<Material>("Scenery/Crowd");
    material->Queue = RenderQueue::Cutout;
    material->SetTexture("_MainTex", SharedPicture<PaintCrowd>(parent.GetWorld(), Sampling{TextureFilter::Mipmapped}));
    // One unit wide and high with its origin at the bottom centre, so that a scale of `CellMetres`
    // gives it the size of a cell.
    const auto card = MeshBuilder().Quad({-0.5f, 0, 0}, {-0.5f, 1, 0}, {0.5f, 1, 0}, {0.5f, 0, 0}).Build();
    Scatter crowd{"Crowd", {card}, material, 128, 200, 700};
    Random random(4);
    for (const Vector3 foot : feet) {
        auto& placements = crowd.Placements;
        // The painted feet are 0.02 * 2.8 = 0.056 metres above the card's lower edge, so sinking
        // it by 0.1 sets them slightly into the snow.
        placements.emplace_back(foot - Axis::Up * 0.1f, Vector3(CellMetres), 0, random.Value());
        // Swapping each newcomer with a random place, possibly its own, shuffles the list as it
        // grows. `Scatter` drops the last placements first, so the crowd thins evenly instead of
        // losing the end of `feet`.
        std::swap(placements.back(), placements[random.Next() % placements.size()]);
    }
    BuildScatter(parent, crowd);
}

} // namespace vellora
