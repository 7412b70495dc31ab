#pragma once

#include "engine/scene/Component.h"
#include "framework/tracks/authoring/PhysicsObjectInfo.h"

namespace vellora {

class PhysicsObject;

/// Shows an object of the collision world in the scene. It removes itself unless its object also has an engine rigid
/// body and a collider.
class PhysicsSceneObject : public engine::Component {
public:
    /// Numbers itself when it is left at -1.
    int Id = -1;
    /// Null while there is nothing to show.
    std::shared_ptr<vellora::PhysicsObject> PhysicsObject;
    std::optional<vellora::PhysicsObjectInfo> PhysicsObjectInfo;

    /// Where a world's objects are drawn between their last two steps, from 0 to 1.
    static F64& InterpolationDelta(engine::World& world);

    /// Puts every shown object that has an info back where it started, at rest.
    static void ResetPhysicsObject(const engine::World& world);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAfterFrame() override;

    void ClaimId();
};

} // namespace vellora
