#pragma once

#include "engine/effects/ParticleRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

// What the effects are made of.
namespace vellora {

enum class ParticleShape { Puff, Grain, Flame, Star, Confetti };

/// Gives the object a particle system and the renderer for it.
engine::ParticleSystem& AddParticles(engine::SceneObject& object, ParticleShape shape,
                                     engine::ParticleSettings settings);

/// `style` is one of the options of Effects/Trail.glsl, which says what it does with the colours.
std::shared_ptr<engine::Material> TrailMaterial(engine::World& world, std::string_view style, engine::Color main,
                                                engine::Color accent = {});

/// White that appears over the first share and fades out from the second on.
engine::Gradient FadeInAndOut(float in, float out, float opacity = 1.0f);

} // namespace vellora
