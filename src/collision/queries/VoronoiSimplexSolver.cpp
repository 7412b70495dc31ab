/*
 * Finds the point nearest to the origin on a simplex of up to four vertices, and reduces the
 * simplex to the vertices that this point rests on. AddVertex only stores a vertex and marks the
 * cached answer as stale; the next call of Closest does the work. The helpers for segment,
 * triangle and tetrahedron report a bit mask and barycentric weights, from which the matching
 * points P and Q are blended. The reduction makes room for the next vertex.
 */
#include "collision/queries/VoronoiSimplexSolver.h"

#include <algorithm>

namespace vellora::rigid {
namespace {

using namespace DMath;

// Bit i stands for the vertex at index i of the simplex. The fourth vertex of a tetrahedron has
// bit 8, which FromFace sets by shifting.
enum UsedVertex : unsigned { VertexA = 1, VertexB = 2, VertexC = 4 };

/// The point of a simplex that is nearest to the origin.
struct SubSimplexClosestResult {
    /// One bit for each vertex of the corner, edge or face that it lies on.
    unsigned UsedVertices = 0;
    std::array<F64, 4> BarycentricCoords;
    DVector3 ClosestPointOnSimplex;

    bool IsValid() const {
        // A negative weight would mean a point outside the simplex.
        return std::all_of(BarycentricCoords.begin(), BarycentricCoords.end(), [](F64 weight) { return weight >= 0; });
    }
};

SubSimplexClosestResult ClosestPtPointSegment(const DVector3& a, const DVector3& b) {
    const DVector3 edge = b - a;
    // Grows from 0 at a to the squared edge length at b. For a = (-1,2,0) and b = (3,2,0) it is 4
    // of 16, so t is 0.25 and the nearest point (0,2,0). When a equals b it is 0 and the first
    // return applies, so the division below never meets a zero length.
    const F64 along = edge.Dot(-a);
    if (along <= 0) {
        return {VertexA, {ONE}, a};
    }
    if (along >= edge.LengthSquared()) {
        return {VertexB, {ZERO, ONE}, b};
    }
    const F64 t = along / edge.LengthSquared();
    return {VertexA | VertexB, {ONE - t, t}, a + edge * t};
}

/// Tests the Voronoi regions of the corners and edges, as in Ericson's Real-Time Collision Detection, 5.1.5.
SubSimplexClosestResult ClosestPtPointTriangle(const DVector3& a, const DVector3& b, const DVector3& c) {
    const DVector3 ab = b - a;
    const DVector3 ac = c - a;
    // The odd-numbered products measure along ab and the even ones along ac, from a, b and c in
    // turn to the origin.
    const F64 d1 = ab.Dot(-a);
    const F64 d2 = ac.Dot(-a);
    if (d1 <= 0 && d2 <= 0) {
        return {VertexA, {ONE}, a};
    }

    const F64 d3 = ab.Dot(-b);
    const F64 d4 = ac.Dot(-b);
    if (d3 >= 0 && d4 <= d3) {
        return {VertexB, {ZERO, ONE}, b};
    }
    const F64 vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) {
        // The divisor equals the squared length of ab, so v runs from 0 at a to 1 at b.
        const F64 v = d1 / (d1 - d3);
        return {VertexA | VertexB, {ONE - v, v}, a + ab * v};
    }

    const F64 d5 = ab.Dot(-c);
    const F64 d6 = ac.Dot(-c);
    if (d6 >= 0 && d5 <= d6) {
        return {VertexC, {ZERO, ZERO, ONE}, c};
    }
    const F64 vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) {
        const F64 w = d2 / (d2 - d6);
        return {VertexA | VertexC, {ONE - w, ZERO, w}, a + ac * w};
    }
    const F64 va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) {
        const F64 w = (d4 - d3) / ((d4 - d3) + (d5 - d6));
        return {VertexB | VertexC, {ZERO, ONE - w, w}, b + (c - b) * w};
    }

    // The origin projects into the face, and va, vb and vc are in proportion to the weights.
    // Corners (-1,-1,1), (3,-1,1) and (-1,3,1) give 128, 64 and 64, hence weights of 0.5, 0.25 and
    // 0.25 and the point (0,0,1).
    const F64 scale = ONE / (va + vb + vc);
    const F64 v = vb * scale;
    const F64 w = vc * scale;
    return {VertexA | VertexB | VertexC, {ONE - v - w, v, w}, a + ab * v + ac * w};
}

/// Whether the plane through a, b and c parts the origin from d; none when d all but lies in it.
std::optional<bool> PointOutsideOfPlane(const DVector3& a, const DVector3& b, const DVector3& c, const DVector3& d) {
    const DVector3 normal = DVector3::Cross(b - a, c - a);
    const F64 originSide = (-a).Dot(normal);
    const F64 oppositeSide = (d - a).Dot(normal);
    // The value is six times the tetrahedron's signed volume; squaring it makes the test
    // independent of the sign.
    if (oppositeSide * oppositeSide < TENTHOUSANDTH * TENTHOUSANDTH) {
        return std::nullopt;
    }
    // Opposite signs mean opposite sides. An origin exactly in the plane gives 0 and does not
    // count as outside.
    return originSide * oppositeSide < 0;
}

/// Three corners of a tetrahedron, then the opposite one.
using Face = std::array<size_t, 4>;

SubSimplexClosestResult FromFace(const SubSimplexClosestResult& onFace, const Face& face) {
    SubSimplexClosestResult result{.ClosestPointOnSimplex = onFace.ClosestPointOnSimplex};
    for (size_t corner = 0; corner < 3; ++corner) {
        // Translates places on the face into places in the tetrahedron: for face {0, 2, 3, 1}, a
        // mask of 3 names corners 0 and 2 and becomes 5.
        result.UsedVertices |= (onFace.UsedVertices >> corner & 1) << face[corner];
        result.BarycentricCoords[face[corner]] = onFace.BarycentricCoords[corner];
    }
    return result;
}

/// Uses no vertex when the origin lies inside; none for a flat tetrahedron.
std::optional<SubSimplexClosestResult> ClosestPtPointTetrahedron(const std::array<DVector3, 4>& corners) {
    // Stays without used vertices unless some face has the origin on its outer side, which is how
    // an origin inside is reported.
    SubSimplexClosestResult best;
    F64 bestDistanceSquared = MAXVALUE;
    for (const Face& face : {Face{0, 1, 2, 3}, Face{0, 2, 3, 1}, Face{0, 3, 1, 2}, Face{1, 3, 2, 0}}) {
        const auto isOutside =
            PointOutsideOfPlane(corners[face[0]], corners[face[1]], corners[face[2]], corners[face[3]]);
        if (!isOutside) {
            return std::nullopt;
        }
        if (!*isOutside) {
            continue;
        }
        const auto onFace = ClosestPtPointTriangle(corners[face[0]], corners[face[1]], corners[face[2]]);
        const F64 distanceSquared = onFace.ClosestPointOnSimplex.LengthSquared();
        // The origin can be outside several faces at once, so the nearest of their points is kept.
        if (distanceSquared < bestDistanceSquared) {
            bestDistanceSquared = distanceSquared;
            best = FromFace(onFace, face);
        }
    }
    return best;
}

using Simplex = std::span<const VoronoiSimplexSolver::Vertex>;

std::optional<SubSimplexClosestResult> ClosestOnSimplex(Simplex simplex) {
    switch (simplex.size()) {
        case 1: return SubSimplexClosestResult{VertexA, {ONE}, simplex[0].W};
        case 2: return ClosestPtPointSegment(simplex[0].W, simplex[1].W);
        case 3: return ClosestPtPointTriangle(simplex[0].W, simplex[1].W, simplex[2].W);
        case 4: return ClosestPtPointTetrahedron({simplex[0].W, simplex[1].W, simplex[2].W, simplex[3].W});
        default: return std::nullopt;
    }
}

DVector3 Blend(Simplex simplex, DVector3 VoronoiSimplexSolver::Vertex::*point, const std::array<F64, 4>& weights) {
    if (simplex.size() == 2) {
        // This form returns the point exactly when both ends are equal, whatever the weight.
        return simplex[0].*point + (simplex[1].*point - simplex[0].*point) * weights[1];
    }
    DVector3 sum;
    for (size_t index = 0; index < simplex.size(); ++index) {
        sum += simplex[index].*point * weights[index];
    }
    return sum;
}

} // namespace

void VoronoiSimplexSolver::AddVertex(const DVector3& w, const DVector3& p, const DVector3& q) {
    // A fifth vertex throws std::out_of_range, so Closest must have reduced a full simplex first.
    // The vector w should be p - q, because the nearest W is later computed from the blended P and
    // Q.
    vertices.at(numVertices) = {w, p, q};
    ++numVertices;
    lastW = w;
    needsUpdate = true;
}

bool VoronoiSimplexSolver::InSimplex(const DVector3& w) const {
    const Simplex simplex = GetSimplex();
    // Comparing with lastW also recognises the latest vertex after a reduction has dropped it;
    // otherwise a search could add it again and again.
    return w == lastW || std::any_of(simplex.begin(), simplex.end(), [&w](const Vertex& v) { return v.W == w; });
}

F64 VoronoiSimplexSolver::MaxVertex() const {
    F64 largest;
    for (const Vertex& vertex : GetSimplex()) {
        largest = Max(largest, vertex.W.LengthSquared());
    }
    return largest;
}

std::optional<VoronoiSimplexSolver::Vertex> VoronoiSimplexSolver::Closest() {
    // Repeated calls without a new vertex return the cached answer and leave the simplex alone.
    if (needsUpdate) {
        cachedValidClosest = UpdateClosestVectorAndPoints();
        needsUpdate = false;
    }
    return cachedValidClosest ? std::optional(cachedClosest) : std::nullopt;
}

bool VoronoiSimplexSolver::UpdateClosestVectorAndPoints() {
    const auto closest = ClosestOnSimplex(GetSimplex());
    if (!closest) {
        return false;
    }
    if (closest->UsedVertices == 0) {
        // The origin is inside: all four vertices stay, and P and Q are not updated.
        cachedClosest.W = DVector3::Zero;
        return true;
    }
    // Blending comes before the reduction, because the weights follow the old order of the
    // vertices.
    cachedClosest.P = Blend(GetSimplex(), &Vertex::P, closest->BarycentricCoords);
    cachedClosest.Q = Blend(GetSimplex(), &Vertex::Q, closest->BarycentricCoords);
    cachedClosest.W = cachedClosest.P - cachedClosest.Q;

    // Runs backwards so that the last vertex, which fills the freed place, has already been
    // examined. With four vertices and a mask of 5, index 3 is dropped, then index 1 receives the
    // vertex from index 2, leaving the old 0 and 2.
    for (size_t index = numVertices; index-- > 0;) {
        if (!(closest->UsedVertices >> index & 1)) {
            vertices[index] = vertices[--numVertices];
        }
    }
    return closest->IsValid();
}

} // namespace vellora::rigid
