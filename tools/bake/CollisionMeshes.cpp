/*
 * Builds the triangle meshes that stand for a course's ground and its obstacles. The ground is a
 * grid of rows across the centre line, and obstacles are put together from upright walls and
 * six-sided posts. Both go through the same two helpers, one that appends a rounded vertex and
 * returns its index and one that joins four indices into two triangles. The index arithmetic
 * relies on the order in which vertices are appended, so that order and the offsets must change
 * together.
 */
#include "bake/CollisionMeshes.h"

#include "math/DMath.h"

#include <cmath>

namespace vellora::Bake {
namespace {

using engine::Vector3;

constexpr float RowSpacing = 3;
constexpr float MaxColumnSpacing = 4;
/// Obstacles reach this far into the snow, so that no ray slips under one on a slope.
constexpr float Footing = 1;

/// Rounded to about a millimetre, which halves the size of the file.
int32_t AddVertex(CollisionMesh& mesh, Vector3 point) {
    // Snaps to multiples of 1/1024: 1.2345 becomes floor(1264.628) / 1024 = 1.234375. Adding a
    // half before the floor rounds to the nearest step, for negative values as well.
    const auto round = [](float value) { return DMath::FromFloat(std::floor(value * 1024 + 0.5f) / 1024); };
    mesh.Vertices.emplace_back(round(point.x), round(point.y), round(point.z));
    return static_cast<int32_t>(mesh.Vertices.size() - 1);
}

// The corners go round the edge of the quad, and their order decides which side faces out. Both
// triangles share the diagonal from a to c.
void AddQuad(CollisionMesh& mesh, int32_t a, int32_t b, int32_t c, int32_t d) {
    mesh.Indices.insert(mesh.Indices.end(), {a, b, c, a, c, d});
}

/// Upright faces from foot to foot, which stop a skier coming from either side.
void AddWall(CollisionMesh& mesh, const std::vector<Vector3>& feet, float height) {
    for (size_t i = 0; i < feet.size(); ++i) {
        const int32_t bottom = AddVertex(mesh, feet[i] - Footing * engine::Axis::Up);
        const int32_t top = AddVertex(mesh, feet[i] + height * engine::Axis::Up);
        // Each foot appends its bottom and then its top, so the pair before is found 2 lower. The
        // second quad has the opposite winding, which gives the wall its other face. A single foot
        // adds two vertices but no face.
        if (i > 0) {
            AddQuad(mesh, bottom - 2, top - 2, top, bottom);
            AddQuad(mesh, bottom, top, top - 2, bottom - 2);
        }
    }
}

/// An upright six-sided prism, open at the top.
void AddPost(CollisionMesh& mesh, Vector3 foot, float radius, float height) {
    constexpr int Sides = 6;
    const auto first = static_cast<int32_t>(mesh.Vertices.size());
    for (int side = 0; side < Sides; ++side) {
        const float angle = engine::Radians(360.0f * static_cast<float>(side) / Sides);
        const Vector3 corner = foot + radius * Vector3(DMath::Cos(angle), 0, DMath::Sin(angle));
        const int32_t bottom = AddVertex(mesh, corner - Footing * engine::Axis::Up);
        const int32_t top = AddVertex(mesh, corner + height * engine::Axis::Up);
        // Refers to a pair that is appended on the next pass, and on the last side wraps round to
        // the first: (5 + 1) % 6 is 0. All the indices are valid only once the loop is done.
        const int32_t nextBottom = first + 2 * ((side + 1) % Sides);
        AddQuad(mesh, bottom, top, nextBottom + 1, nextBottom);
    }
}

} // namespace

CollisionMesh GroundMesh(const Course& course) {
    const CentreLine& line = course.Ground.Line();
    const auto halfWidthAt = [&](float distance) { return line.At(distance).HalfWidth + Terrain::Verge; };
    float widest = 0;
    for (float distance = 0; distance < line.FinishDistance(); distance += RowSpacing) {
        widest = std::max(widest, halfWidthAt(distance));
    }
    // The middle column lies on the centre line.
    const int half = static_cast<int>(std::ceil(widest / MaxColumnSpacing));
    const int32_t rowLength = 2 * half + 1;

    CollisionMesh mesh;
    // Goes on until a row lies at or beyond the end of the line: for 100 m the last one is at 102.
    for (float distance = 0; distance < line.Length() + RowSpacing; distance += RowSpacing) {
        const float spacing = halfWidthAt(distance) / static_cast<float>(half);
        for (int column = -half; column <= half; ++column) {
            const int32_t vertex =
                AddVertex(mesh, course.Ground.PointAt(distance, static_cast<float>(column) * spacing));
            // The first row and the first column have no neighbour behind or to the left to join
            // with. The others reach back by one vertex and by one whole row, which works only
            // while all rows have the same length.
            if (distance > 0 && column > -half) {
                AddQuad(mesh, vertex - rowLength - 1, vertex - 1, vertex, vertex - rowLength);
            }
        }
    }
    return mesh;
}

CollisionMesh ObstacleMesh(const Course& course) {
    constexpr float ArchPostHeight = 5;
    CollisionMesh mesh;
    for (const SafetyNet& net : course.Nets) {
        AddWall(mesh, net.Posts, SafetyNet::Height);
    }
    for (const AdvertBoard& board : course.Adverts) {
        AddWall(mesh, {board.Left, board.Right}, AdvertBoard::Height);
    }
    for (const CourseSpan& arch : course.Checkpoints) {
        AddPost(mesh, arch.Left, Course::ArchPostRadius, ArchPostHeight);
        AddPost(mesh, arch.Right, Course::ArchPostRadius, ArchPostHeight);
    }
    for (const CourseObstacle& obstacle : course.Obstacles) {
        AddPost(mesh, obstacle.Position, obstacle.Radius, obstacle.Height);
    }
    return mesh;
}

} // namespace vellora::Bake
