/*
 * Sets up the daylight of a scene: the sun's light, the shader defaults for haze and reflections,
 * and the looks between which a `WeatherSwitcher` can change. The small textures for the sky and
 * the reflections are painted here in code. `BuildDaylight` puts everything below one new object
 * and calls `AddLook` for each row of `Looks`. The switcher holds its looks as parallel lists, so
 * a look is known by its index, and every list must grow by one entry each time. The scenery that
 * it acts on is found by name and has to exist beforehand.
 */
#include "presentation/scenery/look/Daylight.h"

#include "engine/render/Renderer.h"
#include "engine/render/cameras/Camera.h"
#include "presentation/effects/looks/EffectKit.h"
#include "presentation/scenery/look/GlobalShaderDefaults.h"
#include "presentation/scenery/paint/Field.h"

#include <cmath>

namespace vellora {
namespace {

using namespace engine;

struct Look {
    Weather Kind;
    Color SnowBright, SnowDark, IceBright, IceDark;
    Color Ambient, SkyTint, Fog;
    float FogEnd;
};

// The order of the rows becomes the order in the switcher's lists: `SUN` is 0 and `ICE` is 1.
constexpr Look Looks[] = {
    {.Kind = Weather::SUN,
     .SnowBright = {1.0f, 0.985f, 0.955f},
     .SnowDark = {0.58f, 0.7f, 0.9f},
     .IceBright = {0.86f, 0.95f, 1.0f},
     .IceDark = {0.4f, 0.6f, 0.84f},
     .Ambient = {0.62f, 0.7f, 0.86f},
     .SkyTint = {1, 1, 1},
     .Fog = HazeColor,
     .FogEnd = 30000},
    {.Kind = Weather::ICE,
     .SnowBright = {0.965f, 0.985f, 1.0f},
     .SnowDark = {0.52f, 0.68f, 0.9f},
     .IceBright = {0.84f, 0.96f, 1.0f},
     .IceDark = {0.3f, 0.57f, 0.83f},
     .Ambient = {0.58f, 0.7f, 0.88f},
     .SkyTint = {0.94f, 0.99f, 1},
     .Fog = {0.7f, 0.84f, 0.97f},
     .FogEnd = 14000},
};

std::shared_ptr<Texture> SkyGradient() {
    constexpr int Steps = 64;
    const Vector3 horizon(HazeColor.R, HazeColor.G, HazeColor.B);
    return std::make_shared<Texture>(PaintImage({Steps, 1}, [&](int x, int) {
        const float height = static_cast<float>(x) / Steps;
        // Two ramps that overlap between heights 0.2 and 0.28, so that no edge shows where they
        // meet. At x = 16 the height is 0.25: the haze has gone 0.89 of the way to the middle
        // blue, and that 0.08 of the way to the deep blue.
        const Vector3 low = Lerp(horizon, Vector3(0.33f, 0.6f, 0.93f), height / 0.28f);
        return Vector4(Lerp(low, Vector3(0.1f, 0.32f, 0.76f), InverseLerp(0.2f, 0.85f, height)), 1);
    }));
}

/// Blue sky above, bright snow below, and most of both at the rim.
std::shared_ptr<Texture> Reflections() {
    constexpr int Side = 32;
    return std::make_shared<Texture>(PaintImage({Side, Side}, [](int x, int y) {
        // Maps pixel centres to -1 to 1: x = 0 gives -0.97 and x = 31 gives 0.97.
        const Vector2 normal = (Vector2(x, y) + 0.5f) / (Side / 2.0f) - 1.0f;
        // The fifth power keeps the middle dark and lifts only the edge: 0.12 at the centre, 0.15
        // halfway out and 1.12 at the rim. The clamp holds the corners, which lie outside the
        // ball, at the value of the rim.
        const float rim = 0.12f + std::pow(Clamp01(glm::length(normal)), 5.0f);
        // The blend goes from snow at a `normal.y` of -0.3 to sky at 0.2, so the horizon lies
        // slightly below the middle.
        return Vector4(Lerp(Vector3(0.9f, 0.92f, 1), Vector3(0.5f, 0.72f, 1), normal.y * 2 + 0.6f) * rim, 1);
    }));
}

std::shared_ptr<ShaderDefaultsProfile> BrightDay() {
    // `SkyboxTint` is left out and keeps its default alpha of 0, so the sky is not tinted.
    return std::make_shared<ShaderDefaultsProfile>(ShaderDefaultsProfile{.ShadowColor = {0.66f, 0.74f, 0.86f, 1},
                                                                         .FogStartDepth = 40,
                                                                         .FogEndDepth = 3600,
                                                                         .FogColor = HazeColor.WithAlpha(0.58f),
                                                                         .FogGradient = SkyGradient(),
                                                                         .SecondaryMatcap = Reflections(),
                                                                         .SecondaryMatcapColor = {0.4f, 0.4f, 0.4f}});
}

/// Keeps its object some way ahead of the main camera.
class AheadOfCamera : public Component {
    void OnFrame() override {
        if (const Camera* camera = Renderer::Of(*this).MainCamera()) {
            // The point is in the camera's own space, so it turns with the camera. Only the
            // position is set; the object keeps its rotation, and without a main camera it stays
            // where it is.
            GetTransform().SetPosition(camera->GetTransform().TransformPoint({0, 2, 17}));
        }
    }
};

/// The crystals that drift through very cold air.
ParticleSystem& BuildIceDust(SceneObject& parent) {
    SceneObject& object = parent.CreateChild("IceDust");
    object.Add<AheadOfCamera>();
    // At a rate of 100 and a mean lifetime of 1.5 about 150 grains are alive at once, just within
    // the limit of 160. The alpha keys fade each grain in and out, so that none pops up or
    // vanishes at full strength.
    return AddParticles(object, ParticleShape::Grain,
                        {.MaxParticles = 160,
                         .Rate = 100,
                         .Shape = {11, 4, 13},
                         .StartVelocity = {0.8f, -0.6f, 0},
                         .Scatter = 0.4f,
                         .Lifetime = {1.2f, 1.8f},
                         .Size = {0.04f, 0.08f},
                         .ColorOverLife = {.AlphaKeys = {{0, 0}, {0.15f, 1}, {0.7f, 1}, {1, 0}}}});
}

// Makes new materials for each look, so that its colours do not touch those of another.
void AddLook(WeatherSwitcher& switcher, const Look& look) {
    const auto piste = std::make_shared<Material>("Scenery/Piste");
    piste->SetFloat("_LightmapFactor", 1);
    piste->SetFloat("_LightmapMul", 1.0f);
    piste->SetColor("_SnowBright", look.SnowBright);
    piste->SetColor("_SnowDark", look.SnowDark);
    piste->SetColor("_IceBright", look.IceBright);
    piste->SetColor("_IceDark", look.IceDark);
    const auto valley = std::make_shared<Material>("Scenery/Valley");
    // The ground covers the most pixels, so it comes after what stands on it and hides it.
    piste->Queue = RenderQueue::Cutout + 10;
    valley->Queue = RenderQueue::Cutout + 20;
    // The sky writes no depth, so it cannot hide anything that is drawn after it.
    const auto sky = std::make_shared<Material>("Scenery/Sky", RenderState{.DepthWrite = false});
    sky->Queue = RenderQueue::Sky;
    sky->SetColor("_Color", look.SkyTint);

    switcher.Weather.push_back(look.Kind);
    switcher.TrackMaterial.push_back(piste);
    switcher.SlopeMaterial.push_back(valley);
    switcher.Skybox.push_back(sky);
    // Only `ICE` has particles. The other look adds a null entry, which keeps this list in step
    // with the rest.
    switcher.SnowParticles.emplace_back(look.Kind == Weather::ICE ? &BuildIceDust(switcher.Object()) : nullptr);
    switcher.SceneAmbient.push_back(look.Ambient);
    switcher.FogColor.push_back(look.Fog);
    switcher.FogStart.push_back(100);
    switcher.FogEnd.push_back(look.FogEnd);
    switcher.ShadowStrength.push_back(1);
}

} // namespace

WeatherSwitcher& BuildDaylight(SceneObject& parent, Vector3 sun) {
    SceneObject& object = parent.CreateChild("Daylight");
    SceneObject& light = object.CreateChild("Sun");
    // `sun` points towards the sun, but the light has to shine away from it.
    light.GetTransform().SetRotation(LookRotation(-sun));
    object.Add<GlobalShaderDefaults>(BrightDay());
    auto& switcher = object.Add<WeatherSwitcher>();
    switcher.UseHardcodedColors = false;
    switcher.ShadowLights = {light.Add<Light>()};
    switcher.TrackGeo = parent.Find("Piste");
    switcher.TrackSlope = parent.Find("Valley");
    // Checked because the object is used at once, whereas the two lookups above only store what
    // they find.
    if (const SceneObject* sky = parent.Find("Sky")) {
        switcher.TargetSkybox = sky->Get<MeshRenderer>();
    }
    for (const Look& look : Looks) {
        AddLook(switcher, look);
    }
    return switcher;
}

} // namespace vellora
