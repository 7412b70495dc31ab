/*
 * Moves particles through their lives and gives birth to new ones. Each frame a playing system
 * calls Advance, which splits the time into short steps that first move the old particles and then
 * emit at the set rate. Simulate takes the same path by hand, and outside callers may also call
 * Emit directly. Particles stay in order of birth, which the renderer relies on to draw the oldest
 * first.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/scene/SceneObject.h"

#include <cmath>

namespace vellora::engine {

ParticleSystem::ParticleSystem(ParticleSettings particleSettings) : settings(std::move(particleSettings)) {
    // Emit stops at this same limit, so the list does not have to grow later.
    particles.reserve(settings.MaxParticles);
}

void ParticleSystem::OnEnable() {
    playing = PlayOnEnable;
}

void ParticleSystem::OnFrame() {
    if (playing) {
        Advance(GetTime().Delta);
    }
}

// Includes inactive objects, so a system there is also set playing, stopped or cleared.
std::vector<ParticleSystem*> ParticleSystem::Family() const {
    return Object().GetAllInChildren<ParticleSystem>(Search::IncludeInactive);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Family()) {
        system->playing = true;
        system->playedSeconds = 0.0f;
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Family()) {
        system->playing = false;
    }
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Family()) {
        system->particles.clear();
    }
}

void ParticleSystem::Simulate(float seconds, bool restart) {
    if (restart) {
        Clear();
        // Called for its reset of `playedSeconds`; the loop below turns `playing` off again.
        Play();
    }
    for (ParticleSystem* system : Family()) {
        system->playing = false;
        system->Advance(seconds);
    }
}

void ParticleSystem::Advance(float seconds) {
    // Were the fixed step 0.02 s, 0.05 s would become three steps of about 0.0167 s. Zero seconds
    // give no steps, so the divisions below are not reached.
    const int steps = static_cast<int>(std::ceil(seconds / Time::FixedDelta));
    for (int step = 0; step < steps; ++step) {
        // Moving comes before emitting, so a particle is not aged in the step of its birth.
        MoveParticles(seconds / static_cast<float>(steps));
        EmitAtRate(seconds / static_cast<float>(steps));
    }
}

void ParticleSystem::MoveParticles(float seconds) {
    // An exponential makes the drag over a given time the same however it is split into steps. A
    // `Drag` of 1 keeps about 37% after a second.
    const float kept = std::exp(-settings.Drag * seconds);
    for (Particle& particle : particles) {
        particle.Velocity = particle.Velocity * kept - Axis::Up * (settings.Gravity * seconds);
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
        particle.Age += seconds;
    }
    // `erase_if` keeps the order of those that remain.
    std::erase_if(particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::EmitAtRate(float seconds) {
    playedSeconds += seconds;
    if (!EmissionEnabled || (settings.Duration > 0.0f && playedSeconds > settings.Duration)) {
        return;
    }
    // Carries fractions over: a rate of 30 in steps of 0.02 s owes 0.6 each time, so successive
    // steps emit 0, 1, 0 and 1. Births refused because the system is full are not made up later.
    owed += settings.Rate * seconds;
    const float whole = std::floor(owed);
    owed -= whole;
    Emit({}, static_cast<int>(whole));
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
    const Quaternion rotation = GetTransform().Rotation();
    const Vector3 middle = params.Position.value_or(GetTransform().Position());
    // A velocity from `params` is taken as it is, in world space, while the settings' own is
    // turned with the emitter.
    const Vector3 velocity = params.Velocity.value_or(rotation * settings.StartVelocity);
    for (; count > 0 && particles.size() < settings.MaxParticles; --count) {
        const auto color = static_cast<std::size_t>(random.Range(0, static_cast<int>(settings.Palette.size())));
        particles.push_back({.Position = middle + rotation * (RandomInsideUnitCube() * settings.Shape),
                             .Velocity = velocity + RandomInsideUnitSphere() * settings.Scatter,
                             .Tint = settings.Palette.at(color) * params.StartColor,
                             .Size = random.Range(settings.Size.Min, settings.Size.Max),
                             .Angle = random.Range(-Pi, Pi),
                             .Spin = random.Range(-settings.Spin, settings.Spin),
                             .Lifetime = random.Range(settings.Lifetime.Min, settings.Lifetime.Max),
                             .Variation = random.Value()});
    }
}

Vector3 ParticleSystem::RandomInsideUnitCube() {
    return {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
}

// Draws points in the cube until one falls inside the sphere, which spreads them evenly through
// its volume. About half the tries succeed, so the count of numbers drawn varies.
Vector3 ParticleSystem::RandomInsideUnitSphere() {
    while (true) {
        if (const Vector3 point = RandomInsideUnitCube(); glm::dot(point, point) <= 1.0f) {
            return point;
        }
    }
}

} // namespace vellora::engine
