/*
 * Goes through the configured forces in order and applies each to its rigid body, skipping entries
 * without a target.
 */
#include "race/props/ForceApplier.h"

#include "engine/scene/Transform.h"

namespace vellora {

void ForceApplier::ApplyForces(float factor) const {
    for (const Force& force : forces) {
        if (!force.Target) {
            continue;
        }
        const engine::Transform& target = force.Target->GetTransform();
        if (force.IsTorqueForce) {
            force.Target->AddRelativeTorque(force.Vector, force.ForceMode);
        } else {
            // Direction and point are converted from the target's space to world space, so the
            // push turns with the prop.
            force.Target->AddForceAtPosition(target.Rotation() * force.Vector * globalForceFactor * factor,
                                             target.TransformPoint(force.Origin), force.ForceMode);
        }
    }
}

} // namespace vellora
