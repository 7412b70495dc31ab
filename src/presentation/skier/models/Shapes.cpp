/*
 * Turns outlines into triangle surfaces in two ways: sections carried along a path, and a patch of
 * an ellipsoid that is worked out for the right half and then reflected. Both lay out a grid of
 * points and hand it to `Sheet`, together with points on the inner side that tell it which way is
 * out. Parts joined by `Append` keep their own normals, so an edge between them stays sharp until
 * `SmoothNormals` runs over the whole.
 */
#include "presentation/skier/models/Shapes.h"

#include <cmath>

namespace vellora {
namespace {

using namespace engine;
using Grid = std::vector<std::vector<Vector3>>;

// Runs from the previous station to the next, or one-sided at an open path's ends. A closed path's
// last station repeats its first, so the neighbours there are `last - 1` and 1; the repeated point
// itself would give no direction.
Vector3 Tangent(const Sweep& sweep, std::size_t station) {
    const std::size_t last = sweep.Path.size() - 1;
    const std::size_t before = station > 0 ? station - 1 : (sweep.Closed ? last - 1 : 0);
    const std::size_t after = station < last ? station + 1 : (sweep.Closed ? 1 : last);
    return sweep.Slices.value_or(sweep.Path[after].Centre - sweep.Path[before].Centre);
}

std::vector<Vector3> Section(const Sweep& sweep, std::size_t station) {
    const Quaternion frame = LookRotation(Tangent(sweep, station), sweep.Up);
    std::vector<Vector3> ring;
    // One corner more than there are sides: the last repeats the first, so that u can end at 1
    // there instead of running back to 0.
    for (int corner = 0; corner <= sweep.Sides; ++corner) {
        // Half a step turns a side to the top where a corner would be: with four sides the corners
        // lie at -135, -45, 45 and 135 degrees.
        const float turns =
            (static_cast<float>(corner) + (sweep.Faceted ? 0.5f : 0.0f)) / static_cast<float>(sweep.Sides);
        const Vector2 point = RoundedCorner(turns * 360.0f - 180.0f, sweep.Squareness) * sweep.Path[station].Radii;
        ring.push_back(sweep.Path[station].Centre + frame * Vector3(point, 0.0f));
    }
    return ring;
}

// Each side is a sheet of its own, two points wide. As the sides share no vertices, each is
// smoothed along the path but not across its edges.
Surface Facets(const Grid& rings, const std::vector<Vector3>& centres) {
    Surface facets;
    for (std::size_t side = 0; side + 1 < rings.front().size(); ++side) {
        Grid strip;
        for (const std::vector<Vector3>& ring : rings) {
            strip.push_back({ring[side], ring[side + 1]});
        }
        facets.Append(Sheet(strip, centres));
    }
    return facets;
}

// The second row is the centre repeated, so one triangle of each quad has no area and `AddQuad`
// drops it. A ring without size loses both, which leaves a pointed end without a lid.
Surface Lid(const std::vector<Vector3>& ring, Vector3 centre, Vector3 inside, float v) {
    Surface lid = Sheet({ring, std::vector(ring.size(), centre)}, {inside, inside});
    for (SurfaceVertex& vertex : lid.Vertices) {
        // Both inside points are the same, so `Sheet` has no distance from which to derive v.
        vertex.Uv.y = v;
    }
    return lid;
}

Vector3 Direction(float azimuth, float elevation) {
    return FromEuler({-elevation, azimuth, 0.0f}) * Axis::Forward;
}

Vector3 PointOf(const Shell& shell, Vector3 direction, float inset) {
    float swelling = -inset;
    for (const Shell::Bulge& bulge : shell.Bulges) {
        // Folding x makes a bulge given on the right count on the left too.
        const Vector3 folded(std::abs(direction.x), direction.y, direction.z);
        const float distance = glm::distance(folded, Direction(bulge.Azimuth, bulge.Elevation)) / Radians(bulge.Spread);
        // One spread away from its middle a bulge still has about 0.37 of its height: 10 mm become
        // 3.7 mm.
        swelling += bulge.Metres * std::exp(-distance * distance);
    }
    return shell.Centre + direction * (shell.Radii + swelling);
}

/// The directions of the right half's points, a row for each column.
Grid Directions(const Shell& shell) {
    Grid columns;
    for (const Shell::Column& column : shell.Columns) {
        std::vector<Vector3>& directions = columns.emplace_back();
        for (int row = 0; row <= shell.Rows; ++row) {
            const float share = static_cast<float>(row) / static_cast<float>(shell.Rows);
            directions.push_back(Direction(column.Azimuth, Lerp(column.Lowest, column.Highest, share)));
        }
    }
    return columns;
}

Vector2 SeenFromAbove(Vector3 direction) {
    constexpr float EquatorRadius = 0.3f;
    const Vector3 outwards = Normalized(ProjectOnPlane(direction, Axis::Up));
    // Rounding can push y just past 1, where the arc cosine is not a number. Directions below the
    // equator land further out: 30 degrees below it gives 120 / 90 * 0.3 = 0.4.
    const float radius = std::acos(std::clamp(direction.y, -1.0f, 1.0f)) / (Pi / 2.0f) * EquatorRadius;
    return Vector2(0.5f) + Vector2(outwards.x, outwards.z) * radius;
}

Surface BothHalves(Surface right) {
    Surface left = right.Mirrored();
    for (SurfaceVertex& vertex : left.Vertices) {
        vertex.Uv.x = 1.0f - vertex.Uv.x;
    }
    right.Append(left);
    // Smoothed again once joined, or the halves would keep separate normals and show a crease down
    // the middle.
    right.SmoothNormals();
    return right;
}

} // namespace

// Scales the point until |x|^s + |y|^s is 1. At 45 degrees, squareness 4 moves it from 0.71 to
// 0.84 on both axes.
Vector2 RoundedCorner(float degrees, float squareness) {
    const Vector2 point(std::sin(Radians(degrees)), std::cos(Radians(degrees)));
    const float sum = std::pow(std::abs(point.x), squareness) + std::pow(std::abs(point.y), squareness);
    return point / std::pow(sum, 1.0f / squareness);
}

Surface Sweep::Build() const {
    Grid rings;
    std::vector<Vector3> centres;
    for (std::size_t station = 0; station < Path.size(); ++station) {
        rings.push_back(Section(*this, station));
        centres.push_back(Path[station].Centre);
    }
    Surface surface = Faceted ? Facets(rings, centres) : Sheet(rings, centres);
    // The lids take the neighbouring station as their inside, so they face out along the path,
    // which needs at least two stations.
    if (Capped && !Closed) {
        surface.Append(Lid(rings.front(), centres.front(), centres.at(1), 0.0f));
        surface.Append(Lid(rings.back(), centres.back(), centres.end()[-2], 1.0f));
    }
    return surface;
}

Surface Shell::Build() const {
    const Grid directions = Directions(*this);
    Grid points = directions;
    for (std::vector<Vector3>& column : points) {
        for (Vector3& point : column) {
            point = PointOf(*this, point, 0.0f);
        }
    }
    Surface half = Sheet(points, std::vector(points.size(), Centre));
    // `Sheet` stores its vertices row by row, in the order of `directions`. The texture follows
    // the directions, so bulges do not shift it.
    auto vertex = half.Vertices.begin();
    for (const std::vector<Vector3>& column : directions) {
        for (const Vector3 direction : column) {
            (vertex++)->Uv = SeenFromAbove(direction);
        }
    }
    return BothHalves(std::move(half));
}

Surface Shell::BuildRim() const {
    const auto directions = Directions(*this);
    Surface rim;
    // An edge is given by its directions and, for each, one that lies further within the shell.
    const auto addEdge = [&](const std::vector<std::pair<Vector3, Vector3>>& edge) {
        std::vector<std::vector<Vector3>> strip;
        std::vector<Vector3> insides;
        for (const auto& [direction, within] : edge) {
            strip.push_back({PointOf(*this, direction, 0.0f), PointOf(*this, direction, Thickness)});
            // Lies half as deep as the rim and one step into the shell, so the edge faces away
            // from the shell's body.
            insides.push_back(PointOf(*this, within, Thickness / 2.0f));
        }
        rim.Append(Sheet(strip, insides));
    };
    std::vector<std::pair<Vector3, Vector3>> lower, upper, end;
    for (const std::vector<Vector3>& column : directions) {
        lower.emplace_back(column.front(), column[1]);
        upper.emplace_back(column.back(), column.end()[-2]);
    }
    for (std::size_t row = 0; row < directions.back().size(); ++row) {
        end.emplace_back(directions.back()[row], directions.end()[-2][row]);
    }
    addEdge(lower);
    addEdge(upper);
    // At 180 degrees the two halves meet at the back and there is no edge to close.
    if (Columns.back().Azimuth < 180.0f) {
        addEdge(end);
    }
    return BothHalves(std::move(rim));
}

} // namespace vellora
