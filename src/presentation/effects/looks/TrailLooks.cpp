/*
 * Turns an item's trail into a template for one of two mounts, the point between the feet or a
 * single ski. `TrailTemplate` looks the effect up by name in a table of dressing functions and
 * binds it to the item's four colours. Each ground mount gets the snow spray and each ski a track;
 * the table's functions add the bands and sparks that set the looks apart. Bands leave a mesh
 * behind the object, while spray and sparks emit particles.
 */
#include "presentation/effects/looks/TrailLooks.h"

#include "presentation/SceneLayers.h"
#include "presentation/effects/SkierTrail.h"
#include "presentation/effects/VFXConnections.h"
#include "presentation/effects/VFXSkierParticles.h"
#include "presentation/effects/VFXTrailRenderer.h"
#include "presentation/effects/looks/EffectKit.h"
#include "presentation/effects/looks/SkierEffects.h"
#include "progression/customization/ItemRecord.h"

namespace vellora {
namespace {

using namespace engine;

constexpr LayerMask SnowLayers = MaskOf(SceneLayer::Ground);

// In the order of the item's colours. The names are only a rough guide to their use: the fire
// look, for instance, starts its flames in `Sparks` and ends them in `Glow`.
struct TrailColors {
    Color Track;
    Color Spray;
    Color Glow;
    Color Sparks;
};

/// What sets one kind of trail apart, for the point between the feet and for each ski.
struct TrailLook {
    std::string_view Name;
    void (*DressGround)(SceneObject& root, const TrailColors& colors);
    // May be null, as for powder. `DressGround` is called without a test, so each look needs one.
    void (*DressSki)(SceneObject& root, const TrailColors& colors);
};

// The pool covers the hardest carve of `EdgeSnow`: 150 clouds a second that live 0.65 s at most
// are 98 at a time.
ParticleSettings SnowMist(Color color) {
    return {.MaxParticles = 110,
            .Shape = {0.14f, 0.02f, 0.55f},
            .Scatter = 0.9f,
            .Gravity = 4.0f,
            .Drag = 0.45f,
            .Lifetime = {0.35f, 0.65f},
            .Size = {0.55f, 0.95f},
            .Spin = 2.0f,
            .Palette = {color},
            .SizeOverLife = Curve::Linear({{0.0f, 0.3f}, {0.3f, 0.85f}, {1.0f, 1.5f}}),
            .ColorOverLife = {.AlphaKeys = {{0.0f, 0.7f}, {0.1f, 1.0f}, {0.45f, 0.65f}, {1.0f, 0.0f}}}};
}

// At the 420 grains a second of the hardest carve and a mean life of 0.475 s, about 200 of the 240
// places are in use.
ParticleSettings SnowGrains(Color color) {
    return {.MaxParticles = 240,
            .Shape = {0.08f, 0.02f, 0.6f},
            .Scatter = 1.9f,
            .Gravity = 9.0f,
            .Drag = 0.25f,
            .Lifetime = {0.3f, 0.65f},
            .Size = {0.012f, 0.036f},
            .Palette = {color},
            .ColorOverLife = FadeInAndOut(0.05f, 0.7f)};
}

/// Streaks particles along their way as the camera sees it.
void Streak(const ParticleSystem& system) {
    // Needs the renderer on the system's own object, where `AddParticles` puts it.
    auto& renderer = *system.Object().Get<ParticleRenderer>();
    renderer.VelocityScale = renderer.CameraVelocityScale = 0.008f;
}

// Snow comes from two sources: `VFXSkierParticles` on a child of its own, and `EdgeSnow` on the
// root with a system each for clouds and grains. The two mists share settings but not a pool, so
// neither can use up the other's particles.
void AddSpray(SceneObject& root, Color color) {
    SceneObject& skid = root.CreateChild("Spray");
    AddParticles(skid, ParticleShape::Puff, SnowMist(color));
    auto& spray = skid.Add<VFXSkierParticles>();
    spray._emitCount = 2;
    spray._interval = 0.012f;
    spray._leanAlphaEmissionCurve = Curve::Linear({{0.0f, 0.0f}, {0.15f, 0.1f}, {1.0f, 0.9f}});
    spray._outsideOfTrackMultiplier = 0.8f;
    spray._brakingMultiplier = 0.9f;
    spray._inheritedVelocityMulitplier = 0.88f;
    spray._leanMultiplier = 1.0f;
    spray._velocityMultiplier = 0.1f;
    spray._randomizeVelocity = 0.04f;
    spray._velocityOffset = Axis::Up * 1.6f;
    spray._fixedUpdate = false;

    auto& clouds = AddParticles(root.CreateChild("Edge Clouds"), ParticleShape::Puff, SnowMist(color));
    auto& grains = AddParticles(root.CreateChild("Edge Grains"), ParticleShape::Grain, SnowGrains(color));
    Streak(grains);
    // The effect is made first, as the connection takes it as its target. `EdgeSnow` declares its
    // inputs in its constructor, so they exist by then.
    root.Add<VFXConnections>(root.Add<EdgeSnow>(clouds, grains), SnowLayers);
}

// Each kind of spark gets its own object, because `Sparks` emits from the system it finds beside
// it and has its own connection to feed it. `perMetre` counts over the way covered: 3 per metre at
// 20 m/s are 60 a second.
void AddSparks(SceneObject& root, std::string name, ParticleShape shape, float perMetre, ParticleSettings settings) {
    SceneObject& object = root.CreateChild(std::move(name));
    object.GetTransform().SetLocalPosition({0.0f, 0.08f, -0.3f});
    const ParticleSystem& system = AddParticles(object, shape, std::move(settings));
    if (shape == ParticleShape::Grain) {
        Streak(system);
    }
    object.Add<VFXConnections>(object.Add<Sparks>(perMetre), SnowLayers);
}

void AddSkiTrack(SceneObject& root, Color color) {
    SceneObject& object = root.CreateChild("Ski Track");
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, -0.3f});
    auto& track = object.Add<SkierTrail>();
    track.Material = TrailMaterial(root.GetWorld(), "TRACK", color);
    track.LayerMask = SnowLayers;
    track.RectangleScale = {0.1f, 0.3f};
}

/// A level band of about 20 m that also follows through the air. Those of a higher `order` are drawn over it.
VFXTrailRenderer& AddBand(SceneObject& root, const std::shared_ptr<Material>& material, float width, int order) {
    // Changes the material it is given, so each band needs a fresh one. Passing the same one twice
    // would add both orders to it.
    material->Queue += order;
    auto& band = root.CreateChild("Band").Add<VFXTrailRenderer>();
    band.Material = material;
    band.LayerMask = SnowLayers;
    // Spacing times slots gives the length of the band, so a finer spacing needs more slots to
    // reach as far back.
    band.MinVertexDistance = 0.35f;
    band.Resolution = 48;
    band.PositionOffset = {0.0f, 0.05f, -0.35f};
    // The direction of the width, in the object's own space: the band lies flat while the object
    // is level, and rolls with it.
    band.Normal = Axis::Right;
    // Runs from the newest end, so the band appears within its first 1.5% and starts to fade at
    // 45% of its length.
    band.Gradient = FadeInAndOut(0.015f, 0.45f);
    band.Width = width;
    band.WorldSpaceUV = true;
    // V then wraps once in a kilometre, and the shader turns it back into metres.
    band.WidthCurveWorldSpaceMult = 0.001f;
    // Samples after each frame, so the head keeps up with the drawn skier and not with the last
    // fixed step.
    band.UpdateInFixedUpdate = false;
    return band;
}

/// A band behind one ski, which lies level however far that is on its edge.
VFXTrailRenderer& AddSkiBand(SceneObject& root, const std::shared_ptr<Material>& material, float width) {
    // Puts the bands of the skis above those of the ground mount, whose orders are -1 and 1.
    VFXTrailRenderer& band = AddBand(root, material, width, 60);
    // Rays run against the normal, so it has to point up in the world: the sideways one from
    // `AddBand` would miss the snow. The width then comes from the ground, across the movement,
    // whatever the ski's tilt.
    band.Normal = Axis::Up;
    band.NormalWorldSpace = true;
    band.RayhitNormal = band.RayhitNormalRotated = true;
    band.PositionOffset = {0.0f, 0.02f, -0.55f};
    return band;
}

void DressPowderGround(SceneObject& root, const TrailColors& colors) {
    auto& scrape = AddBand(root, TrailMaterial(root.GetWorld(), "SCRAPE", colors.Track, colors.Glow), 0.5f, -1);
    // The rectangle now sets the width, and the 0.5 passed above no longer shapes the band. The
    // offset's y still counts, and lifts the fitted points 1 cm off the snow.
    scrape.ConformToRectangle = true;
    scrape.RectangleScale = {0.5f, 1.3f};
    scrape.PositionOffset = {0.0f, 0.01f, 0.0f};
}

void DressRibbonGround(SceneObject& root, const TrailColors& colors) {
    AddBand(root, TrailMaterial(root.GetWorld(), "CHEVRONS", colors.Track, colors.Glow), 0.6f, 1);
}

void DressRibbonSki(SceneObject& root, const TrailColors& colors) {
    AddSkiBand(root, TrailMaterial(root.GetWorld(), "RIBBON", colors.Glow, colors.Sparks), 0.13f);
}

// The band uses `Glow` with `Track` as the accent, while the skis' bands have `Track` as their
// main colour, so the two layers of fire stay distinct.
void DressFireGround(SceneObject& root, const TrailColors& colors) {
    AddBand(root, TrailMaterial(root.GetWorld(), "FIRE", colors.Glow, colors.Track), 1.0f, 1);
    // Shared by flames and embers, so both go through the same colours over their own lifetimes,
    // whichever lives longer.
    const Gradient cooling{{{0.0f, colors.Sparks}, {0.35f, colors.Track}, {0.9f, colors.Glow}},
                           {{0.0f, 0.6f}, {0.1f, 1.0f}, {0.6f, 0.8f}, {1.0f, 0.0f}}};
    // The negative gravity makes the flames rise. At 3.2 per metre and 0.4 s of life at most, the
    // 70 places last up to about 54 m/s.
    AddSparks(root, "Flames", ParticleShape::Flame, 3.2f,
              {.MaxParticles = 70,
               .Shape = {0.34f, 0.0f, 0.3f},
               .StartVelocity = Axis::Up * 0.9f,
               .Scatter = 0.5f,
               .Gravity = -2.0f,
               .Drag = 0.8f,
               .Lifetime = {0.22f, 0.4f},
               .Size = {0.13f, 0.26f},
               .SizeOverLife = Curve::Linear({{0.0f, 0.5f}, {0.3f, 1.0f}, {1.0f, 0.55f}}),
               .ColorOverLife = cooling});
    // Starts from the snow's grains for their size, spread and pool, then replaces what would make
    // them fall like snow. As grains, `AddSparks` also streaks them.
    ParticleSettings embers = SnowGrains(Color{});
    embers.StartVelocity = Axis::Up * 2.2f;
    embers.Gravity = 2.0f;
    embers.ColorOverLife = cooling;
    AddSparks(root, "Embers", ParticleShape::Grain, 4.0f, embers);
}

void DressFireSki(SceneObject& root, const TrailColors& colors) {
    AddSkiBand(root, TrailMaterial(root.GetWorld(), "FIRE", colors.Track, colors.Sparks), 0.26f);
}

void DressStarsGround(SceneObject& root, const TrailColors& colors) {
    auto& band = AddBand(root, TrailMaterial(root.GetWorld(), "STARS", colors.Track, colors.Glow), 1.3f, 1);
    // Narrow at the skier and wider behind: 1.3 * 0.45 = 0.59 m at the newest end, 1.04 m after a
    // tenth of the length and the full 1.3 m at the oldest.
    band.WidthCurve = Curve::Linear({{0.0f, 0.45f}, {0.1f, 0.8f}, {1.0f, 1.0f}});
    AddSparks(root, "Stars", ParticleShape::Star, 3.0f,
              {.MaxParticles = 90,
               .Shape = {0.3f, 0.05f, 0.2f},
               .StartVelocity = Axis::Up * 1.5f,
               .Scatter = 1.7f,
               .Gravity = 1.0f,
               .Drag = 0.5f,
               .Lifetime = {0.5f, 0.9f},
               .Size = {0.08f, 0.2f},
               .Spin = 5.0f,
               .Palette = {colors.Sparks, colors.Sparks, colors.Glow, colors.Track},
               .SizeOverLife = Curve::Linear({{0.0f, 0.3f}, {0.15f, 1.0f}, {0.7f, 1.0f}, {1.0f, 0.0f}})});
}

void DressStarsSki(SceneObject& root, const TrailColors& colors) {
    AddSkiBand(root, TrailMaterial(root.GetWorld(), "RIBBON", colors.Sparks, colors.Spray), 0.05f);
}

// The names have to match the items' `Effect` exactly. The table lives as long as the program, so
// the templates can keep pointers into it.
constexpr TrailLook TrailLooks[] = {{"powder", DressPowderGround, nullptr},
                                    {"ribbon", DressRibbonGround, DressRibbonSki},
                                    {"fire", DressFireGround, DressFireSki},
                                    {"stars", DressStarsGround, DressStarsSki}};

} // namespace

// An unknown effect throws here, when the template is made, and not later when something is built
// from it. Any mount other than "Ground" is taken for a ski.
Template TrailTemplate(const ItemRecord& item, std::string_view mount) {
    const TrailLook* look = std::find_if(std::begin(TrailLooks), std::end(TrailLooks),
                                         [&item](const TrailLook& known) { return known.Name == item.Effect; });
    if (look == std::end(TrailLooks)) {
        throw std::invalid_argument("There is no trail effect named '" + item.Effect + "'.");
    }
    // Copied out of the item, so that the template does not depend on the record staying alive.
    // The item needs at least four colours, as `at` throws for a missing one.
    const TrailColors colors{item.Colors.at(0), item.Colors.at(1), item.Colors.at(2), item.Colors.at(3)};
    if (mount == "Ground") {
        return [look, colors](SceneObject& root) {
            // Only a tinge: snow in a full colour looks like sand.
            AddSpray(root, Lerp(Color{}, colors.Spray, 0.4f));
            look->DressGround(root, colors);
        };
    }
    return [look, colors](SceneObject& root) {
        AddSkiTrack(root, colors.Track);
        if (look->DressSki) {
            look->DressSki(root, colors);
        }
    };
}

} // namespace vellora
