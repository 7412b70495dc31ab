/*
 * Applies one weather's entry from parallel lists to the scene and to the renderer's shared fog
 * and ambient light. SwitchWeather turns the weather into an index, and the private steps read
 * their lists at that index. Order matters: defaults are filled before materials are shaded, and
 * the air is set before the background, which may borrow the fog's tint. Steps that use at() throw
 * on a short list, while fog, ambient light and clear colour are bounds-checked and tolerate one.
 */
#include "presentation/scenery/look/WeatherSwitcher.h"

#include "engine/render/Renderer.h"
#include "engine/render/cameras/Camera.h"
#include "framework/util/Global.h"

namespace vellora {
namespace {

using namespace engine;

std::string NameOf(Weather weather) {
    switch (weather) {
        case Weather::DEFAULT: return "DEFAULT";
        case Weather::ICE: return "ICE";
        case Weather::SUN: return "SUN";
        case Weather::SNOW: return "SNOW";
        case Weather::RAIN: return "RAIN";
    }
    // Reached only by a value outside the enumerators, such as one cast from a number, which is
    // then logged as that number.
    return std::to_string(static_cast<int>(weather));
}

} // namespace

void WeatherSwitcher::SwitchWeather(vellora::Weather weather, bool useLowMaterials) {
    FillInDefaults();
    CurrentWeather = weather;
    // The first match wins if a weather is listed twice. No match gives Weather.size(), which the
    // check below catches before any list is indexed.
    const auto index = static_cast<std::size_t>(std::find(Weather.begin(), Weather.end(), weather) - Weather.begin());
    if (index == Weather.size()) {
        Infrastructure::Global::LogError("WeatherSwitcher: weather not found: " + NameOf(weather));
        return;
    }
    ShadeMaterials(index);
    SetAir(index);
    LetSnowFall(index);
    SetBackground(index);
    AssignMaterials(index, useLowMaterials);
    // The strength is looked up once per light, so a scene without shadow lights needs no entry
    // for it.
    for (const Ref<Light>& light : ShadowLights) {
        light->ShadowStrength = ShadowStrength.at(index);
    }
}

// Repeats only the air of the last switch. SwitchWeather stores even an unlisted weather in
// CurrentWeather, and for that one the air stays as it is.
void WeatherSwitcher::OnEnable() {
    // The air is the renderer's, and another scene may have changed it while this one was hidden.
    if (const auto found = std::find(Weather.begin(), Weather.end(), CurrentWeather); found != Weather.end()) {
        SetAir(static_cast<std::size_t>(found - Weather.begin()));
    }
}

void WeatherSwitcher::FillInDefaults() {
    // A list that does not hold exactly three entries is replaced even with UseHardcodedColors
    // off, so custom values survive only in lists of three.
    const auto fill = [this]<typename T>(std::vector<T>& list, std::vector<T> defaults) {
        if (UseHardcodedColors || list.size() != defaults.size()) {
            list = std::move(defaults);
        }
    };
    fill(LightmapFactor, {0.84f, 0.25f, 0.73f});
    fill(LightmapAdd, {0.125f, 0, -0.1f});
    fill(LightmapMul, {1, 1, 1.27f});
    fill(SnowColorBright, {{0.79f, 0.82f, 0.88f}, {0.84f, 0.85f, 0.87f}, {0.79f, 0.81f, 0.85f}});
    fill(SnowColorDark, {{0.4f, 0.48f, 0.57f}, {0.66f, 0.71f, 0.76f}, {0.48f, 0.5f, 0.52f}});
    fill(IceColorBright, {{0.82f, 0.86f, 0.97f}, {0.82f, 0.86f, 0.97f}, {0.79f, 0.82f, 0.9f}});
    fill(IceColorDark, {{0.34f, 0.44f, 0.58f}, {0.34f, 0.44f, 0.58f}, {0.43f, 0.44f, 0.46f}});
}

void WeatherSwitcher::ShadeMaterials(std::size_t index) const {
    Material& track = *TrackMaterial.at(index);
    if (UseHardcodedColors) {
        track.SetFloat("_LightmapFactor", LightmapFactor.at(index));
        track.SetFloat("_LightmapAdd", LightmapAdd.at(index));
        track.SetFloat("_LightmapMul", LightmapMul.at(index));
        track.SetColor("_SnowBright", SnowColorBright.at(index));
        track.SetColor("_SnowDark", SnowColorDark.at(index));
        track.SetColor("_IceBright", IceColorBright.at(index));
        track.SetColor("_IceDark", IceColorDark.at(index));
    }
    // The slope reads back from the track, so this must follow the writes above. With
    // UseHardcodedColors off it thus copies the track material's own values.
    Material& slope = *SlopeMaterial.at(index);
    for (const char* name : {"_LightmapFactor", "_LightmapAdd", "_LightmapMul"}) {
        slope.SetFloat(name, track.GetFloat(name));
    }
    for (const char* name : {"_SnowBright", "_SnowDark"}) {
        slope.SetColor(name, track.GetColor(name));
    }
}

void WeatherSwitcher::SetAir(std::size_t index) const {
    Renderer& renderer = Renderer::Of(*this);
    // The shortest of the three lists decides: with sizes 3, 3 and 2, index 2 leaves the previous
    // fog in place.
    if (index < std::min({FogColor.size(), FogStart.size(), FogEnd.size()})) {
        renderer.DistanceFog = {true, FogColor[index], FogStart[index], FogEnd[index]};
    }
    // With one entry, index 2 reads entry 0. With none, the entry equals the index, fails the test
    // and keeps the current ambient light.
    if (const std::size_t entry = SceneAmbient.size() == 1 ? 0 : index; entry < SceneAmbient.size()) {
        renderer.AmbientLight = SceneAmbient[entry];
    }
}

void WeatherSwitcher::LetSnowFall(std::size_t index) const {
    for (std::size_t entry = 0; entry < SnowParticles.size(); ++entry) {
        if (ParticleSystem* snow = SnowParticles[entry].Get()) {
            snow->PlayOnEnable = entry == index;
            if (entry == index) {
                snow->Play();
            } else {
                snow->Stop();
                // Stopping alone ends new flakes; clearing also removes those still in the air.
                snow->Clear();
            }
        }
    }
}

void WeatherSwitcher::SetBackground(std::size_t index) const {
    const auto& sky = Skybox.at(index);
    const auto cameras = TrackCamera ? TrackCamera->GetAllInChildren<Camera>() : std::vector<Camera*>();
    // The camera with the lowest Depth gets the background. Without a TrackCamera the list is
    // empty and the end iterator skips the block.
    const auto lowest =
        std::min_element(cameras.begin(), cameras.end(), [](auto* a, auto* b) { return a->Depth < b->Depth; });
    if (lowest != cameras.end()) {
        (*lowest)->Background =
            index < ClearCamColor.size() ? ClearCamColor[index] : Renderer::Of(*this).DistanceFog.Tint;
        (*lowest)->Clear = sky ? ClearMode::DepthOnly : ClearMode::SolidColor;
    }
    if (TargetSkybox) {
        TargetSkybox->SetEnabled(sky != nullptr);
        TargetSkybox->SetMaterial(sky);
    }
}

// Plain indexing relies on ShadeMaterials having already checked both material lists with at() for
// the same index.
void WeatherSwitcher::AssignMaterials(std::size_t index, bool useLowMaterials) const {
    if (TrackGeo && !useLowMaterials) {
        for (MeshRenderer* renderer : TrackGeo->GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
            renderer->SetMaterial(TrackMaterial[index]);
        }
    }
    if (auto* slope = TrackSlope ? TrackSlope->Get<MeshRenderer>() : nullptr) {
        slope->SetMaterial(SlopeMaterial[index]);
    }
}

} // namespace vellora
