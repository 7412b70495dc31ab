/*
 * Builds joints out of simpler constraints on the same two bodies. The constructors only create
 * and store these; they act once Activate hands them to the world. The references and pointers a
 * joint keeps lead to objects that its list of shared pointers owns, so they stay valid as the
 * list grows.
 */
#include "collision/dynamics/Joints.h"

#include "collision/world/World.h"

namespace vellora::rigid {

void RigidJoint::Activate() {
    for (const auto& constraint : constraints) {
        world.AddConstraint(constraint);
    }
}

void RigidJoint::Deactivate() {
    for (const auto& constraint : constraints) {
        world.RemoveConstraint(*constraint);
    }
}

// The axis is not normalised: (0, 2, 0) puts the two points 1 above and 1 below the position.
// Holding both leaves only the turn about the line through them.
HingeJoint::HingeJoint(World& world, const SharedBody& body1, const SharedBody& body2, const DVector3& position,
                       const DVector3& hingeAxis)
    : RigidJoint(world), first(Add<PointOnPoint>(body1, body2, position + hingeAxis * DMath::HALF)),
      second(Add<PointOnPoint>(body1, body2, position - hingeAxis * DMath::HALF)) {}

PrismaticJoint::PrismaticJoint(World& world, const SharedBody& body1, const SharedBody& body2,
                               std::optional<Limits> limits)
    : PrismaticJoint(world, body1, body2, body1->Position(), body2->Position(), limits) {}

// The two points must differ, or PointOnLine throws std::invalid_argument for want of a direction.
PrismaticJoint::PrismaticJoint(World& world, const SharedBody& body1, const SharedBody& body2,
                               const DVector3& pointOnBody1, const DVector3& pointOnBody2, std::optional<Limits> limits)
    : RigidJoint(world), fixedAngle(Add<FixedAngle>(body1, body2)),
      pointOnLine(Add<PointOnLine>(body1, body2, pointOnBody1, pointOnBody2)) {
    const auto addLimit = [&](PointPointDistance::DistanceBehavior behavior, F64 distance) {
        auto& limit = Add<PointPointDistance>(body1, body2, pointOnBody1, pointOnBody2);
        limit.Behavior = behavior;
        limit.Distance = distance;
        return &limit;
    };
    // Each constraint bounds one side. With limits of 1 and 3, neither acts at a distance of 2.
    if (limits) {
        using enum PointPointDistance::DistanceBehavior;
        minDistance = addLimit(LimitMinimumDistance, limits->MinimumDistance);
        maxDistance = addLimit(LimitMaximumDistance, limits->MaximumDistance);
    }
}

} // namespace vellora::rigid
