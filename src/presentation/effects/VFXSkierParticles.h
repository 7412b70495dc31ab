#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace vellora {

namespace engine {
class ParticleRenderer;
class ParticleSystem;
} // namespace engine

struct SimulationState;

/// A skier's spray, as a thumbnail drives it without a race.
class IVFXSkierParticles {
public:
    /// In a menu every update makes a puff, and the caller advances the particle system.
    virtual bool InMenu() const = 0;
    virtual void SetInMenu(bool value) = 0;
    /// The seconds of an update in a menu, and of any that is given a negative step.
    virtual float TimeStep() const = 0;
    virtual void SetTimeStep(float seconds) = 0;

    virtual void UpdateParticleSystem(const SimulationState& skierData, float timeStep) = 0;

protected:
    ~IVFXSkierParticles() = default;
};

/// Throws puffs of snow from the particle system on its object: stronger in a skid, when braking and off the piste.
/// It follows the player's state, whichever skier carries it, and its snow stands still whenever the skis throw none.
class VFXSkierParticles final : public engine::Component, public IVFXSkierParticles {
public:
    bool InMenu() const override { return inMenu; }
    void SetInMenu(bool value) override { inMenu = value; }
    float TimeStep() const override { return ownTimeStep; }
    void SetTimeStep(float seconds) override { ownTimeStep = seconds; }
    void UpdateParticleSystem(const SimulationState& skierData, float timeStep) override;

    /// Drops the spray, and makes none for a second.
    void PostTeleport();

    /// The particles of a full puff, and the seconds between puffs.
    int _emitCount = 5;
    float _interval = 0.01f;
    /// The strength, over the skid's share of the greatest angle, which is in degrees.
    engine::Curve _leanAlphaEmissionCurve = engine::Curve::Linear({{0.0f, 0.0f}, {1.0f, 1.0f}});
    float _maxAngleFromForwardToVelocity = 15.0f;
    /// The shares of the missing strength that these add.
    float _outsideOfTrackMultiplier = 0.0f;
    float _brakingMultiplier = 0.0f;

    /// The share of the skier's velocity that the snow keeps.
    float _inheritedVelocityMulitplier = 1.0f;
    /// The lean pushes the snow sideways by these two times the speed, and scatters it.
    float _leanMultiplier = 5.0f;
    float _velocityMultiplier = 0.0f;
    float _randomizeVelocity = 0.0f;
    engine::Vector3 _velocityOffset{0.0f};
    /// Otherwise it emits after each frame.
    bool _fixedUpdate = true;

private:
    void OnEnable() override;
    void OnFixedStep() override;
    void OnAfterFrame() override;
    void Tick();

    float Strength(const SimulationState& state) const;
    engine::Vector3 PuffVelocity(const SimulationState& state) const;
    void Puff(const SimulationState& state) const;

    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Ref<engine::ParticleRenderer> _particleSystemRenderer;
    /// The seconds gathered since the last puff.
    float _spawnTime = -2.0f;
    bool inMenu = false;
    float ownTimeStep = 0.0f;
};

} // namespace vellora
