/*
 * Turns the camera towards the target and then places it `Distance` back along its new view, so a
 * damped turn also makes it swing round gradually.
 */
#include "presentation/cameras/SmoothLookAtGame.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace vellora {

using namespace engine;

void SmoothLookAtGame::OnCreate() {
    // Otherwise the physics could turn the object as well.
    if (auto* body = Object().Get<RigidBody>()) {
        body->FreezeRotation = true;
    }
}

void SmoothLookAtGame::AutoUpdateTransform(F64 deltaTime) {
    if (!IsLive()) {
        return;
    }
    const CameraPose own = OwnPose();
    const Vector3 target = TargetPose().Position;
    const Quaternion facing = LookRotation(target - own.Position);
    const Quaternion rotation = Smooth ? Slerp(own.Rotation, facing, deltaTime.Float() * Damping) : facing;
    Vector3 position = target - rotation * Axis::Forward * Distance;
    // Replaces the height from the line above, so the real distance can differ from `Distance`.
    position.y = Lerp(own.Position.y, target.y + Height, HeightDamping * deltaTime.Float());
    CameraPose{position, rotation}.ApplyTo(GetTransform());
}

} // namespace vellora
