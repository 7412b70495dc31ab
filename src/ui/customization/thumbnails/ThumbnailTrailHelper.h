#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace vellora {

class IVFXSkierParticles;
class VFXTrailRenderer;
struct SimulationState;

namespace engine {
class ParticleSystem;
} // namespace engine

/// Makes the trail effects below its object look as if a skier had just passed along its forward axis.
class ThumbnailTrailHelper final : public engine::Component {
public:
    void Handle() const;

    /// Metres per second, towards the world's -Z: the way that the spray drifts.
    float velocity = 0.0f;
    float lean = 0.0f;
    std::uint32_t randomSeed = 0;
    /// The puffs of each spray, and the points of each ribbon.
    std::uint32_t iterations = 1;
    /// Seconds between two puffs.
    float simulationTime = 0.0f;

private:
    SimulationState PassingSkier() const;
    void ThrowSpray(IVFXSkierParticles& spray, engine::ParticleSystem& particles) const;
    void LayRibbon(VFXTrailRenderer& ribbon) const;
};

} // namespace vellora
