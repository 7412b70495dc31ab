#pragma once

#include "engine/physics/RigidBody.h"

namespace vellora {

/// Pushes props when an event says so.
class ForceApplier final : public engine::Component {
public:
    struct Force {
        engine::Ref<engine::RigidBody> Target;
        /// Both in the target's space.
        engine::Vector3 Origin{0.0f};
        engine::Vector3 Vector{0.0f};
        engine::ForceMode ForceMode = engine::ForceMode::Impulse;
        bool IsTorqueForce = false;
    };

    explicit ForceApplier(std::vector<Force> forces, float globalForceFactor = 1)
        : forces(std::move(forces)), globalForceFactor(globalForceFactor) {}

    /// Neither factor scales a torque.
    void ApplyForces(float factor) const;

private:
    std::vector<Force> forces;
    float globalForceFactor;
};

} // namespace vellora
