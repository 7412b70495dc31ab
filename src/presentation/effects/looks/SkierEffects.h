#pragma once

#include "engine/effects/ParticleSystem.h"
#include "engine/effects/VisualEffect.h"

namespace vellora {

class SkierAnimationUpdater;

/// The base of the effects that `VFXConnections` feeds and that throw something from a skier's feet.
class SkiingEffect : public engine::VisualEffect {
protected:
    SkiingEffect();

    /// Once for each frame in which the skier went forwards, and was not teleported.
    virtual void Ski(engine::Vector3 velocity, float seconds) = 0;
    /// Emits `count` particles, carrying a fraction over to the next call, from along the way of this frame.
    void EmitAlongWay(engine::ParticleSystem& system, engine::EmitParams params, float count);

private:
    void OnAfterFrame() override;

    float owed = 0.0f;
};

/// The fan of snow that the edges throw out of a turn, and the burst of a landing.
class EdgeSnow final : public SkiingEffect {
public:
    EdgeSnow(engine::ParticleSystem& cloudSystem, engine::ParticleSystem& grainSystem);

private:
    void Ski(engine::Vector3 velocity, float seconds) override;
    void Carve(engine::Vector3 velocity, float seconds);
    void Land(engine::Vector3 velocity, float force) const;

    engine::Ref<engine::ParticleSystem> clouds;
    engine::Ref<engine::ParticleSystem> grains;
    engine::Vector3 lastForward{0.0f};
    /// From -1 for the hardest left turn to 1, smoothed.
    float turn = 0.0f;
    float secondsInAir = 0.0f;
};

/// Sheds the particles of the system on its object by the metre, on the snow and in the air.
class Sparks final : public SkiingEffect {
public:
    explicit Sparks(float perMetre) : density(perMetre) {}

private:
    void Ski(engine::Vector3 velocity, float seconds) override;

    float density;
};

/// On a bone: the snow that the body throws up as it falls, and for as long as it slides.
class CrashCloud final : public engine::Component {
public:
    CrashCloud(engine::ParticleSystem& cloudSystem, engine::ParticleSystem& grainSystem)
        : clouds(cloudSystem), grains(grainSystem) {}

private:
    void OnEnable() override;
    void OnAfterFrame() override;
    void Throw(int count) const;

    engine::Ref<engine::ParticleSystem> clouds;
    engine::Ref<engine::ParticleSystem> grains;
    engine::Ref<SkierAnimationUpdater> body;
    engine::Vector3 lastPosition{0.0f};
    engine::Vector3 velocity{0.0f};
    float owed = 0.0f;
    bool wasDown = false;
};

} // namespace vellora
