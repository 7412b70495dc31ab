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
    return std::erase_if(items, [address = &item](const auto& held) { return held.get() == address; }) > 0;
}

} // namespace

World::World(std::unique_ptr<CollisionSystem> collision) : collisionSystem(std::move(collision)) {
    Require(collisionSystem != nullptr, "The CollisionSystem can't be null.");
}

void World::AddBody(std::shared_ptr<RigidBody> body) {
    Require(body != nullptr, "body can't be null.");
    Require(InsertSorted(rigidBodies, body), "The body was already added to the world.");
    body->Update();
    collisionSystem->AddBody(*body);
}

bool World::RemoveBody(RigidBody& body) {
    collisionSystem->RemoveBody(body);
    return Erase(rigidBodies, body);
}

void World::Clear() {
    for (const auto& body : rigidBodies) {
        collisionSystem->RemoveBody(*body);
    }
    rigidBodies.clear();
}

void World::SetDampingFactors(F64 angular, F64 linear) {
    Require(angular >= 0 && angular <= 1, "Angular damping factor has to be between 0.0 and 1.0");
    Require(linear >= 0 && linear <= 1, "Linear damping factor has to be between 0.0 and 1.0");
    angularDamping = angular;
    linearDamping = linear;
}

} // namespace vellora::rigid
