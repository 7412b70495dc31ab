#pragma once

#include "math/DMatrix3.h"
#include "math/DVector3.h"

#include <array>
#include <span>
#include <string>

namespace vellora::rigid {

/// A closed axis-aligned box: boxes that only touch still intersect.
struct Aabb {
    enum class ContainmentType { Disjoint, Contains, Intersects };

    DVector3 Min;
    DVector3 Max;

    /// Holds everything.
    static const Aabb LargeBox;
    /// Holds nothing: the box to merge into.
    static const Aabb SmallBox;

    static Aabb CreateFromPoints(std::span<const DVector3> points);
    static Aabb CreateMerged(const Aabb& a, const Aabb& b) {
        return {DVector3::Min(a.Min, b.Min), DVector3::Max(a.Max, b.Max)};
    }
    /// The box of the segment from `origin` to `origin + delta`.
    static Aabb CreateFromSegment(const DVector3& origin, const DVector3& delta) {
        const DVector3 end = origin + delta;
        return {DVector3::Min(origin, end), DVector3::Max(origin, end)};
    }

    void AddPoint(const DVector3& point) { *this = CreateMerged(*this, {point, point}); }

    DVector3 Size() const { return Max - Min; }
    std::array<DVector3, 8> GetCorners() const;
    Aabb Grown(F64 margin) const { return Grown(DVector3(margin)); }
    Aabb Grown(const DVector3& margins) const { return {Min - margins, Max + margins}; }
    Aabb Moved(const DVector3& offset) const { return {Min + offset, Max + offset}; }
    /// The box around this one's rotated corners.
    Aabb Rotated(const DMatrix3& orientation) const;

    bool Contains(const DVector3& point) const { return Intersects({point, point}); }
    ContainmentType Contains(const Aabb& box) const;
    bool Intersects(const Aabb& box) const {
        return Max.X >= box.Min.X && Min.X <= box.Max.X && Max.Y >= box.Min.Y && Min.Y <= box.Max.Y &&
               Max.Z >= box.Min.Z && Min.Z <= box.Max.Z;
    }

    /// A direction counts as parallel to an axis along which it moves less than DMath::EPSILON.
    bool RayIntersect(const DVector3& origin, const DVector3& direction) const;
    bool SegmentIntersect(const DVector3& origin, const DVector3& direction) const;

    std::string ToString() const;

    bool operator==(const Aabb&) const = default;
};

inline constexpr Aabb Aabb::LargeBox{DVector3::MinValue, DVector3::MaxValue};
inline constexpr Aabb Aabb::SmallBox{DVector3::MaxValue, DVector3::MinValue};

} // namespace vellora::rigid
