/*
 * Groups bodies into islands by merging the two sides of each contact and constraint, then hands
 * each island the arbiters and constraints to solve. The map from body to island and the Bodies
 * lists describe the same grouping and have to change together. Islands emptied on the way stay in
 * the list until RecycleEmptyIslands returns them to the pool, which has to happen before anything
 * asks IsActive, since that reads the first body.
 */
#include "collision/dynamics/CollisionIslands.h"

namespace vellora::rigid {

void CollisionIslands::BuildIslands(std::span<const SharedBody> bodies, ArbiterMap& arbiters,
                                    std::span<const std::shared_ptr<Constraint>> constraints) {
    DissolveActiveIslands();
    for (const auto& [pair, arbiter] : arbiters) {
        // Static bodies do not link islands through contact; otherwise everything resting on one
        // floor would be a single island.
        if (!arbiter.Body1().IsStatic() && !arbiter.Body2().IsStatic()) {
            MergeIslands(arbiter.Body1(), arbiter.Body2());
        }
    }
    for (const auto& constraint : constraints) {
        if (constraint->Body2() && !(constraint->Body1().IsStatic() && constraint->Body2()->IsStatic())) {
            MergeIslands(constraint->Body1(), *constraint->Body2());
        }
    }
    for (const SharedBody& body : bodies) {
        if (!body->IsStatic()) {
            IslandFor(*body);
        }
    }
    RecycleEmptyIslands();

    // Filled only after all merging, when no body changes its island any more.
    for (const auto& constraint : constraints) {
        if (CollisionIsland* island = IslandOf(constraint->Body1())) {
            island->Constraints.push_back(constraint.get());
        }
    }
    for (auto& [pair, arbiter] : arbiters) {
        // A static body's island may be another one, solved by another thread or asleep.
        if (CollisionIsland* island = IslandOf(arbiter.Body1().IsStatic() ? arbiter.Body2() : arbiter.Body1())) {
            island->Arbiters.push_back(&arbiter);
        }
    }
}

void CollisionIslands::Remove(const RigidBody& body) {
    if (CollisionIsland* island = IslandOf(body)) {
        std::erase(island->Bodies, &body);
        islandByBody.erase(&body);
        RecycleEmptyIslands();
    }
}

void CollisionIslands::Clear() {
    islands.clear();
    islandByBody.clear();
    pool.ResetResourcePool();
}

CollisionIsland* CollisionIslands::IslandOf(const RigidBody& body) const {
    const auto found = islandByBody.find(&body);
    return found == islandByBody.end() ? nullptr : found->second;
}

CollisionIsland& CollisionIslands::IslandFor(RigidBody& body) {
    if (!IslandOf(body)) {
        // The map keeps plain pointers to islands. They stay good when the vector grows, because
        // it only moves the owning pointers.
        Join(*islands.emplace_back(pool.GetNew()), body);
    }
    return *IslandOf(body);
}

// Leaves any former island's list as it is, so a caller that moves a body must clear that list
// itself.
void CollisionIslands::Join(CollisionIsland& island, RigidBody& body) {
    island.Bodies.push_back(&body);
    islandByBody[&body] = &island;
}

// Moves the smaller group into the larger, so that fewer map entries change: with 2 and 5 bodies,
// 2 are moved.
void CollisionIslands::MergeIslands(RigidBody& body0, RigidBody& body1) {
    CollisionIsland* smaller = IslandOf(body0);
    CollisionIsland* larger = IslandOf(body1);
    if (!larger) {
        Join(IslandFor(body0), body1);
    } else if (!smaller) {
        Join(*larger, body0);
    } else if (smaller != larger) {
        if (smaller->Bodies.size() > larger->Bodies.size()) {
            std::swap(smaller, larger);
        }
        for (RigidBody* body : smaller->Bodies) {
            Join(*larger, *body);
        }
        smaller->Bodies.clear();
    }
}

void CollisionIslands::DissolveActiveIslands() {
    for (const auto& island : islands) {
        island->Arbiters.clear();
        island->Constraints.clear();
        // A lone moving body would only get the same island again, so it keeps the one it has.
        const bool isLoneBody = island->Bodies.size() == 1 && !island->Bodies.front()->IsStatic();
        if (island->IsActive() && !isLoneBody) {
            for (const RigidBody* body : island->Bodies) {
                islandByBody.erase(body);
            }
            island->Bodies.clear();
        }
    }
    RecycleEmptyIslands();
}

void CollisionIslands::RecycleEmptyIslands() {
    for (auto& island : islands) {
        if (island->Bodies.empty()) {
            island->Arbiters.clear();
            island->Constraints.clear();
            pool.GiveBack(std::move(island));
        }
    }
    // Erasing inside the loop would invalidate its iterators, so the null entries go afterwards.
    std::erase(islands, nullptr);
}

} // namespace vellora::rigid
