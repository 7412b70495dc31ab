/*
 * Casts a ray or a point against a convex solid that is known only by its support points. Both
 * queries keep a gap, the way from the solid to the query point, ask for the support point in that
 * direction and let Refine shorten the gap. Raycast also moves its point forward along the ray,
 * while Pointcast leaves it in place.
 */
#include "collision/queries/GJKCollide.h"

#include "collision/queries/VoronoiSimplexSolver.h"

namespace vellora::rigid::GJKCollide {
namespace {

/// Adds a support point and returns the new way from the solid to `point`; zero when no nearer one can be found.
DVector3 Refine(VoronoiSimplexSolver& solver, const DVector3& point, const DVector3& support) {
    // A repeated vertex would add nothing but a degenerate simplex.
    if (!solver.InSimplex(point - support)) {
        solver.AddVertex(point - support, point, support);
    }
    const auto closest = solver.Closest();
    // Zero also ends the loop of either caller, since it is below their tolerances.
    return closest ? closest->W : DVector3::Zero;
}

} // namespace

std::optional<RayHit> Raycast(const PlacedShape& shape, const DVector3& origin, const DVector3& direction) {
    constexpr F64 ToleranceSquared = DMath::THOUSANDTH * DMath::THOUSANDTH;
    VoronoiSimplexSolver solver;
    RayHit hit;
    DVector3 point = origin;
    DVector3 gap = point - shape.SupportMapTransformed(direction);
    for (int iteration = 0; iteration < MaxIterations && gap.LengthSquared() > ToleranceSquared; ++iteration) {
        const DVector3 support = shape.SupportMapTransformed(gap);
        if (const F64 clearance = gap.Dot(point - support); clearance > 0) {
            const F64 approach = gap.Dot(direction);
            if (approach >= -DMath::EPSILON) {
                return std::nullopt;
            }
            // Advances to the plane through the support point. From (0,5,0) along (0,-2,0) towards
            // a top at height 1, the gap is (0,4,0), the clearance 16 and the approach -8, so the
            // fraction grows by 2 and the point lands at height 1.
            hit = {hit.Fraction - clearance / approach, gap};
            point = origin + direction * hit.Fraction;
        }
        gap = Refine(solver, point, support);
    }
    if (hit.Normal.LengthSquared() > DVector3::ZERO_EPSILON_SQ) {
        hit.Normal.Normalize();
    }
    return hit;
}

bool Pointcast(const PlacedShape& shape, const DVector3& point) {
    const DVector3 fromCenter = point - shape.Center();
    VoronoiSimplexSolver solver;
    DVector3 gap = shape.SupportMapTransformed(point);
    // A squared length of 0.0001 is a distance of 0.01.
    for (int iteration = 0; iteration < MaxIterations && gap.LengthSquared() > DMath::TENTHOUSANDTH; ++iteration) {
        const DVector3 support = shape.SupportMapTransformed(gap);
        if (gap.Dot(point - support) > 0) {
            if (gap.Dot(fromCenter) >= -DVector3::ZERO_EPSILON_SQ) {
                return false;
            }
            solver.Reset();
        }
        gap = Refine(solver, point, support);
    }
    return true;
}

} // namespace vellora::rigid::GJKCollide
