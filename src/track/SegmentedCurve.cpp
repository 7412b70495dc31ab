/*
 * Answers queries on a curve that is held as a row of points: the position or time at a length,
 * the length or tangent at a time, and the length nearest to a position. Searches by position pick
 * the nearest point, and ProjectNear then refines it to a length between points. PositionAt and
 * TimeAt add the curve's end as one more point, at index count, so that the chord after the last
 * stored point can be handled like the others.
 */
#include "track/SegmentedCurve.h"

#include <algorithm>

namespace vellora {
namespace {

/// The whole-curve search first looks at every hundredth point.
constexpr int CoarseStride = 100;

DVector3 Flatten(const DVector3& vector, bool xzOnly) {
    return {vector.X, xzOnly ? F64::Zero : vector.Y, vector.Z};
}

/// Keeps the nearest of the points that it is shown; of equally near ones, the first.
struct NearestPoint {
    DVector3 Target;
    bool XzOnly = false;
    F64 SquaredDistance = F64::MaxValue;
    // Stays -1 until a point is nearer than the largest F64.
    int Index = -1;

    void Consider(int index, const DVector3& position) {
        const F64 squaredDistance = Flatten(position - Target, XzOnly).LengthSquared();
        if (squaredDistance < SquaredDistance) {
            SquaredDistance = squaredDistance;
            Index = index;
        }
    }
};

struct Laps {
    int Count = 0;
    F64 Rest;
};

/// Takes laps off until no more than one is left, so that a whole lap stays a whole lap.
Laps SplitIntoLaps(F64 length, F64 lapLength) {
    // Also keeps a lap length of 0 out of the division below.
    if (length <= lapLength || lapLength <= 0) {
        return {0, length};
    }
    // The raw unit taken off makes an exact multiple keep its last lap: with laps of 10, a length
    // of 20 gives 1 lap and a rest of 10, and 25 gives 2 and 5.
    const int64_t count = (length.Raw - 1) / lapLength.Raw;
    return {static_cast<int>(count), F64::FromRaw(length.Raw - count * lapLength.Raw)};
}

} // namespace

// An index outside 0 to count throws, through the checked access of GetCurvePoint.
const DVector3& SegmentedCurve::PositionAt(int index) const {
    return index == GetCurvePointCount() ? mEndPosition : GetCurvePoint(index).Position;
}

F64 SegmentedCurve::TimeAt(int index) const {
    return index == GetCurvePointCount() ? F64::One : GetCurvePoint(index).Time;
}

DVector3 SegmentedCurve::GetPositionFromLength(F64 length) const {
    if (length < 0) {
        return PositionAt(0);
    }
    if (length >= mCurveLength && !isLooped) {
        return mEndPosition;
    }
    const F64 steps = SplitIntoLaps(length, mCurveLength).Rest / mStepLength;
    const int index = DMath::TruncateToInt(steps);
    const DVector3& start = GetCurvePoint(index).Position;
    const F64 fraction = steps - index;
    // For the last stored point, index + 1 is the end position.
    return (1 - fraction) * start + fraction * PositionAt(index + 1);
}

F64 SegmentedCurve::GetTimeFromLength(F64 length) const {
    if (GetCurvePointCount() <= 1) {
        return F64::Zero;
    }
    if (!isLooped) {
        // Beyond the ends the unit is the metre: 2 m before the start gives -2, and 3 m past the
        // end gives 4.
        return IsBeyondEnds(length) ? TimeBeyondEnds(length) : TimeWithinLap(length);
    }
    const Laps laps = SplitIntoLaps(DMath::Abs(length), mCurveLength);
    // A negative length is measured back from the lap's end. With laps of 10 and evenly spread
    // times, -3 looks up length 7 and gives 0.7 - 0 - 1 = -0.3.
    return length < 0 ? TimeWithinLap(mCurveLength - laps.Rest) - laps.Count - 1 : TimeWithinLap(laps.Rest);
}

F64 SegmentedCurve::TimeWithinLap(F64 length) const {
    const F64 steps = length / mStepLength;
    const int index = DMath::TruncateToInt(steps);
    // A rest of a whole lap can land here, where there is no next point to blend with.
    if (index >= GetCurvePointCount()) {
        return F64::One;
    }
    return DMath::LerpUnclamped(TimeAt(index), TimeAt(index + 1), steps - index);
}

F64 SegmentedCurve::GetLengthFromTime(F64 time) const {
    if (GetCurvePointCount() <= 1) {
        return F64::Zero;
    }
    if (isLooped) {
        const F64 laps = time < 0 ? F64::FromInt(DMath::TruncateToInt(time)) : DMath::Floor(time);
        const F64 rest = time - laps;
        return rest < 0 ? (1 - laps) * mCurveLength - LengthWithinLap(rest + 1)
                        : laps * mCurveLength + LengthWithinLap(rest);
    }
    if (time <= 0) {
        return F64::Zero;
    }
    return time >= 1 ? mCurveLength : LengthWithinLap(time);
}

// Bisects the point times for the chord that holds the time, which must lie from 0 to 1. With
// times 0, 0.25, 0.5 and 0.75, a time of 0.6 ends at low 2 and high 3, and a fraction of 0.4 gives
// 2.4 steps.
F64 SegmentedCurve::LengthWithinLap(F64 time) const {
    const int last = GetCurvePointCount() - 1;
    int low = 0;
    int high = last;
    while (high - low >= 2) {
        const int middle = (low + high) / 2;
        (TimeAt(middle) < time ? low : high) = middle;
    }
    // High only moves to points that aren't before the time, so it is chosen only when the time
    // lies past the last stored point.
    const int index = TimeAt(high) < time ? high : low;
    const F64 fraction = (time - TimeAt(index)) / (TimeAt(index + 1) - TimeAt(index));
    if (index == last) {
        // The last chord ends at mCurveLength, which need not be a whole step away. With index 2,
        // a step of 1 and a length of 2.5, halfway gives 2.25.
        return (1 - fraction) * index * mStepLength + fraction * mCurveLength;
    }
    return (index + fraction) * mStepLength;
}

DVector3 SegmentedCurve::GetTangent(F64 time) const {
    const int count = GetCurvePointCount();
    if (count <= 1) {
        return DVector3::Zero;
    }
    const F64 lapTime = isLooped ? time - DMath::TruncateToInt(time) : DMath::Clamp01(time);
    // Takes the times as evenly spread over the points instead of searching. The factor count - 1
    // keeps a time of 1 on the last stored point.
    const int index = DMath::TruncateToInt((count - 1) * lapTime);
    const CurvePoint& point = GetCurvePoint(index);
    // This wraps on an open curve too, and replays depend on it.
    const F64 blend = (lapTime - point.Time) / (TimeAt((index + 1) % count) - point.Time);

    const auto neighbour = [&](int offset) {
        // Adding count keeps index - 1 from going negative at the first point. An open curve
        // repeats its first or last stored point instead of wrapping.
        return PositionAt(isLooped ? (index + offset + count) % count : DMath::Clamp(index + offset, 0, count - 1));
    };
    // Blends the direction across this point with the one across the next, each taken between the
    // points on either side.
    DVector3 tangent = DVector3::Slerp(neighbour(1) - neighbour(-1), neighbour(2) - point.Position, blend);
    tangent.Normalize();
    return tangent;
}

F64 SegmentedCurve::GetLengthFromPosition(const DVector3& position, bool xzDistance) const {
    const int count = GetCurvePointCount();
    NearestPoint nearest{position, xzDistance};
    for (int index = 0; index < count; index += CoarseStride) {
        nearest.Consider(index, PositionAt(index));
        // Even the first point was too far to be measured as nearer than the largest F64, so there
        // is no index to go on with.
        if (nearest.Index < 0) {
            return F64::Zero;
        }
    }
    // The stride can step over the end, so it is shown separately.
    nearest.Consider(count, mEndPosition);

    // Looks at up to 99 points on either side of the coarse hit: a hit at 300 covers 201 to 399,
    // as 200 and 400 have been seen already.
    const int end = std::min(nearest.Index + CoarseStride, count);
    for (int index = std::max(nearest.Index - CoarseStride + 1, 0); index < end; ++index) {
        nearest.Consider(index, PositionAt(index));
    }
    return ProjectNear(nearest.Index, position, xzDistance);
}

F64 SegmentedCurve::GetLocalLengthFromPosition(const DVector3& position, F64 fromLength, F64 toLength,
                                               bool xzDistance) const {
    const F64 span = toLength - fromLength;
    const int count = GetCurvePointCount();
    const int first = DMath::TruncateToInt(fromLength);
    if (first < 0) {
        throw std::out_of_range("The search starts before the curve");
    }
    // A longer window only shows the same points again, and the first of equals wins.
    const int lastStep = std::min(DMath::TruncateToInt(span < 0 ? span + mCurveLength : span), 2 * count);

    NearestPoint nearest{position, xzDistance};
    for (int step = 0; step <= lastStep; ++step) {
        const unsigned metre = static_cast<unsigned>(first) + static_cast<unsigned>(step);
        // With 100 points, 100 itself stands for the end position, and 101 wraps to 1.
        const auto index = static_cast<int>(metre <= mCurvePoints.size() ? metre : metre % mCurvePoints.size());
        nearest.Consider(index, PositionAt(index));
    }
    return ProjectNear(nearest.Index, position, xzDistance);
}

/// The length of the position's projection onto the chord before or after a point.
F64 SegmentedCurve::ProjectNear(int index, const DVector3& position, bool xzDistance) const {
    const bool isEnd = index == GetCurvePointCount();
    const DVector3& point = PositionAt(index);
    const DVector3 forward = isEnd ? point - PositionAt(index - 1) : PositionAt(index + 1) - point;
    // The first point has no chord before it, so the next one is mirrored; a position ahead of the
    // start then gets a negative length.
    const DVector3 backward = index == 0 ? -forward : PositionAt(index - 1) - point;
    const auto distanceAlong = [&](const DVector3& chord) {
        const DVector3 direction = Flatten(chord, xzDistance);
        // With heights ignored the direction has no Y, so the height left in the position adds
        // nothing to the product.
        return direction.Dot(position - point) / direction.Length();
    };

    const F64 behind = distanceAlong(backward);
    // The chord behind wins when the position lies on its side: 0.3 m behind point 7, with a step
    // of 1, gives 6.7.
    F64 length = (isEnd ? mCurveLength : index * mStepLength) + (behind > 0 ? -behind : distanceAlong(forward));
    // A loop has no outside. On a lap of 100, -0.3 becomes 99.7 and 100.2 becomes 0.2; exactly 100
    // becomes 0.
    if (isLooped && length < 0) {
        length += mCurveLength;
    }
    if (isLooped && length >= mCurveLength) {
        length -= mCurveLength;
    }
    return length;
}

F64 SegmentedCurve::GetTimeFromPosition(const DVector3& position, bool xzDistance) const {
    const F64 length = GetLengthFromPosition(position, xzDistance);
    // Tested here as well because GetTimeFromLength returns 0 for a curve of one point, whatever
    // the length.
    return IsBeyondEnds(length) ? TimeBeyondEnds(length) : GetTimeFromLength(length);
}

F64 SegmentedCurve::GetDistanceFromCurve(const DVector3& position, bool xzDistance) const {
    // Lengths beyond an open curve are clamped on the way back to a position, so the distance
    // there is to the end point itself.
    const DVector3 nearest = GetPositionFromLength(GetLengthFromPosition(position, xzDistance));
    return Flatten(nearest - position, xzDistance).Length();
}

} // namespace vellora
