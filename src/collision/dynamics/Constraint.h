#pragma once

#include "collision/world/RigidBody.h"

namespace vellora::rigid {

using SharedBody = std::shared_ptr<RigidBody>;

/// A rule on the velocities of one or two bodies, kept by sequential impulses once a world has it. Each step starts
/// from the impulse of the step before.
class Constraint : public IDebugDraw {
public:
    /// How far the constraint gives under load; 0 is rigid.
    F64 Softness;
    /// The share of the error in position that one step removes.
    F64 BiasFactor;

    Constraint(const Constraint&) = delete;
    Constraint& operator=(const Constraint&) = delete;

    RigidBody& Body1() const { return *body1; }
    /// Null when the first body is tied to the world.
    RigidBody* Body2() const { return body2.get(); }
    bool Involves(const RigidBody& body) const { return body1.get() == &body || body2.get() == &body; }

    /// Newest first.
    static bool SortsBefore(const Constraint& a, const Constraint& b) { return a.instance > b.instance; }

    /// Once a step, before the iterations.
    virtual void PrepareForIteration(F64 timestep) = 0;
    virtual void Iterate() = 0;

protected:
    struct Tuning {
        F64 BiasFactor;
        F64 Softness;
    };

    /// These throw std::invalid_argument for a null body.
    Constraint(SharedBody body, Tuning tuning);
    Constraint(SharedBody first, SharedBody second, Tuning tuning);

private:
    SharedBody body1;
    SharedBody body2;
    uint64_t instance;
};

} // namespace vellora::rigid
