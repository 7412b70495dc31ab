#include "collision/queries/MprCollide.h"

#include "collision/shapes/Shape.h"

#include <utility>

namespace vellora::rigid::MprCollide {
namespace {

/// A point M of the difference B - A, and the points of A and B that gave it.
struct Vertex {
    DVector3 A;
    DVector3 B;
    DVector3 M = B - A;
};

F64 Triple(const DVector3& a, const DVector3& b, const DVector3& c) {
    return DVector3::Cross(a, b).Dot(c);
}

/// The solids overlap when B - A holds the origin. The portal v1, v2, v3 is a triangle on its surface through which
/// the ray from the inner point v0 to the origin passes.
class PortalSearch {
public:
    /// A triangle always plays B.
    PortalSearch(const PlacedShape& first, const PlacedShape& second, bool isForContact)
        : isForContact(isForContact), isSwapped(first.Support.IsTriangle() && !second.Support.IsTriangle()),
          a(isSwapped ? second : first), b(isSwapped ? first : second), v0{a.Center(), b.Center()} {
        if (v0.M.IsNearlyZero()) {
            v0.M = DVector3::Left * (DMath::HUNDREDTH * DMath::THOUSANDTH);
        }
    }

    std::optional<Overlap> Run() {
        if (!ReachesOrigin(v1, -v0.M)) {
            return std::nullopt;
        }
        const DVector3 sideways = DVector3::Cross(v1.M, v0.M);
        if (sideways.IsNearlyZero()) {
            return HeadOnOverlap();
        }
        if (!ReachesOrigin(v2, sideways) || !FindPortal()) {
            return std::nullopt;
        }
        return RefinePortal();
    }

private:
    Vertex Support(const DVector3& direction) const {
        return {a.SupportMapTransformed(-direction), b.SupportMapTransformed(direction)};
    }

    /// Sets the vertex to the support point, and tells whether that lies beyond the origin.
    bool ReachesOrigin(Vertex& vertex, const DVector3& direction) const {
        vertex = Support(direction);
        return vertex.M.Dot(direction) > 0;
    }

    Overlap HeadOnOverlap() const {
        DVector3 normal = v1.M - v0.M;
        normal.Normalize();
        return {(v1.A + v1.B) * DMath::HALF, isForContact && isSwapped ? -normal : normal, v1.M.Dot(normal)};
    }

    DVector3 SideNormal() const { return DVector3::Cross(v1.M - v0.M, v2.M - v0.M); }

    bool FindPortal() {
        DVector3 normal = SideNormal();
        if (normal.Dot(v0.M) > 0) {
            std::swap(v1, v2);
            normal = -normal;
        }
        for (int pass = 0; pass <= MaximumIterations && ReachesOrigin(v3, normal); ++pass) {
            if (Triple(v1.M, v3.M, v0.M) < 0) {
                v2 = v3;
            } else if (Triple(v3.M, v2.M, v0.M) < 0) {
                v1 = v3;
            } else {
                return true;
            }
            normal = SideNormal();
        }
        return false;
    }

    std::optional<Overlap> RefinePortal() {
        bool isHit = false;
        F64 penetration;
        for (int pass = 1;; ++pass) {
            DVector3 normal = DVector3::Cross(v2.M - v1.M, v3.M - v1.M);
            if (!normal.IsNearlyZero()) {
                normal.Normalize();
            } else if (isForContact) {
                normal = UnitDirection(normal);
            } else {
                return Overlap{DVector3::Zero, normal, penetration};
            }
            const Vertex v4 = Support(normal);
            penetration = v4.M.Dot(normal);
            isHit = isHit || normal.Dot(v1.M) >= 0;
            if ((v4.M - v3.M).Dot(normal) <= CollideEpsilon || pass > MaximumIterations || penetration <= 0) {
                return isHit ? std::optional(Overlap{ContactPoint(normal), isSwapped ? -normal : normal, penetration})
                             : std::nullopt;
            }
            VertexReplacedBy(v4) = v4;
        }
    }

    /// The one without which the ray still passes through the portal.
    Vertex& VertexReplacedBy(const Vertex& v4) {
        if (Triple(v4.M, v1.M, v0.M) < 0) {
            return Triple(v4.M, v2.M, v0.M) < 0 ? v1 : v3;
        }
        return Triple(v4.M, v3.M, v0.M) < 0 ? v2 : v1;
    }

    /// Blends the points of both solids with the origin's barycentric weights.
    DVector3 ContactPoint(const DVector3& normal) const {
        F64 k0 = Triple(v1.M, v2.M, v3.M);
        F64 k1 = Triple(v3.M, v2.M, v0.M);
        F64 k2 = Triple(v0.M, v1.M, v3.M);
        F64 k3 = Triple(v2.M, v1.M, v0.M);
        if (k0 + k1 + k2 + k3 <= 0) {
            k0 = DMath::ZERO;
            k1 = Triple(v2.M, v3.M, normal);
            k2 = Triple(v3.M, v1.M, normal);
            k3 = Triple(v1.M, v2.M, normal);
        }
        const DVector3 onA = v0.A * k0 + v1.A * k1 + v2.A * k2 + v3.A * k3;
        const DVector3 onB = v0.B * k0 + v1.B * k1 + v2.B * k2 + v3.B * k3;
        return (onA + onB) * (DMath::ONE / (k0 + k1 + k2 + k3) * DMath::HALF);
    }

    bool isForContact;
    bool isSwapped;
    const PlacedShape& a;
    const PlacedShape& b;
    Vertex v0, v1, v2, v3;
};

} // namespace

std::optional<Overlap> Detect(const PlacedShape& first, const PlacedShape& second) {
    return PortalSearch(first, second, false).Run();
}

std::optional<Overlap> DetectForContact(const PlacedShape& first, const PlacedShape& second) {
    return PortalSearch(first, second, true).Run();
}

} // namespace vellora::rigid::MprCollide
