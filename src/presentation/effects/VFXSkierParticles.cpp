/*
 * Drives a particle system by hand from a skier's simulation state, with the system's own emission
 * kept off. Outside a menu, either the fixed step or the end of the frame goes through Tick to
 * UpdateParticleSystem, which counts the time, emits a puff when one is due and advances the
 * particles. In a menu Tick leaves the system alone and the caller runs UpdateParticleSystem
 * itself.
 */
#include "presentation/effects/VFXSkierParticles.h"

#include "engine/effects/ParticleRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "framework/tracks/DMathUtil.h"
#include "presentation/skier/SkierAnimation.h"
#include "race/SimulationManager.h"

#include <cmath>

namespace vellora {

using namespace engine;

namespace {

constexpr PropertyId _normalID = "_Normal";

bool ThrowsSnow(const SimulationState& state) {
    using enum SkierStatus;
    const SkierStatus status = state.SkierStatus;
    const SimulationManager* host = SimulationManager::Instance();
    return !state.IsFlying && status != UNINITIALIZED && status != CRASHING && status != FINISHED &&
           status != FINISHEDCRASH && host && !host->IsRewinding() && host->Status() != SimulationStatus::Paused;
}

} // namespace

void VFXSkierParticles::OnEnable() {
    _particleSystem = Object().Get<ParticleSystem>();
    _particleSystemRenderer = Object().Get<ParticleRenderer>();
    if (const auto* animation = Object().GetInParents<SkierAnimation>()) {
        WhileEnabled(animation->OnPostTeleportCalled.Subscribe(*this, &VFXSkierParticles::PostTeleport));
    }
    _particleSystem->EmissionEnabled = false;
    _particleSystem->PlayOnEnable = false;
    _particleSystem->Stop();
    _particleSystem->Clear();
}

void VFXSkierParticles::OnFixedStep() {
    if (_fixedUpdate) {
        Tick();
    }
}

void VFXSkierParticles::OnAfterFrame() {
    if (!_fixedUpdate) {
        Tick();
    }
}

void VFXSkierParticles::Tick() {
    _particleSystem->EmissionEnabled = false;
    if (const SimulationManager* host = SimulationManager::Instance(); host && !inMenu) {
        UpdateParticleSystem(host->GetCurrentPlayerData(), GetTime().Delta);
    }
}

void VFXSkierParticles::PostTeleport() {
    _particleSystem->Clear();
    _spawnTime = -1.0f;
}

void VFXSkierParticles::UpdateParticleSystem(const SimulationState& skierData, float timeStep) {
    // Leaving here also stops _spawnTime, so time spent in the air does not shorten the wait after
    // a teleport.
    if (!inMenu && !ThrowsSnow(skierData)) {
        return;
    }
    const float seconds = inMenu || timeStep < 0.0f ? ownTimeStep : timeStep;
    _spawnTime += std::max(seconds, 0.0f);
    if (inMenu || _spawnTime > _interval) {
        // Any excess is dropped, so an update makes at most one puff: steps of 0.02 s with an
        // interval of 0.05 s give one in every third step.
        _spawnTime = 0.0f;
        Puff(skierData);
    }
    _particleSystemRenderer->Properties.SetVector(_normalID, Vector4(DMathUtil::GetVector3(skierData.GroundNormal), 1));
    if (!inMenu) {
        _particleSystem->Simulate(seconds);
    }
}

void VFXSkierParticles::Puff(const SimulationState& state) const {
    // A puff has all its particles from a fifth of the full strength on, and from there only thickens.
    const float strength = Strength(state);
    // At a strength of 0.12 and an _emitCount of 5, this gives 0.6 times 5, or 3 particles, with
    // an alpha of 31/255.
    const float count = std::nearbyint(Clamp01(5.0f * strength) * static_cast<float>(_emitCount));
    const float alpha = std::nearbyint(Clamp01(strength) * 255.0f) / 255.0f;
    _particleSystem->Emit({.Velocity = PuffVelocity(state), .StartColor = Color{}.WithAlpha(alpha)},
                          static_cast<int>(count));
}

float VFXSkierParticles::Strength(const SimulationState& state) const {
    // A menu must leave before the SimulationManager is used below. Outside one, ThrowsSnow has
    // already made sure that there is an instance.
    if (inMenu) {
        return 1.0f - _brakingMultiplier * _outsideOfTrackMultiplier;
    }
    const float skid = AngleBetween(DMathUtil::GetVector3(state.Velocity), DMathUtil::GetVector3(state.GroundForward));
    const bool isBraking = SimulationManager::Instance()->PlayerInput().Throttle.ToFloat() < 0.0f;
    float strength = _leanAlphaEmissionCurve.Evaluate(InverseLerp(0.0f, _maxAngleFromForwardToVelocity, skid));
    // Each step closes a share of the gap to 1, so the two never pass it for shares up to 1. From
    // 0.5, a braking share of 0.4 leads to 0.7, and an outside share of 0.5 then to 0.85.
    strength = Lerp(strength, 1.0f, isBraking ? _brakingMultiplier : 0.0f);
    return Lerp(strength, 1.0f, state.IsOutsideTrack ? _outsideOfTrackMultiplier : 0.0f);
}

Vector3 VFXSkierParticles::PuffVelocity(const SimulationState& state) const {
    const Vector3 velocity = DMathUtil::GetVector3(state.Velocity);
    const Vector3 aside =
        glm::cross(DMathUtil::GetVector3(state.GroundForward), DMathUtil::GetVector3(state.GroundNormal));
    // The sign of the lean picks the side, which is why _velocityMultiplier counts without its
    // own. An upright skier gets neither push nor scatter.
    const float push = state.Lean.Float() * _leanMultiplier * glm::length(velocity);
    return velocity * _inheritedVelocityMulitplier + aside * (push * std::abs(_velocityMultiplier)) + _velocityOffset +
           _particleSystem->RandomInsideUnitSphere() * (push * _randomizeVelocity * _inheritedVelocityMulitplier);
}

} // namespace vellora
