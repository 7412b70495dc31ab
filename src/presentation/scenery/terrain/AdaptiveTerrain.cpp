/*
 * Builds a tree of triangle splits once and walks it for each view to make a mesh. The constructor
 * splits on a flat map, samples heights and places on the course, and then gathers errors and
 * radii from the finest splits upwards. Triangulate descends from the two roots, drops what is out
 * of sight and emits a triangle as soon as its error looks small enough. The walks share `slots`,
 * which is scratch space, so two calls on one terrain must not overlap.
 */
#include "presentation/scenery/terrain/AdaptiveTerrain.h"

#include "presentation/scenery/paint/Field.h"
#include "presentation/scenery/terrain/GroundMaps.h"

#include <unordered_map>

namespace vellora {
namespace {

using namespace engine;

/// In metres. Splitting sides of this length leaves a grid of half that.
constexpr float ShortestSplit = 3.9f;
/// A larger triangle may reach from the piste out of its map.
constexpr float LongestSideByPiste = 40;

/// How far from the centre line a side of that length is still split. It grows faster than the length, so a vertex
/// never exists without its parents.
float DetailReach(float side) {
    // A side of 10 m is split within 14 + 30 + 45 = 89 m of the line, one of 100 m within 14 + 300
    // + 4500 = 4814 m.
    return 14 + 3 * side + 0.45f * side * side;
}

} // namespace

// What one call of Triangulate hands down its recursion. `Used` lists the vertices whose slots
// must go back to `None` at the end.
struct AdaptiveTerrain::Walk {
    const View& Sight;
    /// The inverse of the tolerance.
    float Closeness;
    TerrainMesh& Mesh;
    std::vector<std::uint32_t> Used;
};

AdaptiveTerrain::AdaptiveTerrain(const Landscape& landscape) {
    for (const Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        // The heights stay 0 until SampleVertices, so Subdivide measures its sides on the map and
        // slopes don't change the pattern.
        const Vector2 place = landscape.Corner() + corner * Landscape::Side;
        vertices.push_back({{{place.x, 0, place.y}}});
    }
    std::vector<Split> splits;
    const std::vector<Triangle> triangles = Subdivide(landscape, splits);
    vertices.shrink_to_fit();
    SampleVertices(landscape);
    // The errors need the sampled heights and places, and the nodes below copy the finished errors
    // and radii, so this order has to stay.
    MeasureErrors(splits, triangles);
    nodes.reserve(splits.size());
    for (const auto& [middle, halves] : splits) {
        const Vertex& vertex = vertices[middle];
        nodes.push_back({vertex.Data.Position, vertex.Radius, vertex.Error, middle, {halves[0], halves[1]}});
    }
    slots.assign(vertices.size(), None);
}

void AdaptiveTerrain::Triangulate(const View& view, float tolerance, TerrainMesh& mesh) const {
    mesh.Vertices.clear();
    mesh.PisteIndices.clear();
    mesh.ValleyIndices.clear();
    Walk walk{view, 1 / tolerance, mesh};
    Visit(Roots[0], 0, View::AllPlanes, walk);
    Visit(Roots[1], 1, View::AllPlanes, walk);
    // Resetting just the vertices that were used costs as much as the mesh is large, not as much
    // as the whole terrain.
    for (const std::uint32_t vertex : walk.Used) {
        slots[vertex] = None;
    }
}

std::vector<AdaptiveTerrain::Triangle> AdaptiveTerrain::Subdivide(const Landscape& landscape,
                                                                  std::vector<Split>& splits) {
    std::vector<Triangle> triangles;
    // The middle of each long side whose second triangle is still to come.
    std::unordered_map<std::uint64_t, std::uint32_t> waiting;
    const auto trySplit = [&](Triangle triangle) {
        const Vector3 from = vertices[triangle.Left].Data.Position;
        const Vector3 to = vertices[triangle.Right].Data.Position;
        const float side = glm::distance(from, to);
        if (side < ShortestSplit) {
            return None;
        }
        // Both triangles at a side give the same key, whichever way round they name its ends.
        const std::uint64_t key =
            std::uint64_t{std::min(triangle.Left, triangle.Right)} << 32 | std::max(triangle.Left, triangle.Right);
        // The second triangle at a side takes the vertex that the first one made. Without this,
        // each would get its own and the halves would not join.
        if (const auto partner = waiting.extract(key)) {
            splits.push_back({partner.mapped()});
        } else if (landscape.DistanceToLine(OnMap(from + to) / 2.0f) < DetailReach(side)) {
            splits.push_back({static_cast<std::uint32_t>(vertices.size())});
            waiting.emplace(key, splits.back().Middle);
            vertices.push_back({{(from + to) / 2.0f}});
        } else {
            return None;
        }
        // Pushed together with its split, so that `triangles[i]` is the triangle that `splits[i]`
        // halves.
        triangles.push_back(triangle);
        return static_cast<std::uint32_t>(splits.size() - 1);
    };
    // The roots have to become splits 0 and 1, where Triangulate starts. Their long side is the
    // same diagonal, from vertex 1 to 3, so they share its middle.
    trySplit(Roots[0]);
    trySplit(Roots[1]);
    // The list grows while it is read, which puts each split behind its parent. It goes by index
    // because a push may move the elements.
    for (std::size_t index = 0; index < splits.size(); ++index) {
        for (const std::size_t which : {0, 1}) {
            const std::uint32_t half = trySplit(triangles[index].Half(which, splits[index].Middle));
            splits[index].Halves[which] = half;
        }
    }
    return triangles;
}

void AdaptiveTerrain::SampleVertices(const Landscape& landscape) {
    constexpr std::size_t Batch = 1024;
    const CentreLine& line = landscape.GetCourse().Ground.Line();
    // Batches write to separate vertices, so they can run side by side. For 2048 vertices there
    // are three, and the last is empty.
    ParallelFor(static_cast<int>(vertices.size() / Batch + 1), [&](int batch) {
        const std::size_t first = static_cast<std::size_t>(batch) * Batch;
        for (Vertex& vertex : std::span(vertices).subspan(first, std::min(Batch, vertices.size() - first))) {
            Vector3& position = vertex.Data.Position;
            position.y = landscape.Height(OnMap(position));
            const auto place = line.Locate(position.x, position.z, PisteMapReach);
            vertex.IsByPiste = place.has_value();
            // The third value is the edge's offset: 12 m from the line and 3 m outside the piste
            // gives 9.
            vertex.Data.Place =
                place ? Vector3(place->Offset, place->Distance, std::abs(place->Offset) - place->Outside) : Vector3(0);
        }
    });
}

void AdaptiveTerrain::MeasureErrors(const std::vector<Split>& splits, const std::vector<Triangle>& triangles) {
    // Backwards, so children come before parents. The two splits that share a vertex lie equally
    // deep, so both have added to it before a split above reads it.
    for (std::size_t index = splits.size(); index-- > 0;) {
        const Triangle& triangle = triangles[index];
        Vertex& middle = vertices[splits[index].Middle];
        const auto reach = [&](std::uint32_t other) {
            return glm::distance(middle.Data.Position, vertices[other].Data.Position);
        };
        middle.Error = std::max(middle.Error, ErrorOf(triangle, middle));
        middle.Radius = std::max({middle.Radius, reach(triangle.Apex), reach(triangle.Left), reach(triangle.Right)});
        for (const std::uint32_t half : splits[index].Halves) {
            if (half != None) {
                const std::uint32_t child = splits[half].Middle;
                middle.Error = std::max(middle.Error, vertices[child].Error);
                // The sphere has to hold the child's whole sphere: a child 4 m away with a radius
                // of 5 needs 9 m.
                middle.Radius = std::max(middle.Radius, reach(child) + vertices[child].Radius);
            }
        }
    }
}

float AdaptiveTerrain::ErrorOf(const Triangle& triangle, const Vertex& middle) const {
    const Vertex& left = vertices[triangle.Left];
    const Vertex& right = vertices[triangle.Right];
    const float height = std::abs(middle.Data.Position.y - (left.Data.Position.y + right.Data.Position.y) / 2);
    if (!middle.IsByPiste || std::abs(middle.Data.Place.x) > middle.Data.Place.z + Course::Shoulder) {
        return height;
    }
    if (!left.IsByPiste || !right.IsByPiste ||
        glm::distance(left.Data.Position, right.Data.Position) > LongestSideByPiste) {
        // Such a triangle may lack a place at a corner or leave the piste's map. Counting at least
        // 2 m splits it early: at a tolerance of 0.01, whenever its sphere is nearer than 200 m.
        return std::max(height, 2.0f);
    }
    // The painted lines would slide sideways, which shows less than a change of height.
    const Vector3 slide = glm::abs(middle.Data.Place - (left.Data.Place + right.Data.Place) / 2.0f);
    // The distance along the line is left out. A sideways slide of 0.5 m counts like 0.3 m of
    // height.
    return std::max(height, 0.6f * std::max(slide.x, slide.z));
}

void AdaptiveTerrain::Visit(const Triangle& triangle, std::uint32_t split, unsigned untested, Walk& walk) const {
    if (split == None) {
        Emit(triangle, walk);
        return;
    }
    const Node& node = nodes[split];
    // Each sphere holds those of the splits below it, so a plane that it lies within needs no test further down.
    if (!walk.Sight.Sees(node.Middle, node.Radius, untested)) {
        return;
    }
    const auto squaredDistanceTo = [&](Vector3 point) {
        const Vector3 offset = point - walk.Sight.Position;
        return glm::dot(offset, offset);
    };
    // Whether the error is within the tolerance at the sphere's nearest point, compared without roots.
    const float enough = node.Error * walk.Closeness + node.Radius;
    // With an error of 0.1 m, a tolerance of 0.01 and a radius of 20 m, the triangle stays whole
    // from 10 + 20 = 30 m away.
    if (enough * enough <= squaredDistanceTo(node.Middle)) {
        Emit(triangle, walk);
        return;
    }
    // The nearer half first, so that it hides what lies behind before that is shaded.
    const std::size_t nearer = squaredDistanceTo(vertices[triangle.Left].Data.Position) <
                                       squaredDistanceTo(vertices[triangle.Right].Data.Position)
                                   ? 0
                                   : 1;
    for (const std::size_t which : {nearer, 1 - nearer}) {
        Visit(triangle.Half(which, node.MiddleVertex), node.Halves[which], untested, walk);
    }
}

void AdaptiveTerrain::Emit(const Triangle& triangle, Walk& walk) const {
    // A single corner without a place sends the triangle to the valley, since the piste's map
    // could not be looked up there.
    const bool isByPiste =
        vertices[triangle.Apex].IsByPiste && vertices[triangle.Left].IsByPiste && vertices[triangle.Right].IsByPiste;
    for (const std::uint32_t corner : {triangle.Apex, triangle.Left, triangle.Right}) {
        // A vertex is copied at its first use and shared from then on, also between the two index
        // lists.
        if (slots[corner] == None) {
            slots[corner] = static_cast<std::uint32_t>(walk.Mesh.Vertices.size());
            walk.Mesh.Vertices.push_back(vertices[corner].Data);
            walk.Used.push_back(corner);
        }
        (isByPiste ? walk.Mesh.PisteIndices : walk.Mesh.ValleyIndices).push_back(slots[corner]);
    }
}

} // namespace vellora
