/*
 * Answers where a point lies relative to a spline, mostly in two steps: GetClosestNode picks a
 * node, and the caller then works on the chords to that node's neighbours or, in
 * GetClosestSplineFactor2A, on the stretch of curve around it. GetClosestSplineFactor2,
 * GetDistanceFromSegment and DistanceFromSplineStart need no such node. The node search leaves out
 * the first and last nodes, so a node it finds has a neighbour on both sides. Nothing is kept
 * between calls.
 */
#include "track/splines/SplineQueries.h"

#include "track/splines/DSplineMath.h"

#include <algorithm>
#include <stdexcept>

namespace vellora::SplineQueries {
namespace {

using Spline = DSimSplineInterpolator;

F64 Distance(const DVector3& a, const DVector3& b) {
    return (b - a).Length();
}

F64 GetSquaredDistance(const DVector3& a, const DVector3& b, bool onlyXz = false) {
    const DVector3 offset = a - b;
    return onlyXz ? DVector2(offset.X, offset.Z).LengthSquared() : offset.LengthSquared();
}

/// Where `point` projects onto the line: 0 at `a`, 1 at `b`.
F64 FindBasePointFactor(const DVector3& a, const DVector3& b, const DVector3& point) {
    const F64 lengthSquared = GetSquaredDistance(a, b);
    // Ends that coincide would divide by zero. The 1 lets GetClosestSplineFactor3 pass over a
    // doubled previous node and go on to the next chord.
    return lengthSquared == 0 ? F64::One : (b - a).Dot(point - a) / lengthSquared;
}

DVector3 ClosestPointOnLine(const DVector3& a, const DVector3& b, const DVector3& point) {
    return DVector3::Slerp(a, b, FindBasePointFactor(a, b, point));
}

// Measures the factor on the ground but applies it to the whole chord, so the height follows the
// slope: from (0, 0, 0) to (10, 2, 0), a point with X = 5 gives (5, 1, 0) whatever its own height.
// An end without its stop flag lets the result run past the chord.
DVector3 ClosestPointOnLineXz(const DVector3& a, const DVector3& b, const DVector3& point, bool stopAtA, bool stopAtB) {
    const DVector3 chord = b - a;
    const F64 factor = ((point.X - a.X) * chord.X + (point.Z - a.Z) * chord.Z) / GetSquaredDistance(a, b, true);
    if (stopAtA && factor < 0) {
        return a;
    }
    return stopAtB && factor > 1 ? b : a + factor * chord;
}

// The cross product is the area of a parallelogram, and dividing by its base leaves the height.
// With `a` (0, 0, 0), `b` (4, 0, 0) and the point (10, 3, 0) that is 12 / 4 = 3, although `b` is
// farther away than that.
F64 DistanceFromLine(const DVector3& a, const DVector3& b, const DVector3& point) {
    return a == b ? Distance(b, point) : (point - a).Cross(b - a).Length() / Distance(a, b);
}

bool IsPreviousNearerThanNext(const Spline& spline, int node, const DVector3& position, bool onlyXz) {
    return GetSquaredDistance(spline.GetNodePos(node - 1), position, onlyXz) <
           GetSquaredDistance(spline.GetNodePos(node + 1), position, onlyXz);
}

/// The node that starts the nearer of the chords beside the nearest node, among those that the spline runs along.
int GetClosestChord(const Spline& spline, const DVector3& position, bool onlyXz) {
    const int last = spline.GetNodeCount() - 2;
    // The -1 of a spline too short to search becomes 1 here instead of reaching GetNode as an
    // index.
    const int node = std::min(std::max(GetClosestNode(spline, position, onlyXz), 1), last);
    if (node == 1) {
        return 1;
    }
    // The chord beyond `last` leads only to the outer control node, so `last` always takes the
    // chord before it.
    return node == last || IsPreviousNearerThanNext(spline, node, position, onlyXz) ? node - 1 : node;
}

DVector3 GetUneasedPosition(const Spline& spline, int segment, F64 time) {
    const F64 start = spline.GetNodeTime(segment);
    return spline.GetHermiteInternal(segment, (time - start) / (spline.GetNodeTime(segment + 1) - start));
}

ClosestFactor AtNode(const SplineNode& node) {
    return {node.AbsDist, node.Point};
}

ClosestFactor AlongChord(const SplineNode& start, const SplineNode& end, F64 fraction) {
    return {start.AbsDist + end.DeltaDist * fraction, start.Point + (end.Point - start.Point) * fraction};
}

} // namespace

// Each pass looks at every `step`-th node, then narrows the range to one step on either side of
// the best so far and divides the step by 5. With 100 nodes the steps are 10, 2 and 1. The range
// must be set before the step shrinks, or nodes skipped by this pass would stay out of the next.
// On a tie the node seen first wins.
int GetClosestNode(const Spline& spline, const DVector3& position, bool onlyXz) {
    const int count = spline.GetNodeCount();
    F64 best = F64::MaxValue;
    int closest = -1;
    int step = std::max(count / 10, 1);
    int low = 1;
    int high = count - 2;
    for (int pass = 0; high - low > 2 && pass <= count; ++pass) {
        for (int node = low; node < high; node += step) {
            if (const F64 distance = GetSquaredDistance(spline.GetNodePos(node), position, onlyXz); distance < best) {
                best = distance;
                closest = node;
            }
        }
        low = std::max(closest - step, 1);
        high = std::min(closest + step, count - 1);
        step = std::max(step / 5, 1);
    }
    return closest;
}

DVector3 GetClosestPointOnCurve(const Spline& spline, const DVector3& position, bool onlyXz) {
    const int chord = GetClosestChord(spline, position, onlyXz);
    const DVector3& start = spline.GetNodePos(chord);
    const DVector3& end = spline.GetNodePos(chord + 1);
    // Only the outermost chords stop at their outer ends. With 10 nodes those are chord 1, which
    // stops at its start, and chord 7, which stops at its end.
    return onlyXz ? ClosestPointOnLineXz(start, end, position, chord < 2, chord >= spline.GetNodeCount() - 3)
                  : ClosestPointOnLine(start, end, position);
}

// The point isn't projected: one that lies 3 m along the chord and 4 m beside it adds 5 m to the
// node's distance.
ClosestFactor GetClosestSplineFactor(const Spline& spline, const DVector3& point) {
    const SplineNode& node = spline.GetNode(GetClosestChord(spline, point, false));
    return {node.AbsDist + Distance(node.Point, point), node.Point};
}

ClosestFactor GetClosestSplineFactor2(const Spline& spline, const DVector3& point) {
    ClosestFactor closest{F64::Zero, point};
    F64 best = F64::MaxValue;
    F64 low = F64::Zero;
    F64 high = F64::One;
    // Five passes, with samples 10, 2.5, 0.625, 0.156 and 0.039 m apart. Dividing by the length
    // turns metres into time, so the real gaps vary with the speed along the spline.
    for (F64 spacing = F64::Ten; spacing > DMath::HUNDREDTH; spacing *= DMath::QUARTER) {
        const F64 step = spacing / spline.Length();
        for (F64 time = low; time <= high; time += step) {
            const DVector3 sample = spline.GetHermiteAtTime(time);
            if (const F64 distance = GetSquaredDistance(point, sample); distance < best) {
                best = distance;
                closest = {time, sample};
            }
        }
        // One and a half steps on either side reach past the neighbouring samples, between which a
        // nearer point may lie.
        const F64 margin = step * F64::Ratio(3, 2);
        low = DMath::Clamp01(closest.Factor - margin);
        high = DMath::Clamp01(closest.Factor + margin);
    }
    return closest;
}

ClosestFactor GetClosestSplineFactor2A(const Spline& spline, const DVector3& point) {
    constexpr int MaxPasses = 21;
    const int count = spline.GetNodeCount();
    const int node = GetClosestNode(spline, point, false);
    const F64 nodeTime = spline.GetNodeTime(node);
    const int segment = std::max(node - 1, 1);
    F64 low = spline.GetNodeTime(segment);
    F64 high = spline.GetNodeTime(std::min(node + 1, count - 2));

    DVector3 early, late;
    F64 previous = F64::MaxValue;
    for (int pass = 0; pass < MaxPasses; ++pass) {
        // Samples the middles of both halves and keeps the half whose sample is nearer. From 0.2
        // to 0.4 the samples are at 0.25 and 0.35, and a nearer early one leaves 0.2 to 0.3.
        const F64 earlyTime = low + (high - low) * DMath::QUARTER;
        const F64 lateTime = low + (high - low) * F64::Ratio(3, 4);
        early = GetUneasedPosition(spline, earlyTime >= nodeTime ? segment + 1 : segment, earlyTime);
        late =
            GetUneasedPosition(spline, lateTime >= nodeTime && segment < count - 3 ? segment + 1 : segment, lateTime);

        const F64 earlyDistance = GetSquaredDistance(early, point);
        const F64 lateDistance = GetSquaredDistance(late, point);
        const F64 middle = low + (high - low) * F64::Half;
        (earlyDistance < lateDistance ? high : low) = middle;
        const F64 distance = DMath::Min(earlyDistance, lateDistance);
        // Compares squared distances, so the limit isn't in metres. `previous` starts at the
        // maximum, which keeps the first pass from ending the search.
        if (DMath::Abs(distance - previous) < DMath::THOUSANDTH) {
            break;
        }
        previous = distance;
    }
    return {(low + high) * F64::Half, (early + late) * F64::Half};
}

ClosestFactor GetClosestSplineFactor3(const Spline& spline, const DVector3& point) {
    const int index = GetClosestNode(spline, point, false);
    const SplineNode& previous = spline.GetNode(index - 1);
    const SplineNode& node = spline.GetNode(index);
    const SplineNode& next = spline.GetNode(index + 1);
    // The previous chord is tried first and wins when the point projects onto both, as it can on
    // the inside of a bend. Short of that chord's start, the result stays at the previous node.
    if (const F64 before = FindBasePointFactor(previous.Point, node.Point, point); before < 1) {
        return before < 0 ? AtNode(previous) : AlongChord(previous, node, before);
    }
    const F64 after = FindBasePointFactor(node.Point, next.Point, point);
    return after > 1 ? AtNode(next) : AlongChord(node, next, after);
}

F64 GetDistanceFromCurve(const Spline& spline, const DVector3& position) {
    const int node = GetClosestNode(spline, position, false);
    const int chord = IsPreviousNearerThanNext(spline, node, position, false) ? node - 1 : node;
    return DistanceFromLine(spline.GetNodePos(chord), spline.GetNodePos(chord + 1), position);
}

F64 GetDistanceFromSegment(const Spline& spline, int segment, const DVector3& position, F64 resolution) {
    const SplineNode& start = spline.GetNode(segment);
    const bool isLast = segment == spline.GetNodeCount() - 1;
    const F64 chord = isLast ? F64::Zero : Distance(start.Point, spline.GetNodePos(segment + 1));
    if (chord == 0) {
        return Distance(position, start.Point);
    }
    // A chord of 5 m and a resolution of 2 give a step of 0.4 of the segment. The curve may be
    // longer than its chord, and easing shifts the samples, so their spacing is only roughly the
    // resolution.
    const F64 step = resolution / chord;
    if (step <= 0) {
        throw std::invalid_argument("The resolution must be positive");
    }
    F64 best = F64::MaxValue;
    for (F64 t; t < 1; t += step) {
        const DVector3 sample =
            spline.GetHermiteInternal(segment, DSplineMath::Ease(t, start.EaseIo.X, start.EaseIo.Y));
        best = DMath::Min(best, Distance(sample, position));
    }
    return best;
}

// Projects onto the chords in metres: 4 m toward the previous node from a node at 50 gives 46.
// `onlyXz` affects just the choice of the node, while the projection includes heights.
F64 GetLengthFromPosition(const Spline& spline, const DVector3& position, bool onlyXz) {
    const int index = GetClosestNode(spline, position, onlyXz);
    const SplineNode& node = spline.GetNode(index);
    const auto distanceToward = [&](int neighbour) {
        const DVector3 chord = spline.GetNodePos(neighbour) - node.Point;
        // The doubled nodes at the ends leave a chord with no direction.
        return chord.IsZero() ? F64::Zero : (position - node.Point).Dot(chord) / chord.Length();
    };
    const F64 behind = distanceToward(index - 1);
    return behind > 0 ? node.AbsDist - behind : node.AbsDist + distanceToward(index + 1);
}

F64 DistanceFromSplineStart(const Spline& spline, const DVector3& point) {
    // How much of a detour still counts as lying on the chord. For a chord of 10 m, distances of 4
    // and 7 pass, as 11 * 0.9 = 9.9, and add 4. Distances of 4 and 8 give 10.8 and add the whole
    // chord.
    constexpr F64 Slack = F64::Nine / F64::Ten;
    F64 total;
    for (int end = 1; end < spline.GetNodeCount(); ++end) {
        const F64 chord = Distance(spline.GetNodePos(end), spline.GetNodePos(end - 1));
        const F64 fromStart = Distance(point, spline.GetNodePos(end - 1));
        const F64 fromEnd = Distance(point, spline.GetNodePos(end));
        total += (fromStart + fromEnd) * Slack <= chord ? fromStart : chord;
    }
    return total;
}

} // namespace vellora::SplineQueries
