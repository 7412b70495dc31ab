/*
 * Keeps one flag and copies it to the rigid bodies of its object's hierarchy, on creation and
 * whenever the flag is set.
 */
#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace vellora {

/// Freezes or frees every rigid body on and below its object.
class PhysicsToggler final : public engine::Component {
public:
    explicit PhysicsToggler(bool isPhysicsEnabled = true) : isPhysicsEnabled(isPhysicsEnabled) {}

    bool IsPhysicsEnabled() const { return isPhysicsEnabled; }

    void SetPhysicsEnabled(bool value) {
        isPhysicsEnabled = value;
        UpdatePhysics();
    }

    // The bodies are looked up anew on each call, so call this after adding a body below the
    // object to bring it in line.
    void UpdatePhysics() const {
        for (engine::RigidBody* body : Object().GetAllInChildren<engine::RigidBody>()) {
            body->IsKinematic = !isPhysicsEnabled;
            body->DetectCollisions = isPhysicsEnabled;
        }
    }

private:
    void OnCreate() override { UpdatePhysics(); }

    bool isPhysicsEnabled;
};

} // namespace vellora
