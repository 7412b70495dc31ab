#pragma once

#include "collision/RigidPhysicsManager.h"
#include "simulation/Parameters.h"

namespace vellora {

namespace engine {
class World;
} // namespace engine
struct Track;

/// What the simulations of a race share: the collision world with the track's meshes, and the parameters.
class TrackPhysics {
public:
    /// From the latest versions of the track's files, and the end position and tutorial marker of the loaded scene.
    /// Null, after one error line, when a file is missing or damaged.
    static std::unique_ptr<TrackPhysics> Load(const Track& track, const engine::World& world,
                                              const SimulationConfig& rules, bool showGateIndicators);

    PhysicsManager& Physics() { return physics; }
    const Parameters& GetParameters() const { return parameters; }

private:
    TrackPhysics(const Track& track, const SimulationConfig& rules);
    void TakeFromScene(const engine::World& world);

    RigidPhysicsManager physics;
    Parameters parameters;
};

} // namespace vellora
