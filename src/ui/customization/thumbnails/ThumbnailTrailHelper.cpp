/*
 * Plays trail effects by hand within a single call, so that a still picture can show them as if
 * they had been running. `Handle` first steps the sprays through a series of puffs, then drags the
 * ribbons along a straight line. Both take their number of steps from `iterations`.
 */
#include "ui/customization/thumbnails/ThumbnailTrailHelper.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "presentation/effects/VFXSkierParticles.h"
#include "presentation/effects/VFXTrailRenderer.h"
#include "simulation/SimulationState.h"

namespace vellora {

void ThumbnailTrailHelper::Handle() const {
    for (engine::ParticleSystem* particles : Object().GetAllInChildren<engine::ParticleSystem>()) {
        if (auto* spray = particles->Object().Get<IVFXSkierParticles>()) {
            ThrowSpray(*spray, *particles);
        }
    }
    for (VFXTrailRenderer* ribbon : Object().GetAllInChildren<VFXTrailRenderer>()) {
        LayRibbon(*ribbon);
    }
}

SimulationState ThumbnailTrailHelper::PassingSkier() const {
    SimulationState state = SimulationState::NewDefault();
    state.Velocity = DVector3::Forward * F64::FromFloat(velocity);
    state.Lean = F64::FromFloat(lean);
    state.SkierStatus = SkierStatus::RACING;
    return state;
}

void ThumbnailTrailHelper::ThrowSpray(IVFXSkierParticles& spray, engine::ParticleSystem& particles) const {
    constexpr float OwnTimeStep = -1.0f;
    particles.Stop();
    particles.Clear();
    particles.SetRandomSeed(randomSeed);
    // With the system's own emission off, the particles are left to the puffs below.
    particles.EmissionEnabled = false;
    particles.GetTransform().SetLocalPosition(engine::Vector3(0.0f));
    spray.SetInMenu(true);
    spray.SetTimeStep(simulationTime);
    particles.Play();

    const SimulationState skier = PassingSkier();
    // Time moves on after each puff, so the puffs differ in age: with 24 steps of 0.018 s, the
    // first ends up 0.432 s old and the last 0.018 s.
    for (std::uint32_t puff = 0; puff < iterations; ++puff) {
        spray.UpdateParticleSystem(skier, OwnTimeStep);
        particles.Simulate(simulationTime);
    }
}

void ThumbnailTrailHelper::LayRibbon(VFXTrailRenderer& ribbon) const {
    constexpr float HalfLength = 2.0f;
    const engine::Vector3 start = GetTransform().Position() - GetTransform().Forward() * HalfLength;
    const engine::Vector3 end = GetTransform().Position() + GetTransform().Forward() * HalfLength;
    ribbon.GetTransform().SetPosition(start);
    ribbon.SetEnabled(false);
    ribbon.SetEnabled(true);
    for (std::uint32_t point = 0; point < iterations; ++point) {
        // Runs from 0 to 1 with both ends included, so 24 points on the 4 metres lie 4/23, or
        // about 0.17, metres apart. A lone point takes the start, since the division would be 0/0.
        const float along = point == 0 ? 0.0f : static_cast<float>(point) / static_cast<float>(iterations - 1);
        ribbon.GetTransform().SetPosition(engine::Lerp(start, end, along));
        ribbon.UpdatePoints(true);
    }
}

} // namespace vellora
