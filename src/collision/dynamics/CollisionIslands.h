#pragma once

#include "collision/ResourcePool.h"
#include "collision/dynamics/Arbiter.h"
#include "collision/dynamics/Constraint.h"

#include <unordered_map>

namespace vellora::rigid {

/// Bodies that touch or are tied to each other. They are solved together, and sleep and wake together.
struct CollisionIsland {
    /// Never empty.
    std::vector<RigidBody*> Bodies;
    // Only valid within a step.
    std::vector<Arbiter*> Arbiters;
    std::vector<Constraint*> Constraints;

    bool IsActive() const { return Bodies.front()->IsActive(); }
};

/// Parts a world's bodies into islands. Sleeping ones last from step to step, the others are built anew.
class CollisionIslands {
public:
    std::span<const std::unique_ptr<CollisionIsland>> All() const { return islands; }

    void BuildIslands(std::span<const SharedBody> bodies, ArbiterMap& arbiters,
                      std::span<const std::shared_ptr<Constraint>> constraints);
    void Remove(const RigidBody& body);
    void Clear();

private:
    /// Null for a static body, unless a constraint ties it to a moving one.
    CollisionIsland* IslandOf(const RigidBody& body) const;
    CollisionIsland& IslandFor(RigidBody& body);
    void Join(CollisionIsland& island, RigidBody& body);
    void MergeIslands(RigidBody& body0, RigidBody& body1);
    void DissolveActiveIslands();
    void RecycleEmptyIslands();

    std::vector<std::unique_ptr<CollisionIsland>> islands;
    std::unordered_map<const RigidBody*, CollisionIsland*> islandByBody;
    ResourcePool<CollisionIsland> pool;
};

} // namespace vellora::rigid
