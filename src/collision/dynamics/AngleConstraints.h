#pragma once

#include "collision/dynamics/Constraint.h"

namespace vellora::rigid {

/// A constraint that stops all turning of the first body against the second, or against the world.
class AngleConstraint : public Constraint {
public:
    void PrepareForIteration(F64 timestep) final;
    void Iterate() final;
    /// There is nothing to draw.
    void AddToDebugDrawList(std::vector<DVector3>&, std::vector<DVector3>&) const final {}

protected:
    static constexpr Tuning DefaultTuning{.BiasFactor = DMath::FIVE * DMath::HUNDREDTH};

    using Constraint::Constraint;

private:
    /// The rotation, in world space, by which the first body has turned too far.
    virtual DMatrix3 Deviation() const = 0;

    void ApplyImpulse(const DVector3& impulse);

    DMatrix3 effectiveMass;
    DVector3 bias;
    F64 softnessOverDt;
    DVector3 accumulatedImpulse;
};

class FixedAngle final : public AngleConstraint {
public:
    /// The bodies are kept as these two stand to each other; at first, as they are.
    DMatrix3 InitialOrientationBody1;
    DMatrix3 InitialOrientationBody2;

    FixedAngle(SharedBody body1, SharedBody body2);

private:
    DMatrix3 Deviation() const override;
};

class SBFixedAngle final : public AngleConstraint {
public:
    /// The one that is kept; at first, the body's.
    DMatrix3 InitialOrientation;

    explicit SBFixedAngle(SharedBody body);

private:
    DMatrix3 Deviation() const override;
};

} // namespace vellora::rigid
