#pragma once

#include "collision/dynamics/Constraint.h"

#include <optional>

namespace vellora::rigid {

/// A constraint that pushes along one direction, chosen anew each step.
class PointConstraint : public Constraint {
public:
    /// Of the last step.
    F64 AppliedImpulse() const { return accumulatedImpulse; }

    void PrepareForIteration(F64 timestep) final;
    void Iterate() final;

protected:
    /// A positive impulse pushes the second body along the direction, and the first against it.
    struct Row {
        DVector3 Direction;
        /// Where it acts on each body, in world space.
        DVector3 Point1;
        DVector3 Point2;
        /// How much too far along the direction the second point is.
        F64 Error;
        F64 MinImpulse = DMath::MINVALUE;
        F64 MaxImpulse = DMath::MAXVALUE;
    };

    using Constraint::Constraint;

    /// Keeps two points `distance` apart.
    static Row DistanceRow(const DVector3& point1, const DVector3& point2, F64 distance);
    /// From the nearest point of a line, whose direction is of unit length, to `point`.
    static DVector3 OffsetFromLine(const DVector3& point, const DVector3& linePoint, const DVector3& lineDirection);

private:
    /// None while there is nothing to hold.
    virtual std::optional<Row> BuildRow() const = 0;

    void ApplyImpulse(F64 impulse);

    std::optional<Row> row;
    /// The torque of a unit impulse on each body.
    DVector3 lever1;
    DVector3 lever2;
    F64 effectiveMass;
    F64 bias;
    F64 softnessOverDt;
    F64 accumulatedImpulse;
};

/// A ball joint.
class PointOnPoint final : public PointConstraint {
public:
    /// `anchor` is in world space.
    PointOnPoint(SharedBody body1, SharedBody body2, const DVector3& anchor);

    void AddToDebugDrawList(std::vector<DVector3>& lineList, std::vector<DVector3>& pointList) const override;

private:
    std::optional<Row> BuildRow() const override;

    DVector3 localAnchor1;
    DVector3 localAnchor2;
};

/// Keeps a point of the second body on a line that is fixed in the first.
class PointOnLine final : public PointConstraint {
public:
    /// The line runs through the two points, in world space. Throws std::invalid_argument when they coincide.
    PointOnLine(SharedBody body1, SharedBody body2, const DVector3& lineStartPointBody1, const DVector3& pointBody2);

    void AddToDebugDrawList(std::vector<DVector3>& lineList, std::vector<DVector3>& pointList) const override;

private:
    std::optional<Row> BuildRow() const override;

    DVector3 localAnchor1;
    DVector3 localAnchor2;
    /// In the first body's space.
    DVector3 lineNormal;
};

/// A rod, a rope or a strut between two points.
class PointPointDistance final : public PointConstraint {
public:
    enum class DistanceBehavior { LimitDistance, LimitMaximumDistance, LimitMinimumDistance };

    DistanceBehavior Behavior = DistanceBehavior::LimitDistance;
    /// At first, that of the anchors.
    F64 Distance;
    DVector3 LocalAnchor1;
    DVector3 LocalAnchor2;

    /// The anchors are in world space.
    PointPointDistance(SharedBody body1, SharedBody body2, const DVector3& anchor1, const DVector3& anchor2);

    void AddToDebugDrawList(std::vector<DVector3>& lineList, std::vector<DVector3>& pointList) const override;

private:
    std::optional<Row> BuildRow() const override;
};

/// Pins a point of a body to a point of the world.
class SBPointOnPoint final : public PointConstraint {
public:
    /// At first, where the body's point is.
    DVector3 Anchor;

    SBPointOnPoint(SharedBody body, const DVector3& localAnchor);

    void AddToDebugDrawList(std::vector<DVector3>& lineList, std::vector<DVector3>& pointList) const override;

private:
    std::optional<Row> BuildRow() const override;

    DVector3 localAnchor1;
};

/// Keeps a point of a body on a line that is fixed in the world.
class SBPointOnLine final : public PointConstraint {
public:
    /// A point of the line; at first, where the body's point is.
    DVector3 Anchor;

    SBPointOnLine(SharedBody body, const DVector3& localAnchor, const DVector3& lineDirection);

    /// Of unit length.
    const DVector3& Axis() const { return lineNormal; }
    /// Throws std::invalid_argument for zero, as the constructor does.
    void SetAxis(const DVector3& direction);

    void AddToDebugDrawList(std::vector<DVector3>& lineList, std::vector<DVector3>& pointList) const override;

private:
    std::optional<Row> BuildRow() const override;

    DVector3 localAnchor1;
    DVector3 lineNormal;
};

} // namespace vellora::rigid
