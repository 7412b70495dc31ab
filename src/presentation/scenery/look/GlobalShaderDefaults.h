#pragma once

#include "engine/render/gpu/Texture.h"
#include "engine/scene/Component.h"

namespace vellora {

namespace engine {
class PropertyBlock;
} // namespace engine

/// The values that all the game's shaders share.
struct ShaderDefaultsProfile {
    /// Tints the snow where the sky is hidden from it, by its alpha.
    engine::Color ShadowColor{0, 0, 0, 1};
    /// The haze, in metres from the camera; the colour's alpha is its density at the end.
    float FogStartDepth = 0;
    float FogEndDepth = 10000;
    engine::Color FogColor{1, 1, 1, 0.5f};
    /// The colour of the air from the horizon (left) to the zenith.
    std::shared_ptr<const engine::Texture> FogGradient;
    /// Laid over the sky by its alpha.
    engine::Color SkyboxTint{1, 1, 1, 0};
    /// What glossy things reflect, as seen on a ball.
    std::shared_ptr<const engine::Texture> SecondaryMatcap;
    engine::Color SecondaryMatcapColor;
};

/// Takes part in the blend of profiles while it is enabled.
class GlobalShaderDefaults : public engine::Component {
public:
    explicit GlobalShaderDefaults(std::shared_ptr<const ShaderDefaultsProfile> profile, float priority = 0,
                                  float weight = 1)
        : Weight(weight), Priority(priority), Profile(std::move(profile)) {}

    /// Call this after changing a member.
    void UpdateShaderDefaults();

    /// 0 to 1. That of the lowest priority counts in full, whatever this says.
    float Weight;
    float Priority;
    std::shared_ptr<const ShaderDefaultsProfile> Profile;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Blends the enabled components' profiles in the order of their priorities. Each world has one.
class GlobalShaderDefaultsController {
public:
    void AddGlobalShaderDefaults(const GlobalShaderDefaults& defaults, engine::PropertyBlock& globals);
    void RemoveGlobalShaderDefaults(const GlobalShaderDefaults& defaults, engine::PropertyBlock& globals);
    /// Without any profile the globals keep their values.
    void UpdateShaderDefaults(engine::PropertyBlock& globals);
    /// No shadow tint and no haze.
    static void SetShaderDefaultsToNeutral(engine::PropertyBlock& globals);

private:
    std::vector<const GlobalShaderDefaults*> list;
};

} // namespace vellora
