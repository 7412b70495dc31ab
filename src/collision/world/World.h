#pragma once

#include "collision/world/CollisionSystem.h"

#include <memory>
#include <span>
#include <vector>

namespace vellora::rigid {

/// The bodies that can touch each other.
class World {
public:
    /// Throws std::invalid_argument for null.
    explicit World(std::unique_ptr<CollisionSystem> collision);

    CollisionSystem& GetCollisionSystem() { return *collisionSystem; }
    const CollisionSystem& GetCollisionSystem() const { return *collisionSystem; }

    /// Newest first, whatever the order of adding.
    std::span<const std::shared_ptr<RigidBody>> RigidBodies() const { return rigidBodies; }
    /// Throws std::invalid_argument for null and for a body that is already there.
    void AddBody(std::shared_ptr<RigidBody> body);
    /// False for a body that is not there.
    bool RemoveBody(RigidBody& body);
    void Clear();

    /// The shares of the velocities that remain after a second. Throws std::invalid_argument outside [0, 1].
    void SetDampingFactors(F64 angular, F64 linear);

private:
    std::vector<std::shared_ptr<RigidBody>> rigidBodies;
    std::unique_ptr<CollisionSystem> collisionSystem;
    F64 angularDamping = DMath::FromInt(85) * DMath::HUNDREDTH;
    F64 linearDamping = angularDamping;
};

} // namespace vellora::rigid
