#pragma once

#include "engine/animation/Curve.h"
#include "engine/platform/Random.h"
#include "engine/render/Gradient.h"
#include "engine/scene/Component.h"

namespace vellora::engine {

/// Each particle draws its own value from between the two.
struct Spread {
    float Min = 0.0f;
    float Max = 0.0f;
};

/// Metres and seconds. Places and velocities are along the emitter's axes; gravity pulls down the world's.
struct ParticleSettings {
    /// No more are born while this many live.
    std::size_t MaxParticles = 200;
    /// The system's own emission: this many each second after `Play`, for `Duration` or, when that is 0, for ever.
    float Rate = 0.0f;
    float Duration = 0.0f;
    /// Half the size of the box in which particles are born.
    Vector3 Shape{0.0f};
    Vector3 StartVelocity{0.0f};
    /// The radius of a random velocity on top of any other.
    float Scatter = 0.0f;
    float Gravity = 0.0f;
    /// The share of its velocity that the air takes from a particle, per second.
    float Drag = 0.0f;
    Spread Lifetime{1.0f, 1.0f};
    Spread Size{0.1f, 0.1f};
    /// The fastest turning, either way, in radians per second.
    float Spin = 0.0f;
    /// Each particle has one of these.
    std::vector<Color> Palette{Color{}};
    /// Factors over the share of its life that a particle has lived.
    Curve SizeOverLife = Curve::Linear({{0.0f, 1.0f}});
    Gradient ColorOverLife;
};

/// In world space.
struct Particle {
    Vector3 Position{0.0f};
    Vector3 Velocity{0.0f};
    Color Tint;
    float Size = 0.0f;
    float Angle = 0.0f;
    float Spin = 0.0f;
    float Age = 0.0f;
    float Lifetime = 0.0f;
    /// 0..1, for a shader to tell particles apart.
    float Variation = 0.0f;
};

/// What one emission does differently from the settings. In world space.
struct EmitParams {
    /// The middle of the shape.
    std::optional<Vector3> Position;
    std::optional<Vector3> Velocity;
    /// Multiplies the palette's colour.
    Color StartColor;
};

/// Points that fly for a while, for a `ParticleRenderer` on the same object to draw. While it plays it keeps step with
/// game time; otherwise its particles stand still until `Simulate` moves them.
class ParticleSystem final : public Component {
public:
    explicit ParticleSystem(ParticleSettings particleSettings);

    /// These four also reach the systems below this one's object.
    void Play();
    void Stop();
    void Clear();
    /// Stops the system and advances it, in steps no longer than the fixed one. `restart` clears it first.
    void Simulate(float seconds, bool restart = false);

    void Emit(const EmitParams& params, int count);
    void SetRandomSeed(std::uint64_t seed) { random.Seed(seed); }
    /// From the system's own random numbers.
    Vector3 RandomInsideUnitSphere();

    std::span<const Particle> Particles() const { return particles; }
    const ParticleSettings& Settings() const { return settings; }

    /// Whether it emits by itself, at the settings' rate.
    bool EmissionEnabled = true;
    bool PlayOnEnable = true;

private:
    void OnEnable() override;
    void OnDisable() override { particles.clear(); }
    /// Ahead of whatever emits after the frame, so that a new particle is first drawn where it was born.
    void OnFrame() override;

    std::vector<ParticleSystem*> Family() const;
    void Advance(float seconds);
    void MoveParticles(float seconds);
    void EmitAtRate(float seconds);
    Vector3 RandomInsideUnitCube();

    ParticleSettings settings;
    std::vector<Particle> particles;
    Random random;
    bool playing = false;
    float playedSeconds = 0.0f;
    /// The fraction of a particle that the rate has yet to emit.
    float owed = 0.0f;
};

} // namespace vellora::engine
