/*
 * Makes the particle systems and trail materials that the effect builders share. One helper gives
 * both kinds of material a transparent state and the world's common noise tile, and the callers
 * add the shader option and the place in the render queue. What they return stays open to change,
 * so a builder can go on tuning it.
 */
#include "presentation/effects/looks/EffectKit.h"

#include "engine/render/gpu/Texture.h"
#include "engine/scene/World.h"
#include "presentation/scenery/paint/Field.h"
#include "presentation/scenery/paint/Fractals.h"

namespace vellora {

using namespace engine;

namespace {

/// A tile of billows in red and of fine grain in green.
Image PaintEffectNoise() {
    constexpr int Side = 64;
    return PaintImage({Side, Side}, [](int x, int y) {
        const Vector2 uv = Vector2(x, y) / float{Side};
        return Vector4(0.5f + 0.65f * Fractals::Clouds(41, uv * 4.0f, 3, {4, 4}),
                       0.5f + 0.8f * Fractals::Clouds(43, uv * 16.0f, 2, {16, 16}), 0, 1);
    });
}

// Fetched through the world's `Shared`, so that materials use one tile instead of painting one
// each.
struct EffectNoise {
    std::shared_ptr<const Texture> Tile =
        std::make_shared<Texture>(PaintEffectNoise(), Sampling{TextureFilter::Linear, TextureWrap::Repeat});
};

std::shared_ptr<Material> EffectMaterial(World& world, std::string shader) {
    auto material = std::make_shared<Material>(std::move(shader), RenderState::Transparent());
    material->SetTexture("_Noise", world.Shared<EffectNoise>().Tile);
    return material;
}

} // namespace

ParticleSystem& AddParticles(SceneObject& object, ParticleShape shape, ParticleSettings settings) {
    constexpr std::array Options{"PUFF", "GRAIN", "FLAME", "STAR", "CONFETTI"};
    // `Options` has to keep the order of `ParticleShape`: `Star` is 3, so it picks "STAR" and
    // moves the queue up by 13.
    const auto index = static_cast<std::size_t>(shape);
    const auto material = EffectMaterial(object.GetWorld(), std::string("Effects/Particles ") + Options.at(index));
    // Clouds first, so that the small things in them stay crisp.
    material->Queue += 10 + static_cast<int>(index);
    material->SetVector("_Normal", Axis::Up);
    auto& system = object.Add<ParticleSystem>(std::move(settings));
    object.Add<ParticleRenderer>(material);
    return system;
}

std::shared_ptr<Material> TrailMaterial(World& world, std::string_view style, Color main, Color accent) {
    auto material = EffectMaterial(world, "Effects/Trail " + std::string(style));
    material->Queue = RenderQueue::Decal;
    material->SetColor("_Color", main);
    material->SetColor("_Accent", accent);
    return material;
}

// The keys ascend only if 0 < `in` <= `out` < 1. With 0.1, 0.3 and 0.7, the alpha reaches 0.7 at a
// tenth of the span, holds until 0.3 and is back at 0 by the end.
Gradient FadeInAndOut(float in, float out, float opacity) {
    return {.AlphaKeys = {{0.0f, 0.0f}, {in, opacity}, {out, opacity}, {1.0f, 0.0f}}};
}

} // namespace vellora
