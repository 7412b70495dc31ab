/*
 * Builds small worlds and checks how the scenery's look reacts. Shader defaults and weather
 * entries are read back from the renderer's globals, the materials and the camera after a switch
 * or a short advance of the world. Render passes are judged by two pixels of a frame that is
 * really drawn. The weather fixture fills parallel lists, in which one index stands for one
 * weather, and its tests change single lists before they switch.
 */
#include "engine/render/StandardMaterials.h"
#include "engine/render/meshes/MeshBuilder.h"
#include "presentation/scenery/look/GlobalShaderDefaults.h"
#include "presentation/scenery/look/RenderFeatures.h"
#include "presentation/scenery/look/WeatherSwitcher.h"
#include "support/ErrorCapture.h"
#include "support/Studio.h"

#include <gmock/gmock.h>

namespace vellora {
namespace {

using namespace engine;

// The lowest priority is where the blend starts, even at weight 0, and the higher one is mixed in
// by its own weight: 10 + 0.5 * (30 - 10) = 20.
TEST(GlobalShaderDefaults, BlendsByPriorityAndKeepsTheLastLook) {
    World world;
    const PropertyBlock& globals = world.Shared<Renderer>().Globals;
    const auto add = [&](ShaderDefaultsProfile profile, float priority, float weight) -> Component& {
        return world.Permanent().Add<GlobalShaderDefaults>(std::make_shared<ShaderDefaultsProfile>(profile), priority,
                                                           weight);
    };
    // An entry without a profile must be passed over: the expected 20 needs the profile at
    // priority 1, not this one at -9, as the start of the blend.
    world.Permanent().Add<GlobalShaderDefaults>(nullptr, -9);
    auto& top = add({.FogStartDepth = 30}, 5, 0.5f);
    auto& base = add({.FogStartDepth = 10, .FogGradient = Texture::Solid({})}, 1, 0);
    EXPECT_EQ(globals.GetFloat("_GlobalFogStartDepth"), 20);
    // The upper profile has no gradient, so none is set while it takes part, although the lower
    // one brings a texture.
    EXPECT_FALSE(globals.GetTexture("_GlobalFogGradient"));

    // The order matters: with the upper profile gone first, the lower one is blended alone and
    // gives 10. Turning that off as well must leave its values in the globals.
    top.SetEnabled(false);
    base.SetEnabled(false);
    EXPECT_EQ(globals.GetFloat("_GlobalFogStartDepth"), 10);
    EXPECT_TRUE(globals.GetTexture("_GlobalFogGradient"));
}

// Index 0 of each list belongs to sun and index 1 to snow. The world is declared first because the
// references below it point into it, and they are all bound before the constructor's body uses
// them.
struct WeatherSwitcherTest : testing::Test {
    WeatherSwitcherTest() {
        switcher.Weather = {Weather::SUN, Weather::SNOW};
        switcher.TrackMaterial = {UnlitMaterial(), UnlitMaterial()};
        switcher.SlopeMaterial = {UnlitMaterial(), UnlitMaterial()};
        // Snow has no skybox, which is what hides the sky's renderer and leaves the fog colour as
        // the camera's background.
        switcher.Skybox = {UnlitMaterial(), nullptr};
        switcher.FogColor = {{1, 0, 0}, {0, 1, 0}};
        switcher.FogStart = switcher.FogEnd = {1, 2};
        // One entry for two weathers: snow, at index 1, is still expected to get this colour.
        switcher.SceneAmbient = {{0, 0, 1}};
        switcher.TargetSkybox = sky;
        switcher.TrackCamera = camera.Object();
        switcher.TrackGeo = track.Object().Parent();
    }

    World world;
    WeatherSwitcher& switcher = world.Permanent().Add<WeatherSwitcher>();
    MeshRenderer& sky = world.Permanent().Add<MeshRenderer>();
    Camera& camera = world.Permanent().CreateChild("Camera").Add<Camera>();
    MeshRenderer& track = world.Permanent().CreateChild("Track").CreateChild("Piece").Add<MeshRenderer>();
};

TEST_F(WeatherSwitcherTest, AppliesTheWeathersEntriesAndBringsTheSkyBack) {
    auto& snow = world.Permanent().CreateChild("Snow").Add<ParticleSystem>(ParticleSettings{.Rate = 100});
    switcher.SnowParticles = {nullptr, snow};
    switcher.SwitchWeather(Weather::SNOW, false);
    world.AdvanceBy(0.1);
    EXPECT_FALSE(snow.Particles().empty());
    EXPECT_EQ(track.GetMaterial(), switcher.TrackMaterial[1]);
    // The test sets 0.25 nowhere, so the factor comes from the switcher's own values.
    EXPECT_EQ(switcher.SlopeMaterial[1]->GetFloat("_LightmapFactor"), 0.25f);
    EXPECT_EQ(world.Shared<Renderer>().AmbientLight, (Color{0, 0, 1}));
    EXPECT_EQ(camera.Background, (Color{0, 1, 0}));
    EXPECT_FALSE(sky.IsEnabled());

    // With true as the second argument the track keeps the material of snow, while the sky, the
    // particles and the camera's clear mode do follow the sun.
    switcher.SwitchWeather(Weather::SUN, true);
    EXPECT_EQ(track.GetMaterial(), switcher.TrackMaterial[1]);
    EXPECT_TRUE(sky.IsEnabled());
    world.AdvanceBy(0.1);
    EXPECT_TRUE(snow.Particles().empty());
    EXPECT_EQ(camera.Clear, ClearMode::DepthOnly);
}

// The lists are put right before the weather is looked up or in spite of its failure: one error is
// reported, the track gets no material, and yet a list has changed.
TEST_F(WeatherSwitcherTest, AnUnlistedWeatherOnlyMendsTheLists) {
    test::ErrorCapture errors;
    switcher.UseHardcodedColors = false;
    // Four factors are replaced by a list that starts with 0.84, while the three values to add
    // keep their leading 1.
    switcher.LightmapFactor = {1, 2, 3, 4};
    switcher.LightmapAdd = {1, 2, 3};
    switcher.SwitchWeather(Weather::RAIN, false);
    EXPECT_THAT(errors.Lines(), testing::ElementsAre(testing::HasSubstr("WeatherSwitcher: weather not found: RAIN")));
    EXPECT_EQ(switcher.LightmapFactor[0], 0.84f);
    EXPECT_EQ(switcher.LightmapAdd[0], 1);
    EXPECT_FALSE(track.GetMaterial());
}

/// A red wall on layer 4, whose left half is behind a green one.
struct RenderFeatureTest : testing::Test {
    // Both walls start at x = -9. The red one reaches x = 9 at depth 9, the green one ends at x =
    // 0 at depth 5 and so covers the left half from nearer by.
    RenderFeatureTest() {
        Wall(9, 9, UnlitMaterial({1, 0, 0})).Object().SetLayer(4);
        Wall(0, 5, UnlitMaterial({0, 1, 0}));
    }

    MeshRenderer& Wall(float right, float z, std::shared_ptr<Material> material) {
        const auto mesh = MeshBuilder().Quad({-9, -9, z}, {-9, 9, z}, {right, 9, z}, {right, -9, z}).Build();
        return studio.Place({}).Add<MeshRenderer>(mesh, std::move(material));
    }

    // Nothing here takes the pass off again, so a second call within one test comes on top of the
    // first.
    std::pair<Pixel, Pixel> LeftAndRight(const std::shared_ptr<RenderPass>& pass) {
        studio.Renderer.AddPass(pass);
        const Image image = studio.Shoot();
        return {image.At(10, 32), image.At(54, 32)};
    }

    test::Studio studio;
};

constexpr Pixel Red{255, 0, 0}, Green{0, 255, 0};

TEST_F(RenderFeatureTest, ADownsampledLayerIsHiddenOnlyWithTheCopiedDepth) {
    using Feature = DownsampleBufferFeature;
    EXPECT_EQ(LeftAndRight(std::make_shared<Feature>(Feature::Settings{.Downsample = 2, .LayerMask = MaskOf(4)})),
              std::pair(Green, Red));
    // Without the copied depth the pass can't tell that the green wall is nearer, so the red layer
    // shows on the left too.
    EXPECT_EQ(LeftAndRight(std::make_shared<Feature>(
                  Feature::Settings{.Downsample = 0, .LayerMask = MaskOf(4), .DepthBuffer = false})),
              std::pair(Red, Red));
}

TEST_F(RenderFeatureTest, ATextureOfObjectsFadesByItsGlobalAndEndsWithTheCamera) {
    studio.Renderer.Globals.SetFloat("_Fade", 0.5f);
    const auto [left, right] = LeftAndRight(std::make_shared<RenderObjectsToTexture>(
        RenderObjectsToTexture::Settings{.LayerMask = MaskOf(4),
                                         .BlitToScreen = true,
                                         .BackgroundColor = {0, 0, 0, 0},
                                         .GlobalShaderVariableAlphaControl = "_Fade"}));
    EXPECT_EQ(left, Green);
    // Full red at a fade of 0.5 is 255 * 0.5 = 127.5, with 2 to spare for rounding.
    EXPECT_NEAR(right.R, 128, 2);
    // The texture must be out of the globals once the camera is done, or later draws could still
    // read it.
    EXPECT_FALSE(studio.Renderer.Globals.GetTexture("_GrabPassTransparent"));
}

} // namespace
} // namespace vellora
