/*
 * Owns the list of objects and runs their update hooks in the order of adding.
 */
#include "collision/PhysicsManager.h"

#include <algorithm>

namespace vellora {

void PhysicsManager::Close() {
    // Ends only if each removal shortens the list, so an override of RemovePhysicsObject has to
    // call this class's version.
    while (!objects.empty()) {
        RemovePhysicsObject(*objects.back());
    }
}

void PhysicsManager::Reset() {
    Close();
    Open();
}

void PhysicsManager::AddPhysicsObject(std::shared_ptr<PhysicsObject> object) {
    if (object) {
        objects.push_back(std::move(object));
    }
}

void PhysicsManager::RemovePhysicsObject(const PhysicsObject& object) {
    const auto found =
        std::find_if(objects.begin(), objects.end(), [&object](const auto& held) { return held.get() == &object; });
    if (found != objects.end()) {
        // This may release the last owner, after which `object` must not be used.
        objects.erase(found);
    }
}

void PhysicsManager::PreUpdate() {
    for (const auto& object : objects) {
        object->PrePhysicUpdate();
    }
}

void PhysicsManager::PostUpdate() {
    for (const auto& object : objects) {
        object->PostPhysicUpdate();
    }
}

} // namespace vellora
