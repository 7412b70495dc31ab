/*
 * Keeps scene objects in step with their bodies in the collision world. After a frame, a component
 * reads its body's interpolated transform and moves its scene object there, while the engine's own
 * rigid body is set kinematic at the start. The interpolation share belongs to the world and not
 * to a component, so the components of a world are drawn at the same moment between two steps.
 */
#include "framework/tracks/authoring/PhysicsSceneObject.h"

#include "collision/PhysicsObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"
#include "framework/tracks/DMathUtil.h"
#include "framework/util/Global.h"

namespace vellora {
namespace {

struct Interpolation {
    F64 Delta;
};

void Report(const engine::SceneObject& object, const std::string& complaint) {
    Infrastructure::Global::LogError(LogCat::PHYSICS, "PhysicsSceneObject on " + object.Name() + complaint);
}

} // namespace

F64& PhysicsSceneObject::InterpolationDelta(engine::World& world) {
    return world.Shared<Interpolation>().Delta;
}

void PhysicsSceneObject::ResetPhysicsObject(const engine::World& world) {
    for (const PhysicsSceneObject* shown : world.FindComponents<PhysicsSceneObject>()) {
        if (!shown->PhysicsObject || !shown->PhysicsObjectInfo) {
            continue;
        }
        vellora::PhysicsObject& body = *shown->PhysicsObject;
        body.Transform.SetTransfrom(shown->PhysicsObjectInfo->Position, shown->PhysicsObjectInfo->Rotation);
        body.PrePhysicUpdate();
        // A static body gets its transform back but no velocities.
        if (!body.IsStatic()) {
            body.SetVelocity(DVector3::Zero);
            body.SetAngularVelocity(DVector3::Zero);
        }
        body.Deactivate();
        body.Activate();
    }
}

void PhysicsSceneObject::OnCreate() {
    ClaimId();
    if (!Object().Get<engine::RigidBody>()) {
        Report(Object(), " needs a Rigidbody component.");
        Destroy();
    } else if (!Object().Get<engine::Collider>()) {
        Report(Object(), " needs a Collider component.");
        Destroy();
    }
}

void PhysicsSceneObject::OnStart() {
    if (auto* body = Object().Get<engine::RigidBody>()) {
        body->IsKinematic = true;
    }
}

void PhysicsSceneObject::OnAfterFrame() {
    if (!PhysicsObject) {
        return;
    }
    const auto pose = PhysicsObject->Transform.GetTransfrom(InterpolationDelta(GetWorld()));
    const engine::Quaternion rotation = DMathUtil::GetQuaternion(pose.Rotation);
    // The body's pose is that of its centre of mass, so the way back to the object's origin must
    // turn with the body. With a Center of (0, 1, 0), no rotation and a body at height 5, the
    // object goes to height 4.
    const engine::Vector3 center =
        DMathUtil::GetVector3(PhysicsObjectInfo ? PhysicsObjectInfo->Center : DVector3::Zero);
    GetTransform().SetPose(DMathUtil::GetVector3(pose.Position) - rotation * center, rotation);
}

void PhysicsSceneObject::ClaimId() {
    const std::vector<PhysicsSceneObject*> all = GetWorld().FindComponents<PhysicsSceneObject>();
    // The count less one: the third component gets 2. Ids set by hand can still collide with it,
    // which is only logged; both keep their Id.
    if (Id == -1) {
        Id = static_cast<int>(all.size()) - 1;
    }
    for (const PhysicsSceneObject* other : all) {
        if (other != this && other->Id == Id) {
            Report(other->Object(), " has to same Id as " + Object().Name());
        }
    }
}

} // namespace vellora
