#pragma once

#include "base/Bytes.h"
#include "math/DVector3.h"

#include <vector>

namespace vellora {

class DSimSplineInterpolator;

namespace proto {
class SegmentedCurve;
}

struct CurvePoint {
    DVector3 Position;
    /// 0 at the first point, rising toward 1 at the curve's end.
    F64 Time;

    bool operator==(const CurvePoint&) const = default;
};

/// A lane's centre line: a spline resampled into points one step apart, so that a length along the track is a point's
/// index times the step plus a projection onto the next chord. Lengths are in metres and times run from 0 to 1.
///
/// The queries are part of what a ghost replays, and allocate nothing. One that needs a point which the curve doesn't
/// have throws std::out_of_range. With `xzDistance`, heights are ignored.
class SegmentedCurve {
public:
    /// Resamples a started spline whose times run from 0 to 1. `useOldInit` bisects for each point instead of creeping
    /// up on it, keeps the spline's own times and doesn't close a loop. Throws std::invalid_argument for a step that is
    /// not positive or a curve that is left without points.
    SegmentedCurve(const DSimSplineInterpolator& spline, F64 stepLength, bool isLooped = false,
                   bool useOldInit = false);
    /// Throws FormatError for a curve without points.
    explicit SegmentedCurve(const proto::SegmentedCurve& message);

    void Store(proto::SegmentedCurve& message) const;

    bool IsLooped() const { return isLooped; }
    F64 GetLength() const { return mCurveLength; }
    int GetCurvePointCount() const { return static_cast<int>(mCurvePoints.size()); }
    const CurvePoint& GetCurvePoint(int index) const { return mCurvePoints.at(static_cast<size_t>(index)); }

    /// Clamped to the ends of an open curve.
    DVector3 GetPositionFromLength(F64 length) const;
    DVector3 GetPositionFromTime(F64 time) const { return GetPositionFromLength(GetLengthFromTime(time)); }
    /// Beyond the ends of an open curve, time goes on at one unit a metre.
    F64 GetTimeFromLength(F64 length) const;
    F64 GetLengthFromTime(F64 time) const;
    /// Of unit length; zero on a curve of one point.
    DVector3 GetTangent(F64 time) const;

    /// Searches the whole curve, coarsely at first. Below 0 or above the curve's length beyond an open curve's ends.
    F64 GetLengthFromPosition(const DVector3& position, bool xzDistance) const;
    /// Searches only between two lengths, which it takes for point indices: it needs a step of one metre.
    F64 GetLocalLengthFromPosition(const DVector3& position, F64 fromLength, F64 toLength, bool xzDistance) const;
    F64 GetTimeFromPosition(const DVector3& position, bool xzDistance) const;
    F64 GetDistanceFromCurve(const DVector3& position, bool xzDistance) const;

    bool operator==(const SegmentedCurve&) const = default;

private:
    void Init(const DSimSplineInterpolator& spline);
    void Init2(const DSimSplineInterpolator& spline);

    // The end position counts as the point after the last.
    const DVector3& PositionAt(int index) const;
    F64 TimeAt(int index) const;

    F64 TimeWithinLap(F64 length) const;
    F64 LengthWithinLap(F64 time) const;
    F64 TimeBeyondEnds(F64 length) const { return length < 0 ? length : 1 + length - mCurveLength; }
    bool IsBeyondEnds(F64 length) const { return length < 0 || length > mCurveLength; }
    F64 ProjectNear(int index, const DVector3& position, bool xzDistance) const;

    bool isLooped = false;
    F64 mCurveLength;
    std::vector<CurvePoint> mCurvePoints;
    /// Despite its name, the spline's position at time 0. Only stored.
    DVector3 mDerivativeBegin;
    DVector3 mEndPosition;
    F64 mStepLength;
};

/// The lane-curve file: one curve for each lane.
Bytes SerializeCurveList(std::span<const SegmentedCurve> curves);
/// Throws FormatError. An empty list is valid.
std::vector<SegmentedCurve> DeserializeCurveList(ByteView bytes);

} // namespace vellora
