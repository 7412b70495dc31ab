// How a SegmentedCurve comes to be: from a spline in the tools, from its file in a race.
#include "base/Messages.h"
#include "math/detail/MathProto.h"
#include "track/Curves.pb.h"
#include "track/SegmentedCurve.h"
#include "track/splines/DSimSplineInterpolator.h"

namespace vellora {
namespace {

// Goes through GetCurrentTransform, so the spline's state matters: LOOP wraps the time, which
// makes time 1 read the start, and STOPPED leaves `position` as it was constructed.
// GetHermiteAtTime, which the creeping search uses, clamps instead.
DVector3 GetSplinePosition(const DSimSplineInterpolator& spline, F64 time) {
    DVector3 position;
    DQuaternion rotation;
    spline.GetCurrentTransform(time, position, rotation);
    return position;
}

/// The first time from `time` on at which the spline is a step away from `previous`, approached from below in shrinking
/// increments; 1 at the spline's end.
F64 CreepToNextPoint(const DSimSplineInterpolator& spline, F64 time, const DVector3& previous, F64 stepSquared) {
    constexpr F64 Damping = F64::Four / F64::Ten;
    const F64 inverseLength = F64::One / spline.Length();
    // The floor of one raw unit keeps `time` moving when a thousandth of the inverse length rounds
    // to zero.
    const F64 smallestIncrement = DMath::Max(inverseLength * DMath::THOUSANDTH, F64::FromRaw(1));
    while (time < 1) {
        const F64 distanceSquared = (spline.GetHermiteAtTime(time) - previous).LengthSquared();
        if (distanceSquared >= stepSquared) {
            return time;
        }
        // The increment shrinks with the missing squared distance. With length 100 and step 1, the
        // first is 1 * 0.01 * 0.4 = 0.004; once the squared distance is 0.16, the next is 0.00336.
        time += DMath::Max((stepSquared - distanceSquared) * inverseLength * Damping, smallestIncrement);
    }
    return F64::One;
}

/// The same by bisection; none when the spline's end is less than a step away.
std::optional<F64> BisectForNextPoint(const DSimSplineInterpolator& spline, F64 time, const DVector3& previous,
                                      F64 stepSquared) {
    constexpr F64 Tolerance = F64::One / 100000;
    // A quarter of the average time between nodes, 0.05 for five nodes, so that the walk is
    // unlikely to stride over a bend before bisection starts.
    const F64 coarse = DMath::QUARTER / spline.GetNodeCount();
    const auto distanceSquared = [&](F64 offset) {
        return (GetSplinePosition(spline, time + offset) - previous).LengthSquared();
    };

    F64 high = coarse;
    while (time + high < 1 && distanceSquared(high) < stepSquared) {
        high += coarse;
    }
    // The walk has passed the spline's end, so the bracket is cut to the time that is left.
    if (time + high > 1) {
        high = 1 - time;
        if (distanceSquared(high) < stepSquared) {
            return std::nullopt;
        }
    }
    F64 low;
    // `high` stays at or beyond a step and `low` short of it. From a bracket of 0.05, 13 halvings
    // bring it under the tolerance; the middle returned may be a trace nearer than a step.
    while (high - low >= Tolerance) {
        const F64 middle = (low + high) / 2;
        (distanceSquared(middle) > stepSquared ? high : low) = middle;
    }
    return time + (low + high) / 2;
}

} // namespace

// mDerivativeBegin receives the position at time 0, not a derivative; Init2 uses it as the first
// point and as the end of a looped curve.
SegmentedCurve::SegmentedCurve(const DSimSplineInterpolator& spline, F64 stepLength, bool isLooped, bool useOldInit)
    : isLooped(isLooped), mDerivativeBegin(spline.GetHermiteAtTime(F64::Zero)), mStepLength(stepLength) {
    // The square is tested too because a tiny step's square rounds to zero in fixed point. Every
    // point would then count as a step away, and Init2 would add the same one forever.
    if (stepLength <= 0 || stepLength * stepLength <= 0) {
        throw std::invalid_argument("A curve's step length must be positive");
    }
    if (useOldInit) {
        Init(spline);
    } else {
        Init2(spline);
    }
    if (mCurvePoints.empty()) {
        throw std::invalid_argument("The spline is too short to make a curve of");
    }
    // Must follow Init or Init2, which set the points and mEndPosition. Each gap between points
    // counts as one step and the rest is measured: 11 points at step 2 with 0.5 left over give
    // 20.5.
    mCurveLength = (GetCurvePointCount() - 1) * stepLength + (mEndPosition - mCurvePoints.back().Position).Length();
}

// Stores evenly spaced times rather than the spline's own: `time` is the place on the spline,
// while each point's Time grows by stepTime and is scaled at the end. Five points get 0, 0.25,
// 0.5, 0.75 and 1.
void SegmentedCurve::Init2(const DSimSplineInterpolator& spline) {
    const F64 stepSquared = mStepLength * mStepLength;
    const F64 stepTime = mStepLength / spline.Length();
    mCurvePoints = {{mDerivativeBegin, F64::Zero}};
    F64 time;
    while ((time = CreepToNextPoint(spline, time, mCurvePoints.back().Position, stepSquared)) < 1) {
        mCurvePoints.push_back({spline.GetHermiteAtTime(time), mCurvePoints.back().Time + stepTime});
    }

    // Read before the last point may be dropped, so the remaining times keep their scale: without
    // the fifth of five points, they end at 0.75.
    const F64 totalTime = mCurvePoints.back().Time;
    mEndPosition = isLooped ? mDerivativeBegin : spline.GetHermiteAtTime(F64::One);
    // The end is held in mEndPosition, so a last point on the same spot would only add a piece of
    // zero length.
    if (mCurvePoints.back().Position == mEndPosition) {
        mCurvePoints.pop_back();
    }
    for (CurvePoint& point : mCurvePoints) {
        point.Time /= totalTime;
    }
}

// Unlike Init2, keeps the spline's own times in the points, since each search resumes from the
// Time of the point before.
void SegmentedCurve::Init(const DSimSplineInterpolator& spline) {
    const F64 stepSquared = mStepLength * mStepLength;
    mCurvePoints = {{spline.GetNodePos(0), F64::Zero}};
    while (mCurvePoints.back().Time < 1) {
        const CurvePoint previous = mCurvePoints.back();
        const std::optional<F64> time = BisectForNextPoint(spline, previous.Time, previous.Position, stepSquared);
        // A search that makes no progress would repeat forever, so it ends the curve like a
        // missing point.
        if (!time || *time == previous.Time) {
            break;
        }
        mCurvePoints.push_back({GetSplinePosition(spline, *time), *time});
    }
    mEndPosition = GetSplinePosition(spline, F64::One);
}

// Takes the stored values as they are; the length is not recomputed from the points.
SegmentedCurve::SegmentedCurve(const proto::SegmentedCurve& message)
    : isLooped(message.is_looped()), mCurveLength(FromProto(message.curve_length())),
      mDerivativeBegin(FromProto(message.derivative_begin())), mEndPosition(FromProto(message.end_position())),
      mStepLength(FromProto(message.step_length())) {
    if (message.curve_points().empty()) {
        throw FormatError("A lane curve has no points.");
    }
    mCurvePoints.reserve(static_cast<size_t>(message.curve_points_size()));
    for (const proto::CurvePoint& point : message.curve_points()) {
        mCurvePoints.push_back({FromProto(point.position()), FromProto(point.time())});
    }
}

// Points are appended, so the message should be a fresh one, as SerializeCurveList provides.
void SegmentedCurve::Store(proto::SegmentedCurve& message) const {
    if (isLooped) {
        message.set_is_looped(true);
    }
    ToProto(mCurveLength, *message.mutable_curve_length());
    for (const CurvePoint& point : mCurvePoints) {
        proto::CurvePoint& stored = *message.add_curve_points();
        ToProto(point.Position, *stored.mutable_position());
        ToProto(point.Time, *stored.mutable_time());
    }
    ToProto(mDerivativeBegin, *message.mutable_derivative_begin());
    ToProto(mEndPosition, *message.mutable_end_position());
    ToProto(mStepLength, *message.mutable_step_length());
}

Bytes SerializeCurveList(std::span<const SegmentedCurve> curves) {
    proto::SegmentedCurveList message;
    for (const SegmentedCurve& curve : curves) {
        curve.Store(*message.add_curves());
    }
    return SerializeMessage(message);
}

// Each message passes through the constructor above, so one curve without points fails the whole
// list.
std::vector<SegmentedCurve> DeserializeCurveList(ByteView bytes) {
    const auto message = ParseMessage<proto::SegmentedCurveList>(bytes, "The lane curve file");
    return {message.curves().begin(), message.curves().end()};
}

} // namespace vellora
