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
    return 14 + 3 * side + 0.6f * side * side;
}

} // namespace

struct AdaptiveTerrain::Walk {
    const View& Sight;
    float Tolerance;
    TerrainMesh& Mesh;
    std::vector<std::uint32_t> Used;
};

AdaptiveTerrain::AdaptiveTerrain(const Landscape& landscape) {
    for (const Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        const Vector2 place = landscape.Corner() + corner * Landscape::Side;
        vertices.push_back({{{place.x, 0, place.y}}});
    }
    triangles = {{0, 1, 3}, {2, 3, 1}};
    Subdivide(landscape);
    SampleVertices(landscape);
    MeasureErrors();
    slots.assign(vertices.size(), None);
}

void AdaptiveTerrain::Triangulate(const View& view, float tolerance, TerrainMesh& mesh) const {
    mesh.Vertices.clear();
    mesh.PisteIndices.clear();
    mesh.ValleyIndices.clear();
    Walk walk{view, tolerance, mesh};
    Visit(0, walk);
    Visit(1, walk);
    for (const std::uint32_t vertex : walk.Used) {
        slots[vertex] = None;
    }
}

void AdaptiveTerrain::Subdivide(const Landscape& landscape) {
    // The middle of each long side whose second triangle is still to come.
    std::unordered_map<std::uint64_t, std::uint32_t> waiting;
    for (std::size_t index = 0; index < triangles.size(); ++index) {
        const auto [apex, left, right, unsplit, noHalves] = triangles[index];
        const Vector3 from = vertices[left].Data.Position;
        const Vector3 to = vertices[right].Data.Position;
        const float side = glm::distance(from, to);
        if (side < ShortestSplit) {
            break;
        }
        const std::uint64_t key = std::uint64_t{std::min(left, right)} << 32 | std::max(left, right);
        auto middle = static_cast<std::uint32_t>(vertices.size());
        if (const auto partner = waiting.extract(key)) {
            middle = partner.mapped();
        } else if (landscape.DistanceToLine(OnMap(from + to) / 2.0f) < DetailReach(side)) {
            vertices.push_back({{(from + to) / 2.0f}});
            waiting.emplace(key, middle);
        } else {
            continue;
        }
        triangles[index].Middle = middle;
        triangles[index].Halves = static_cast<std::uint32_t>(triangles.size());
        triangles.insert(triangles.end(), {{middle, apex, left}, {middle, right, apex}});
    }
}

void AdaptiveTerrain::SampleVertices(const Landscape& landscape) {
    constexpr std::size_t Batch = 1024;
    const CentreLine& line = landscape.GetCourse().Ground.Line();
    ParallelFor(static_cast<int>(vertices.size() / Batch + 1), [&](int batch) {
        const std::size_t first = static_cast<std::size_t>(batch) * Batch;
        for (Vertex& vertex : std::span(vertices).subspan(first, std::min(Batch, vertices.size() - first))) {
            Vector3& position = vertex.Data.Position;
            position.y = landscape.Height(OnMap(position));
            const auto place = line.Locate(position.x, position.z, PisteMapReach);
            vertex.IsByPiste = place.has_value();
            vertex.Data.Place =
                place ? Vector3(place->Offset, place->Distance, std::abs(place->Offset) - place->Outside) : Vector3(0);
        }
    });
}

void AdaptiveTerrain::MeasureErrors() {
    for (auto triangle = triangles.rbegin(); triangle != triangles.rend(); ++triangle) {
        if (triangle->Middle == None) {
            continue;
        }
        Vertex& middle = vertices[triangle->Middle];
        const auto reach = [&](std::uint32_t other) {
            return glm::distance(middle.Data.Position, vertices[other].Data.Position);
        };
        middle.Error = std::max(middle.Error, ErrorOf(*triangle));
        middle.Radius = std::max({middle.Radius, reach(triangle->Apex), reach(triangle->Left), reach(triangle->Right)});
        for (const Triangle& half : std::span(triangles).subspan(triangle->Halves, 2)) {
            if (half.Middle != None) {
                middle.Error = std::max(middle.Error, vertices[half.Middle].Error);
                middle.Radius = std::max(middle.Radius, reach(half.Middle) + vertices[half.Middle].Radius);
            }
        }
    }
}

float AdaptiveTerrain::ErrorOf(const Triangle& triangle) const {
    const Vertex& middle = vertices[triangle.Middle];
    const Vertex& left = vertices[triangle.Left];
    const Vertex& right = vertices[triangle.Right];
    const float height = std::abs(middle.Data.Position.y - (left.Data.Position.y + right.Data.Position.y) / 2);
    if (!middle.IsByPiste || std::abs(middle.Data.Place.x) > middle.Data.Place.z + Course::Shoulder) {
        return height;
    }
    if (!left.IsByPiste || !right.IsByPiste ||
        glm::distance(left.Data.Position, right.Data.Position) > LongestSideByPiste) {
        return std::max(height, 2.0f);
    }
    // The painted lines would slide sideways, which shows less than a change of height.
    const Vector3 slide = glm::abs(middle.Data.Place - (left.Data.Place + right.Data.Place) / 2.0f);
    return std::max(height, 0.6f * std::max(slide.x, slide.z));
}

void AdaptiveTerrain::Visit(std::uint32_t index, Walk& walk) const {
    const Triangle& triangle = triangles[index];
    if (triangle.Middle == None) {
        Emit(triangle, walk);
        return;
    }
    const Vertex& middle = vertices[triangle.Middle];
    if (!walk.Sight.Sees(middle.Data.Position, middle.Radius)) {
        return;
    }
    if (middle.Error <= walk.Tolerance * (glm::distance(middle.Data.Position, walk.Sight.Position) - middle.Radius)) {
        Emit(triangle, walk);
        return;
    }
    // The nearer half first, so that it hides what lies behind before that is shaded.
    const auto distanceTo = [&](std::uint32_t vertex) {
        return glm::distance(vertices[vertex].Data.Position, walk.Sight.Position);
    };
    const std::uint32_t nearer = distanceTo(triangle.Left) < distanceTo(triangle.Right) ? 0 : 1;
    Visit(triangle.Halves + nearer, walk);
    Visit(triangle.Halves + 1 - nearer, walk);
}

void AdaptiveTerrain::Emit(const Triangle& triangle, Walk& walk) const {
    const bool isByPiste =
        vertices[triangle.Apex].IsByPiste && vertices[triangle.Left].IsByPiste && vertices[triangle.Right].IsByPiste;
    for (const std::uint32_t corner : {triangle.Apex, triangle.Left, triangle.Right}) {
        if (slots[corner] == None) {
            slots[corner] = static_cast<std::uint32_t>(walk.Mesh.Vertices.size());
            walk.Mesh.Vertices.push_back(vertices[corner].Data);
            walk.Used.push_back(corner);
        }
        (isByPiste ? walk.Mesh.PisteIndices : walk.Mesh.ValleyIndices).push_back(slots[corner]);
    }
}

} // namespace vellora
