#pragma once

#include "simulation/legacy/RigidBodySC.h"

#include <array>
#include <optional>

namespace vellora {
class PhysicsManager;
}

namespace vellora::Legacy {

/// Joins two bodies at four pairs of points: the tips of the joint frame's three axes (0 to 2) and its origin (3).
/// Impulses keep each pair within a distance, and limited forces pull the tips together. The bodies must outlive it.
class JointConstraintP2 {
public:
    static constexpr int PointCount = 4;

    JointConstraintP2() = default;
    /// The distances of the three tips are raised to at least a centimetre.
    JointConstraintP2(RigidBodySC& body1, RigidBodySC& body2, const DVector3& maxdistance, const DVector3& force,
                      bool manipulatebody1);
    virtual ~JointConstraintP2() = default;

    /// The matrix whose product with a vector is r × that vector.
    static DDMatrix3 CrossProductToMatrix3(const DVector3& r);

    /// One pass of impulses against the distance limits. It does nothing without the bodies.
    virtual void Iterate(const PhysicsManager& pSystem);
    /// Adds the drive and the damping to the bodies' forces. Throws std::logic_error without the bodies, unless it
    /// snaps instead.
    virtual void SetForces(const PhysicsManager& pSystem);
    /// Puts the second body exactly on the joint, moving as one with the first. Throws std::logic_error without the
    /// bodies.
    void ForceBodyPosition();

    RigidBodySC* Body1 = nullptr;
    RigidBodySC* Body2 = nullptr;
    /// The joint's origin and frame, whose columns are its axes, in each body's space.
    DVector3 LocalOrigin1;
    DVector3 LocalOrigin2;
    DDMatrix3 LocalCoord1 = DDMatrix3::MakeIdentity();
    DDMatrix3 LocalCoord2 = DDMatrix3::MakeIdentity();
    /// In metres; MAXVALUE leaves a pair free.
    std::array<F64, PointCount> MaxDistance{DMath::HUNDREDTH, DMath::HUNDREDTH, DMath::HUNDREDTH, DMath::HUNDREDTH};
    /// The limit for each tip; 0 leaves it undriven.
    DVector3 Force;
    /// Whether the first body feels the joint too.
    bool ManipulateBody1 = true;
    bool Dampening = false;
    /// Snaps instead of constraining.
    bool DoForcePosition = false;

private:
    /// A point of one body, as it was at the step's first call.
    struct Lever {
        Lever() = default;
        Lever(const RigidBodySC& body, const DVector3& local);

        DVector3 R;
        /// From the body's angular momentum, and from an impulse at the point, to the point's speed.
        DDMatrix3 InertCross;
        DDMatrix3 CrossInertCross;
    };

    struct PointPair {
        Lever First;
        Lever Second;
        DVector3 RelativePos;
    };

    struct Correction {
        DVector3 Direction;
        F64 Speed;
    };

    void RequireBodies() const;
    void InternalPrecalculation(const PhysicsManager& pSystem);
    /// The change of speed that leaves the pair within `limit` after the step; none when it needs none.
    std::optional<Correction> CorrectionFor(const PointPair& pair, F64 limit, F64 timeStep) const;
    F64 InverseMassAlong(const PointPair& pair, const DVector3& direction) const;
    void Drive(const PointPair& pair, F64 forceLimit, F64 timeStep);
    void Dampen(F64 timeStep);

    std::array<PointPair, PointCount> pairs;
    int mFramePreCalculated = -1;
};

} // namespace vellora::Legacy
