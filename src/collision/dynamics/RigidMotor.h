#pragma once

#include "collision/world/RigidBody.h"

namespace vellora::rigid {

/// Drives the spin of a body about one axis.
struct RigidMotor {
    std::shared_ptr<RigidBody> AttachedBody;
    /// Each step normalises it.
    DVector3 Axis;
    /// Otherwise the axis turns with the body.
    bool IsWorldAxis = false;
    /// The most torque. Zero switches the motor off, and a negative value sets no limit.
    F64 MaxForce;
    /// Radians per second.
    F64 WantedAngularVelocity;

    /// Leaves a static or sleeping body alone.
    void Drive(F64 timestep);
};

} // namespace vellora::rigid
