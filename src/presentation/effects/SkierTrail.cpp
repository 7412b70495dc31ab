/*
 * Builds the band of a ski as a list of vertex pairs that grows at the front. After each frame the
 * distance from the last pair decides whether a new one is due; the base class then supplies its
 * two points, and AddPair fades the older pairs and puts it ahead of them. A teleport replaces the
 * band with a single pair and no triangles, which gives the next pair something to join.
 */
#include "presentation/effects/SkierTrail.h"

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace vellora {

using namespace engine;

void SkierTrail::PostTeleport() {
    _oldPosition = GetTransform().Position();
    const RectanglePoints pair = GetRectIntersectPoints(Vector3(0.0f));
    mesh.Set({.Positions = {pair.B.Point, pair.A.Point},
              .Normals = {pair.B.Normal, Axis::Up},
              .Uvs = {{0.0f, 0.0f}, {1.0f, 0.0f}},
              .Colors = {Color{}, Color{}}});
}

RayHit SkierTrail::Raycast(Vector3 point) const {
    constexpr float Touching = 0.1f;
    constexpr float Lift = 0.002f;
    const auto ground = GroundUnder(point);
    RayHit hit = ground.value_or(RayHit{point});
    // The sinking starts from the ground when the ray hit but the point is over 0.1 m away from
    // it, and from the point itself when nothing was hit.
    hit.Point.y += ground && glm::distance(hit.Point, point) <= Touching ? Lift : -SinkDepth;
    return hit;
}

void SkierTrail::Collect(const View& view, DrawList& draws) {
    if (!Material) {
        Object().Destroy();
    }
    GroundTrail::Collect(view, draws);
}

void SkierTrail::DrawGizmos() const {
    const Vector3 extents(RectangleScale.x / 2, 0.0f, RectangleScale.y / 2);
    Renderer::Of(*this).Lines.Box(Bounds::Around(Vector3(0.0f), extents), {}, GetTransform().LocalToWorld());
}

void SkierTrail::OnAfterFrame() {
    constexpr float ShortestStep = 0.1f;
    const Vector3 position = GetTransform().Position();
    // MaySample comes first so that it runs in every frame, even when the ski has hardly moved.
    if (MaySample() && glm::distance(position, _oldPosition) > ShortestStep) {
        const RectanglePoints pair = GetRectIntersectPoints(Normalized(_oldPosition - position));
        mesh.Edit([&](MeshData& band) { AddPair(band, pair); });
        // Moved only along with a new pair, so that slow steps add up until they pass 0.1 m.
        _oldPosition = position;
    }
}

void SkierTrail::AddPair(MeshData& band, const RectanglePoints& pair) {
    constexpr std::uint32_t MostVertices = 100;
    constexpr float FadePerPair = 0.02f;
    constexpr float SkidLead = 2.5f;
    for (Color& color : band.Colors) {
        // Done before the insertion, so the new pair starts unfaded. The last of 50 pairs has lost
        // 49 times 0.02, or 0.98.
        color.A -= FadePerPair;
    }
    _uv += 1.0f;
    const float lead = pair.Angle * SkidLead;
    band.Positions.insert(band.Positions.begin(), {pair.B.Point, pair.A.Point});
    band.Normals.insert(band.Normals.begin(), {pair.B.Normal, pair.A.Normal});
    band.Colors.insert(band.Colors.begin(), 2, Color{});
    // A skid only ever pushes V forward, on one edge: an Angle of 0.4 adds 1 at U 0, and -0.4 adds
    // 1 at U 1.
    band.Uvs.insert(band.Uvs.begin(), {{0.0f, _uv + std::max(lead, 0.0f)}, {1.0f, _uv - std::min(lead, 0.0f)}});

    // The pairs move back through the lists while the indices stay, so a full band needs no new ones.
    if (const auto count = static_cast<std::uint32_t>(band.Positions.size()); count <= MostVertices) {
        // Joins the two oldest pairs, as the indices already there cover the front: 4 vertices
        // give 1, 0, 2, 1, 2, 3 and 6 add 3, 2, 4, 3, 4, 5.
        band.Indices.insert(band.Indices.begin(), {count - 3, count - 4, count - 2, count - 3, count - 2, count - 1});
    } else {
        band.Positions.resize(MostVertices);
        band.Normals.resize(MostVertices);
        band.Colors.resize(MostVertices);
        band.Uvs.resize(MostVertices);
    }
}

} // namespace vellora
