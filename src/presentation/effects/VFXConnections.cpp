/*
 * Copies the motion, lean and ground contact of a skier into the inputs of a visual effect after
 * each frame. The skier is looked up among the parents on enabling, and without one nothing is
 * fed. The ground is probed only for effects that declare at least one of the three ray inputs,
 * which spares the others two rays a frame.
 */
#include "presentation/effects/VFXConnections.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "presentation/skier/Skier.h"

namespace vellora {

using namespace engine;

void VFXConnections::OnEnable() {
    // Starts the first step from here, or it would span all the way moved while disabled.
    _oldPosition = GetTransform().Position();
    mSkier = Object().GetInParents<Skier>();
}

void VFXConnections::OnAfterFrame() {
    if (!mSkier) {
        return;
    }
    const SimulationState state = mSkier->CurrentState();
    const Vector3 position = GetTransform().Position();
    Effect->SetVector3(ShaderIDs::Velocity, position - std::exchange(_oldPosition, position));
    Effect->SetVector3(ShaderIDs::Forward, GetTransform().Forward());
    Effect->SetVector3(ShaderIDs::Right, GetTransform().Right());
    Effect->SetFloat(ShaderIDs::Carve, state.Lean.Float());
    Effect->SetFloat(ShaderIDs::Grounded, state.IsFlying ? 0.0f : 1.0f);
    if (Effect->HasVector3(ShaderIDs::RayHitPosition) || Effect->HasVector3(ShaderIDs::RayHitNormal) ||
        Effect->HasFloat(ShaderIDs::RayHitDistance)) {
        ProbeGround();
    }
}

/// The first ray only finds the slope, which the second then meets squarely.
void VFXConnections::ProbeGround() const {
    constexpr float Reach = 1000.0f;
    const Vector3 position = GetTransform().Position();
    const auto against = [&](Vector3 up) { return Raycast(GetWorld(), {position + up, -up}, Reach, RaycastLayerMask); };
    const auto slope = against(GetTransform().Up());
    if (const auto hit = slope ? against(slope->Normal) : std::nullopt) {
        Effect->SetVector3(ShaderIDs::RayHitPosition, hit->Point);
        Effect->SetVector3(ShaderIDs::RayHitNormal, hit->Normal);
        // Measured from the object, not from the ray's start: 3 m above flat snow gives 3, though
        // the ray ran 4.
        Effect->SetFloat(ShaderIDs::RayHitDistance, glm::distance(hit->Point, position));
    }
}

} // namespace vellora
