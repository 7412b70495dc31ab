#pragma once

#include "math/DVector3.h"

#include <array>
#include <optional>
#include <span>

namespace vellora::rigid {

/// Finds the point nearest to the origin on a simplex of up to four vertices, and drops those that it does not need.
class VoronoiSimplexSolver {
public:
    /// A point W of the difference of two solids, and the points of each that gave it.
    struct Vertex {
        DVector3 W;
        DVector3 P;
        DVector3 Q;
    };

    void Reset() { *this = {}; }
    /// Throws std::out_of_range when the simplex is full.
    void AddVertex(const DVector3& w, const DVector3& p, const DVector3& q);
    /// Also true for the vertex added last, even if it was dropped since.
    bool InSimplex(const DVector3& w) const;

    /// The nearest point, as a vertex; zero W for a tetrahedron around the origin, and none for an empty or flat one.
    std::optional<Vertex> Closest();

    /// What the last Closest left, even if it gave none.
    const DVector3& BackupClosest() const { return cachedClosest.W; }

    std::span<const Vertex> GetSimplex() const { return {vertices.data(), numVertices}; }
    bool EmptySimplex() const { return numVertices == 0; }
    bool FullSimplex() const { return numVertices == vertices.size(); }
    /// The largest squared distance of a vertex from the origin; zero for none.
    F64 MaxVertex() const;

private:
    bool UpdateClosestVectorAndPoints();

    std::array<Vertex, 4> vertices;
    size_t numVertices = 0;
    DVector3 lastW = DVector3::MaxValue;
    Vertex cachedClosest;
    bool cachedValidClosest = false;
    bool needsUpdate = true;
};

} // namespace vellora::rigid
