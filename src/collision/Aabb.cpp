/*
 * Builds boxes from points and tests them against boxes, rays and segments. The ray tests cut the
 * line's parameter range by one axis after another and fail as soon as nothing is left; a ray and
 * a segment differ only in where that range ends.
 */
#include "collision/Aabb.h"

#include "math/DMath.h"

#include <utility>

namespace vellora::rigid {
namespace {

/// Narrows [enter, exit] to the part of the ray inside one slab; false when nothing is left.
inline bool Intersect1D(F64 start, F64 direction, F64 min, F64 max, F64& enter, F64& exit) {
    // Dividing by so small a direction is avoided: the start is either between the planes for the
    // whole ray or never, so the range stays as it is.
    if (direction * direction < DVector3::ZERO_EPSILON_SQ) {
        return start >= min && start <= max;
    }
    F64 first = (min - start) / direction;
    F64 last = (max - start) / direction;
    // From 0 with direction 2, a slab from 2 to 4 is crossed at 1 and 2. From 6 with direction -2
    // the divisions give 2 and 1, so they are swapped.
    if (first > last) {
        std::swap(first, last);
    }
    if (first > exit || last < enter) {
        return false;
    }
    enter = DMath::Max(first, enter);
    exit = DMath::Min(last, exit);
    return true;
}

bool IntersectSlabs(const Aabb& box, const DVector3& origin, const DVector3& direction, F64 exit) {
    F64 enter = DMath::ZERO;
    return Intersect1D(origin.X, direction.X, box.Min.X, box.Max.X, enter, exit) &&
           Intersect1D(origin.Y, direction.Y, box.Min.Y, box.Max.Y, enter, exit) &&
           Intersect1D(origin.Z, direction.Z, box.Min.Z, box.Max.Z, enter, exit);
}

} // namespace

Aabb Aabb::CreateFromPoints(std::span<const DVector3> points) {
    // Its Min lies above its Max, so the first point replaces both. Without points this inverted
    // box is the result.
    Aabb box = SmallBox;
    for (const DVector3& point : points) {
        box.AddPoint(point);
    }
    return box;
}

std::array<DVector3, 8> Aabb::GetCorners() const {
    return {{{Min.X, Max.Y, Max.Z},
             {Max.X, Max.Y, Max.Z},
             {Max.X, Min.Y, Max.Z},
             {Min.X, Min.Y, Max.Z},
             {Min.X, Max.Y, Min.Z},
             {Max.X, Max.Y, Min.Z},
             {Max.X, Min.Y, Min.Z},
             {Min.X, Min.Y, Min.Z}}};
}

Aabb Aabb::Rotated(const DMatrix3& orientation) const {
    auto corners = GetCorners();
    for (DVector3& corner : corners) {
        corner = DVector3::Transform(corner, orientation);
    }
    // The result encloses the turned box, so rotating results again can make them grow; rotate the
    // unrotated box instead.
    return CreateFromPoints(corners);
}

Aabb::ContainmentType Aabb::Contains(const Aabb& box) const {
    if (!Intersects(box)) {
        return ContainmentType::Disjoint;
    }
    // A box inside this one adds nothing to the merge: 0 to 4 with 1 to 2 stays 0 to 4, but with 3
    // to 6 becomes 0 to 6.
    return CreateMerged(*this, box) == *this ? ContainmentType::Contains : ContainmentType::Intersects;
}

bool Aabb::RayIntersect(const DVector3& origin, const DVector3& direction) const {
    return IntersectSlabs(*this, origin, direction, DMath::MAXVALUE);
}

bool Aabb::SegmentIntersect(const DVector3& origin, const DVector3& direction) const {
    return IntersectSlabs(*this, origin, direction, DMath::ONE);
}

std::string Aabb::ToString() const {
    return "Min: " + Min.ToString() + " Max: " + Max.ToString();
}

} // namespace vellora::rigid
