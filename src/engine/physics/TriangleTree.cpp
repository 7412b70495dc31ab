#include "engine/physics/TriangleTree.h"

namespace vellora::engine {
namespace {

constexpr std::size_t LeafSize = 6;
/// Lets neighbours overlap a little, so that no ray slips through between them.
constexpr float EdgeTolerance = 1e-4f;

} // namespace

TriangleTree::TriangleTree(std::span<const Vector3> positions, std::span<const std::uint32_t> indices) {
    triangles.reserve(indices.size() / 3);
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        triangles.push_back({positions[indices[first]], positions[indices[first + 1]], positions[indices[first + 2]]});
    }
    Split(0, triangles.size());
}

std::optional<RayHit> TriangleTree::Raycast(const Ray& ray, float maxDistance) const {
    std::optional<RayHit> nearest;
    for (std::size_t index = 0; index < nodes.size();) {
        const Node& node = nodes[index];
        if (!node.Box.IsHitBy(ray, maxDistance)) {
            index = node.Next;
            continue;
        }
        for (const Triangle& triangle : std::span(triangles).subspan(node.First, node.Count)) {
            if (const auto hit = Intersect(triangle, ray, maxDistance)) {
                nearest = hit;
                maxDistance = hit->Distance;
            }
        }
        ++index;
    }
    return nearest;
}

std::optional<RayHit> TriangleTree::Intersect(const Triangle& triangle, const Ray& ray, float maxDistance) {
    const Vector3 ab = triangle.B - triangle.A;
    const Vector3 ac = triangle.C - triangle.A;
    const Vector3 normal = glm::cross(ab, ac);
    const float facing = -glm::dot(ray.Direction, normal);
    if (!(facing > 0.0f)) {
        return std::nullopt;
    }
    const Vector3 toOrigin = ray.Origin - triangle.A;
    const Vector3 swept = glm::cross(toOrigin, ray.Direction);
    const float u = glm::dot(ac, swept) / facing;
    const float v = -glm::dot(ab, swept) / facing;
    const float distance = glm::dot(toOrigin, normal) / facing;
    if (std::min({u, v, 1.0f - u - v}) < -EdgeTolerance || distance < 0.0f || distance > maxDistance) {
        return std::nullopt;
    }
    return RayHit{ray.At(distance), glm::normalize(normal), distance};
}

void TriangleTree::Split(std::size_t first, std::size_t count) {
    const auto span = std::span(triangles).subspan(first, count);
    Bounds box;
    for (const Triangle& triangle : span) {
        box.Include(triangle.A);
        box.Include(triangle.B);
        box.Include(triangle.C);
    }
    const std::size_t index = nodes.size();
    nodes.push_back({box.Grown(1e-3f), first, count <= LeafSize ? count : 0});
    if (count > LeafSize) {
        const Vector3 size = box.Size();
        const int axis = size.x > size.y && size.x > size.z ? 0 : size.y > size.z ? 1 : 2;
        std::nth_element(span.begin(), span.begin() + static_cast<std::ptrdiff_t>(count / 2), span.end(),
                         [axis](const Triangle& left, const Triangle& right) { return left.A[axis] < right.A[axis]; });
        Split(first, count / 2);
        Split(first + count / 2, count - count / 2);
    }
    nodes[index].Next = nodes.size();
}

} // namespace vellora::engine
