/*
 * Manages what belongs to a world and checks its settings. Bodies and constraints are held in
 * sorted lists through shared pointers, while the collision system refers to bodies without owning
 * them. A removal therefore clears the other references first and drops the world's own pointer
 * last, since that may end the object's life. Bad arguments throw std::invalid_argument.
 */
#include "collision/world/World.h"

#include <algorithm>
#include <stdexcept>

namespace vellora::rigid {
namespace {

void Require(bool condition, const char* message) {
    if (!condition) {
        throw std::invalid_argument(message);
    }
}

/// False when the item is already there.
template <typename T>
bool InsertSorted(std::vector<std::shared_ptr<T>>& items, const std::shared_ptr<T>& item) {
    // Finds the first item that doesn't sort before the new one. Bodies run newest first, so
    // number 4 goes between 5 and 3. As no two bodies share a number, one already held can only be
    // at this place. Items are dereferenced, so callers rule out null first.
    const auto place = std::lower_bound(items.begin(), items.end(), item,
                                        [](const auto& a, const auto& b) { return T::SortsBefore(*a, *b); });
    if (place != items.end() && *place == item) {
        return false;
    }
    items.insert(place, item);
    return true;
}

template <typename T>
bool Erase(std::vector<std::shared_ptr<T>>& items, const T& item) {
    // Only addresses are compared, because the item may be destroyed during the erasure.
    return std::erase_if(items, [address = &item](const auto& held) { return held.get() == address; }) > 0;
}

} // namespace

World::World(std::unique_ptr<CollisionSystem> collision) : collisionSystem(std::move(collision)) {
    Require(collisionSystem != nullptr, "The CollisionSystem can't be null.");
    collisionDetected = collisionSystem->CollisionDetected.Subscribe(*this, &World::CollisionDetected);
}

void World::AddBody(const SharedBody& body) {
    Require(body != nullptr, "body can't be null.");
    Require(InsertSorted(rigidBodies, body), "The body was already added to the world.");
    // Brings the bounding box up to date before the collision system gets the body.
    body->Update();
    collisionSystem->AddBody(*body);
}

bool World::RemoveBody(RigidBody& body) {
    // The collision system decides whether the body belongs to the world; if not, nothing else is
    // touched.
    if (!collisionSystem->RemoveBody(body)) {
        return false;
    }
    islands.Remove(body);
    std::erase_if(arbiterMap, [&body](const auto& entry) { return entry.first.Contains(body); });
    // Walks a copy, since RemoveConstraint erases from the list itself. The copy also keeps each
    // constraint alive until the loop is over. The body is still in rigidBodies here, so
    // RemoveConstraint doesn't take it out of the islands again.
    for (const auto& constraint : std::vector(constraints)) {
        if (constraint->Involves(body)) {
            RemoveConstraint(*constraint);
        }
    }
    std::erase_if(motors, [&body](const auto& motor) { return motor->AttachedBody.get() == &body; });
    return Erase(rigidBodies, body);
}

void World::AddConstraint(const std::shared_ptr<Constraint>& constraint) {
    Require(constraint != nullptr, "constraint can't be null.");
    Require(InsertSorted(constraints, constraint), "The constraint was already added to the world.");
}

bool World::RemoveConstraint(const Constraint& constraint) {
    // A body that was never added is in an island only through its constraints, and may die with this one.
    for (const RigidBody* body : {&constraint.Body1(), constraint.Body2()}) {
        const auto isBody = [body](const SharedBody& held) { return held.get() == body; };
        // The second body may be null.
        if (body && std::none_of(rigidBodies.begin(), rigidBodies.end(), isBody)) {
            islands.Remove(*body);
        }
    }
    // Comes last, as the constraint's bodies are read above and it may not outlive this.
    return Erase(constraints, constraint);
}

void World::AddMotor(std::shared_ptr<RigidMotor> motor) {
    Require(motor != nullptr, "motor can't be null.");
    motors.push_back(std::move(motor));
}

void World::Clear() {
    // The collision system holds plain pointers, which must be gone before rigidBodies lets go of
    // the bodies.
    for (const auto& body : rigidBodies) {
        collisionSystem->RemoveBody(*body);
    }
    islands.Clear();
    arbiterMap.clear();
    motors.clear();
    constraints.clear();
    rigidBodies.clear();
}

void World::SetDampingFactors(F64 angular, F64 linear) {
    // Both factors are checked before either is stored, so a rejected call changes nothing. The
    // limits 0 and 1 themselves are allowed.
    Require(angular >= 0 && angular <= 1, "Angular damping factor has to be between 0.0 and 1.0");
    Require(linear >= 0 && linear <= 1, "Linear damping factor has to be between 0.0 and 1.0");
    angularDamping = angular;
    linearDamping = linear;
}

void World::SetIterations(int iterations, int smallIslandIterations) {
    Require(iterations > 0 && smallIslandIterations > 0,
            "The number of collision iterations has to be larger than zero");
    contactIterations = iterations;
    smallIterations = smallIslandIterations;
}

void World::SetInactivityThreshold(F64 angularVelocity, F64 linearVelocity, F64 time) {
    // The sign has to be checked before squaring, which would turn -0.5 into a valid 0.25.
    Require(angularVelocity >= 0, "Angular velocity threshold has to be larger than zero");
    Require(linearVelocity >= 0, "Linear velocity threshold has to be larger than zero");
    Require(time >= 0, "Deactivation time threshold has to be larger than zero");
    // Kept squared, so that 0.5 is stored as 0.25 and can be compared with a squared speed without
    // taking a root.
    inactiveAngularThresholdSq = angularVelocity * angularVelocity;
    inactiveLinearThresholdSq = linearVelocity * linearVelocity;
    deactivationTime = time;
}

} // namespace vellora::rigid
