#pragma once

#include "framework/tracks/course/Course.h"
#include "math/DVector3.h"

namespace vellora::Bake {

/// Triangles that are clockwise as seen from outside the solid.
struct CollisionMesh {
    std::vector<DVector3> Vertices;
    std::vector<int32_t> Indices;
};

/// Metres of ground beyond the shoulders, in which a skier who leaves the course crashes before the ground ends.
inline constexpr float CrashBand = Terrain::Verge - Course::Shoulder;

/// A ribbon of ground along the whole centre line.
CollisionMesh GroundMesh(const Course& course);

/// The nets, boards, arch posts, trunks and rocks.
CollisionMesh ObstacleMesh(const Course& course);

} // namespace vellora::Bake
