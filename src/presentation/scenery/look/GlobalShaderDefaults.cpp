/*
 * Mixes the profiles of all enabled components into one and writes it to the renderer's globals.
 * Enabling or disabling a component changes the list in the world's controller, which then blends
 * afresh from the lowest priority upwards. A change to a component's members has no such trigger,
 * so `UpdateShaderDefaults` must be called for it.
 */
#include "presentation/scenery/look/GlobalShaderDefaults.h"

#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace vellora {
namespace {

using namespace engine;

constexpr PropertyId GlobalShadowColor("_GlobalShadowColor");
constexpr PropertyId GlobalFogStartDepth("_GlobalFogStartDepth");
constexpr PropertyId GlobalFogEndDepth("_GlobalFogEndDepth");
constexpr PropertyId GlobalFogColor("_GlobalFogColor");

/// Textures cannot be mixed, so those on top win.
ShaderDefaultsProfile Blend(const ShaderDefaultsProfile& base, const ShaderDefaultsProfile& top, float weight) {
    // A weight of 0.25 takes a fog end of 10000 a quarter of the way to 3600, which gives 8400.
    // The two textures come from `top` whatever the weight, even if they are null there.
    return {.ShadowColor = Lerp(base.ShadowColor, top.ShadowColor, weight),
            .FogStartDepth = Lerp(base.FogStartDepth, top.FogStartDepth, weight),
            .FogEndDepth = Lerp(base.FogEndDepth, top.FogEndDepth, weight),
            .FogColor = Lerp(base.FogColor, top.FogColor, weight),
            .FogGradient = top.FogGradient,
            .SkyboxTint = Lerp(base.SkyboxTint, top.SkyboxTint, weight),
            .SecondaryMatcap = top.SecondaryMatcap,
            .SecondaryMatcapColor = Lerp(base.SecondaryMatcapColor, top.SecondaryMatcapColor, weight)};
}

void Write(const ShaderDefaultsProfile& profile, PropertyBlock& globals) {
    globals.SetFloat("_MatcapDebug", 0);
    globals.SetColor(GlobalShadowColor, profile.ShadowColor);
    globals.SetFloat(GlobalFogStartDepth, profile.FogStartDepth);
    globals.SetFloat(GlobalFogEndDepth, profile.FogEndDepth);
    globals.SetColor(GlobalFogColor, profile.FogColor);
    globals.SetTexture("_GlobalFogGradient", profile.FogGradient);
    globals.SetColor("_GlobalSkyboxTint", profile.SkyboxTint);
    globals.SetTexture("_GlobalSecondaryMatCap", profile.SecondaryMatcap);
    globals.SetColor("_GlobalSecondaryMatCapColor", profile.SecondaryMatcapColor);
}

// The controller belongs to the world, so components in different worlds do not mix.
GlobalShaderDefaultsController& ControllerOf(const Component& component) {
    return component.GetWorld().Shared<GlobalShaderDefaultsController>();
}

} // namespace

void GlobalShaderDefaults::UpdateShaderDefaults() {
    ControllerOf(*this).UpdateShaderDefaults(Renderer::Of(*this).Globals);
}

void GlobalShaderDefaults::OnEnable() {
    ControllerOf(*this).AddGlobalShaderDefaults(*this, Renderer::Of(*this).Globals);
}

void GlobalShaderDefaults::OnDisable() {
    // The controller keeps bare pointers, so a component must leave the list before it is
    // destroyed.
    ControllerOf(*this).RemoveGlobalShaderDefaults(*this, Renderer::Of(*this).Globals);
}

void GlobalShaderDefaultsController::AddGlobalShaderDefaults(const GlobalShaderDefaults& defaults,
                                                             PropertyBlock& globals) {
    // A component is listed once at most. A second entry would blend its profile twice.
    if (std::find(list.begin(), list.end(), &defaults) == list.end()) {
        list.push_back(&defaults);
        UpdateShaderDefaults(globals);
    }
}

void GlobalShaderDefaultsController::RemoveGlobalShaderDefaults(const GlobalShaderDefaults& defaults,
                                                                PropertyBlock& globals) {
    if (std::erase(list, &defaults) > 0) {
        UpdateShaderDefaults(globals);
    }
}

void GlobalShaderDefaultsController::UpdateShaderDefaults(PropertyBlock& globals) {
    // Sorted at each update, because a priority may have changed since the last. The stable sort
    // leaves components of equal priority in their order, so the one enabled later lies on top.
    std::stable_sort(list.begin(), list.end(),
                     [](auto* left, auto* right) { return left->Priority < right->Priority; });
    std::optional<ShaderDefaultsProfile> blended;
    for (const GlobalShaderDefaults* defaults : list) {
        if (defaults->Profile) {
            // The first profile found is taken whole and its weight is not read. Components
            // without a profile are passed over, so the base is the lowest one that has a profile.
            blended = blended ? Blend(*blended, *defaults->Profile, defaults->Weight) : *defaults->Profile;
        }
    }
    if (blended) {
        Write(*blended, globals);
    }
}

void GlobalShaderDefaultsController::SetShaderDefaultsToNeutral(PropertyBlock& globals) {
    // Resets only these four values. The gradient, the sky tint and the reflections stay as they
    // were last written.
    globals.SetColor(GlobalShadowColor, {});
    globals.SetFloat(GlobalFogStartDepth, 0);
    globals.SetFloat(GlobalFogEndDepth, std::numeric_limits<float>::infinity());
    globals.SetColor(GlobalFogColor, {});
}

} // namespace vellora
