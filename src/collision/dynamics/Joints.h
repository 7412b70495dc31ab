#pragma once

#include "collision/dynamics/AngleConstraints.h"
#include "collision/dynamics/PointConstraints.h"

namespace vellora::rigid {

class World;

/// Constraints that are switched on and off together, in a world that must outlive the joint. An active joint's
/// constraints stay in the world when the joint is dropped. Points and axes are in world space.
class RigidJoint {
public:
    World& GetWorld() const { return world; }

    /// Throws std::invalid_argument when the joint is active already.
    void Activate();
    void Deactivate();

protected:
    explicit RigidJoint(World& world) : world(world) {}
    ~RigidJoint() = default;

    template <typename T, typename... Arguments>
    T& Add(Arguments&&... arguments) {
        auto constraint = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        constraints.push_back(constraint);
        return *constraint;
    }

private:
    World& world;
    std::vector<std::shared_ptr<Constraint>> constraints;
};

/// Two ball joints, at the ends of the axis: the longer that is, the stiffer the hinge.
class HingeJoint final : public RigidJoint {
public:
    HingeJoint(World& world, const SharedBody& body1, const SharedBody& body2, const DVector3& position,
               const DVector3& hingeAxis);

    PointOnPoint& PointOnPointConstraint1() const { return first; }
    PointOnPoint& PointOnPointConstraint2() const { return second; }
    F64 AppliedImpulse() const { return first.AppliedImpulse() + second.AppliedImpulse(); }

private:
    PointOnPoint& first;
    PointOnPoint& second;
};

/// Lets two bodies slide along the line through a point of each, by default their positions, and do nothing else.
class PrismaticJoint final : public RigidJoint {
public:
    /// On the distance between the two points.
    struct Limits {
        F64 MinimumDistance;
        F64 MaximumDistance;
    };

    PrismaticJoint(World& world, const SharedBody& body1, const SharedBody& body2,
                   std::optional<Limits> limits = std::nullopt);
    PrismaticJoint(World& world, const SharedBody& body1, const SharedBody& body2, const DVector3& pointOnBody1,
                   const DVector3& pointOnBody2, std::optional<Limits> limits = std::nullopt);

    FixedAngle& FixedAngleConstraint() const { return fixedAngle; }
    PointOnLine& PointOnLineConstraint() const { return pointOnLine; }
    /// Null without limits.
    PointPointDistance* MinimumDistanceConstraint() const { return minDistance; }
    PointPointDistance* MaximumDistanceConstraint() const { return maxDistance; }

private:
    FixedAngle& fixedAngle;
    PointOnLine& pointOnLine;
    PointPointDistance* minDistance = nullptr;
    PointPointDistance* maxDistance = nullptr;
};

} // namespace vellora::rigid
