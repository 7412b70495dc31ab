#pragma once

#include "engine/effects/ParticleSystem.h"
#include "engine/render/Light.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "track/Weather.h"

namespace vellora {

class WeatherSwitcherBase : public engine::Component {
public:
    virtual void SwitchWeather(Weather /*weather*/, bool /*useLowMaterials*/) {}
};

/// The looks of a track scene, one for each weather. Entry i of every list belongs to entry i of `Weather`. It is for
/// the eye only: the simulation's ground is the same in all of them.
class WeatherSwitcher : public WeatherSwitcherBase {
public:
    /// An unlisted weather is logged and changes nothing. Throws when a list of materials, skies or shadow strengths
    /// is too short. With `useLowMaterials`, the track geometry keeps its materials.
    void SwitchWeather(vellora::Weather weather, bool useLowMaterials) override;

    std::vector<vellora::Weather> Weather;
    /// The last one asked for.
    vellora::Weather CurrentWeather = vellora::Weather::DEFAULT;

    /// Puts the built-in values in the next seven lists, and those into the track's material. Off, the material
    /// keeps its own.
    bool UseHardcodedColors = true;
    std::vector<float> LightmapFactor, LightmapAdd, LightmapMul;
    std::vector<engine::Color> SnowColorBright, SnowColorDark, IceColorBright, IceColorDark;

    /// The slope's material takes its light and snow colours from the track's.
    std::vector<std::shared_ptr<engine::Material>> TrackMaterial, SlopeMaterial;
    /// Null for a plain background.
    std::vector<std::shared_ptr<const engine::Material>> Skybox;
    std::vector<engine::Color> ClearCamColor, FogColor;
    std::vector<float> FogStart, FogEnd, ShadowStrength;
    /// A single entry serves every weather.
    std::vector<engine::Color> SceneAmbient;

    /// Falling snow; null for a weather without.
    std::vector<engine::Ref<engine::ParticleSystem>> SnowParticles;
    engine::Ref<engine::MeshRenderer> TargetSkybox;
    engine::Ref<engine::SceneObject> TrackCamera, TrackGeo, TrackSlope;
    std::vector<engine::Ref<engine::Light>> ShadowLights;

private:
    void OnEnable() override;
    void FillInDefaults();
    void ShadeMaterials(std::size_t index) const;
    void SetAir(std::size_t index) const;
    void LetSnowFall(std::size_t index) const;
    void SetBackground(std::size_t index) const;
    void AssignMaterials(std::size_t index, bool useLowMaterials) const;
};

} // namespace vellora
