/*
 * Solves constraints that work along a single direction at a time. Each derived class describes
 * its present error as a row, and the base class turns that row into impulses on one or two
 * bodies. PrepareForIteration builds the row and its levers once a step, and Iterate and
 * ApplyImpulse rely on them until the next one. A class that returns no row is idle for that step.
 * Anchors on a body are kept in its local space and brought to world space for each row, so they
 * follow the body.
 */
#include "collision/dynamics/PointConstraints.h"

#include <stdexcept>

namespace vellora::rigid {
namespace {

using namespace DMath;

DVector3 LineDirection(const DVector3& direction) {
    if (direction.IsZero()) {
        throw std::invalid_argument("Line direction can't be zero");
    }
    return UnitDirection(direction);
}

// The lever is already the cross product of arm and direction, not the arm itself.
F64 InverseMassAt(const RigidBody& body, const DVector3& lever) {
    return body.InverseMass() + (body.InvInertiaWorld() * lever).Dot(lever);
}

} // namespace

void PointConstraint::PrepareForIteration(F64 timestep) {
    row = BuildRow();
    if (!row) {
        return;
    }
    softnessOverDt = Softness / timestep;
    lever1 = (row->Point1 - Body1().Position()).Cross(row->Direction);
    F64 inverseMass = InverseMassAt(Body1(), lever1) + softnessOverDt;
    if (Body2()) {
        lever2 = (row->Point2 - Body2()->Position()).Cross(row->Direction);
        inverseMass += InverseMassAt(*Body2(), lever2);
    }
    // With nothing to move and no softness, a mass of zero makes each lambda zero and avoids the
    // division.
    effectiveMass = inverseMass == 0 ? ZERO : ONE / inverseMass;
    // An error of 0.1 with a factor of 0.1 and a timestep of 0.01 gives 1, so the iterations aim
    // to close the distance at a speed of 1, less what softness allows.
    bias = row->Error * BiasFactor / timestep;
    ApplyImpulse(accumulatedImpulse);
}

void PointConstraint::Iterate() {
    if (!row) {
        return;
    }
    // The spin's dot product with the lever equals the speed it gives the point along the
    // direction, so the arm is not needed again.
    const auto speedOf = [this](const RigidBody& body, const DVector3& lever) {
        return body.LinearVelocity().Dot(row->Direction) + body.AngularVelocity().Dot(lever);
    };
    const F64 separation = (Body2() ? speedOf(*Body2(), lever2) : ZERO) - speedOf(Body1(), lever1);
    const F64 lambda = -effectiveMass * (separation + bias + accumulatedImpulse * softnessOverDt);
    // The limits hold for the sum over the iterations. With a maximum of 0, a sum of -3 and a
    // lambda of 5 end at 0, and 3 is applied.
    const F64 total = Clamp(accumulatedImpulse + lambda, row->MinImpulse, row->MaxImpulse);
    ApplyImpulse(total - accumulatedImpulse);
    accumulatedImpulse = total;
}

// A positive impulse drives the bodies apart along the direction, a negative one draws them
// together. Without a second body, the first takes its share alone.
void PointConstraint::ApplyImpulse(F64 impulse) {
    Body1().ApplyMomentum(row->Direction * -impulse, lever1 * -impulse);
    if (Body2()) {
        Body2()->ApplyMomentum(row->Direction * impulse, lever2 * impulse);
    }
}

// A positive error means too far apart: points 3 apart with a distance of 2 give 1. The impulse
// limits keep the defaults of the row.
PointConstraint::Row PointConstraint::DistanceRow(const DVector3& point1, const DVector3& point2, F64 distance) {
    return {UnitDirection(point2 - point1), point1, point2, (point2 - point1).Length() - distance};
}

// Removes the part along the line, which needs a direction of unit length. For the X axis through
// the origin, the point (5, 2, 0) gives (0, 2, 0).
DVector3 PointConstraint::OffsetFromLine(const DVector3& point, const DVector3& linePoint,
                                         const DVector3& lineDirection) {
    return lineDirection.Cross(point - linePoint).Cross(lineDirection);
}

// Both local anchors come from one world point, so the error starts at zero.
PointOnPoint::PointOnPoint(SharedBody body1, SharedBody body2, const DVector3& anchor)
    : PointConstraint(std::move(body1), std::move(body2), {.BiasFactor = FIVE * HUNDREDTH, .Softness = HUNDREDTH}),
      localAnchor1(Body1().ToLocal(anchor)), localAnchor2(Body2()->ToLocal(anchor)) {}

std::optional<PointConstraint::Row> PointOnPoint::BuildRow() const {
    // With a distance of zero, the row pulls along whichever way the anchors have drifted apart.
    return DistanceRow(Body1().ToWorld(localAnchor1), Body2()->ToWorld(localAnchor2), ZERO);
}

void PointOnPoint::AddToDebugDrawList(std::vector<DVector3>&, std::vector<DVector3>& pointList) const {
    pointList.insert(pointList.end(), {Body1().ToWorld(localAnchor1), Body2()->ToWorld(localAnchor2)});
}

// The direction is stored in the first body's space, so the line turns with that body. Which way
// it points does not matter, as the offset uses it twice. Throws std::invalid_argument when the
// two points coincide.
PointOnLine::PointOnLine(SharedBody body1, SharedBody body2, const DVector3& lineStartPointBody1,
                         const DVector3& pointBody2)
    : PointConstraint(std::move(body1), std::move(body2), {.BiasFactor = HALF}),
      localAnchor1(Body1().ToLocal(lineStartPointBody1)), localAnchor2(Body2()->ToLocal(pointBody2)),
      lineNormal(Body1().InvOrientation() * LineDirection(lineStartPointBody1 - pointBody2)) {}

std::optional<PointConstraint::Row> PointOnLine::BuildRow() const {
    const DVector3 point = Body2()->ToWorld(localAnchor2);
    // The row's direction leads from the point back to the line, and its error is negative. The
    // impulse is therefore positive and pushes the second body towards the line and the first the
    // other way.
    const DVector3 offset = OffsetFromLine(point, Body1().ToWorld(localAnchor1), Body1().Orientation() * lineNormal);
    // Both bodies are pushed where the point is, however far along the line it has slid.
    return Row{-UnitDirection(offset), point, point, -offset.Length()};
}

void PointOnLine::AddToDebugDrawList(std::vector<DVector3>& lineList, std::vector<DVector3>&) const {
    lineList.insert(lineList.end(), {Body1().ToWorld(localAnchor1), Body2()->ToWorld(localAnchor2)});
}

// The distance to keep starts as the present one between the anchors, which are given in world
// space.
PointPointDistance::PointPointDistance(SharedBody body1, SharedBody body2, const DVector3& anchor1,
                                       const DVector3& anchor2)
    : PointConstraint(std::move(body1), std::move(body2), {.BiasFactor = TENTH, .Softness = HUNDREDTH}),
      Distance((anchor1 - anchor2).Length()), LocalAnchor1(Body1().ToLocal(anchor1)),
      LocalAnchor2(Body2()->ToLocal(anchor2)) {}

// A limit yields a row only while it is exceeded, and its impulse may work only one way: a maximum
// can pull, a minimum can push. With a maximum of 2, points 2.5 apart give an error of 0.5, and
// points 1.8 apart give no row.
std::optional<PointConstraint::Row> PointPointDistance::BuildRow() const {
    Row limit = DistanceRow(Body1().ToWorld(LocalAnchor1), Body2()->ToWorld(LocalAnchor2), Distance);
    switch (Behavior) {
        case DistanceBehavior::LimitMaximumDistance:
            limit.MaxImpulse = ZERO;
            return limit.Error > 0 ? std::optional(limit) : std::nullopt;
        case DistanceBehavior::LimitMinimumDistance:
            limit.MinImpulse = ZERO;
            return limit.Error < 0 ? std::optional(limit) : std::nullopt;
        default: return limit;
    }
}

void PointPointDistance::AddToDebugDrawList(std::vector<DVector3>& lineList, std::vector<DVector3>&) const {
    lineList.insert(lineList.end(), {Body1().ToWorld(LocalAnchor1), Body2()->ToWorld(LocalAnchor2)});
}

// The anchor is given in the body's space here, and its present place in the world becomes the
// fixed target.
SBPointOnPoint::SBPointOnPoint(SharedBody body, const DVector3& localAnchor)
    : PointConstraint(std::move(body), {.BiasFactor = TENTH, .Softness = HUNDREDTH}),
      Anchor(Body1().ToWorld(localAnchor)), localAnchor1(localAnchor) {}

std::optional<PointConstraint::Row> SBPointOnPoint::BuildRow() const {
    return DistanceRow(Body1().ToWorld(localAnchor1), Anchor, ZERO);
}

void SBPointOnPoint::AddToDebugDrawList(std::vector<DVector3>&, std::vector<DVector3>& pointList) const {
    pointList.push_back(Anchor);
}

SBPointOnLine::SBPointOnLine(SharedBody body, const DVector3& localAnchor, const DVector3& lineDirection)
    : PointConstraint(std::move(body), {.BiasFactor = HALF}), Anchor(Body1().ToWorld(localAnchor)),
      localAnchor1(localAnchor), lineNormal(LineDirection(lineDirection)) {}

// A zero direction throws before the assignment, so the old axis stays.
void SBPointOnLine::SetAxis(const DVector3& direction) {
    lineNormal = LineDirection(direction);
}

std::optional<PointConstraint::Row> SBPointOnLine::BuildRow() const {
    const DVector3 point = Body1().ToWorld(localAnchor1);
    const DVector3 offset = OffsetFromLine(point, Anchor, lineNormal);
    // The direction is the reverse of that in PointOnLine, because the only body here is the
    // first, which receives the negated impulse.
    return Row{UnitDirection(offset), point, point, -offset.Length()};
}

void SBPointOnLine::AddToDebugDrawList(std::vector<DVector3>& lineList, std::vector<DVector3>&) const {
    // The direction has unit length, so the line is drawn 50 to either side of the anchor.
    const DVector3 reach = lineNormal * FromInt(50);
    lineList.insert(lineList.end(),
                    {Anchor - reach, Anchor + reach, Body1().Position(), Body1().ToWorld(localAnchor1)});
}

} // namespace vellora::rigid
