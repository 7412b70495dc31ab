#include "engine/render/meshes/MeshBuilder.h"

#include <cmath>
#include <utility>

namespace vellora::engine {

MeshBuilder& MeshBuilder::SetColor(Color value) {
    color = value;
    return *this;
}

MeshBuilder& MeshBuilder::SetFrame(const Matrix4& value) {
    frame = value;
    return *this;
}

std::uint32_t MeshBuilder::AddVertex(Vector3 position, Vector3 normal, Vector2 uv) {
    data.Positions.emplace_back(frame * Vector4(position, 1.0f));
    data.Normals.push_back(Normalized(frame * Vector4(normal, 0.0f)));
    data.Uvs.push_back(uv);
    data.Colors.push_back(color);
    return static_cast<std::uint32_t>(data.Positions.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    data.Indices.insert(data.Indices.end(), {a, b, c});
}

void MeshBuilder::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    data.Indices.insert(data.Indices.end(), {a, b, c, a, c, d});
}

MeshBuilder& MeshBuilder::Triangle(Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 normal = glm::cross(Normalized(b - a), Normalized(c - a));
    const auto first = AddVertex(a, normal);
    AddVertex(b, normal);
    AddVertex(c, normal);
    AddTriangle(first, first + 1, first + 2);
    return *this;
}

MeshBuilder& MeshBuilder::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector2 uvMin, Vector2 uvMax) {
    const Vector3 normal = glm::cross(Normalized(c - a), Normalized(d - b));
    const auto first = AddVertex(a, normal, uvMin);
    AddVertex(b, normal, {uvMin.x, uvMax.y});
    AddVertex(c, normal, uvMax);
    AddVertex(d, normal, {uvMax.x, uvMin.y});
    AddQuad(first, first + 1, first + 2, first + 3);
    return *this;
}

MeshBuilder& MeshBuilder::Box(Vector3 center, Vector3 size, Quaternion rotation) {
    const Vector3 edges[] = {rotation * Axis::Right * (size.x / 2), rotation * Axis::Up * (size.y / 2),
                             rotation * Axis::Forward * (size.z / 2)};
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vector3 middle = center + edges[axis] * side;
            const Vector3 up = edges[axis == 1 ? 2 : 1];
            const Vector3 right = axis == 0 ? edges[2] * side : edges[0] * (axis == 1 ? side : -side);
            Quad(middle - right - up, middle - right + up, middle + right + up, middle + right - up);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Tube(Vector3 from, Vector3 to, float fromRadius, float toRadius, int sides) {
    const Quaternion turn = FromToRotation(Axis::Up, to - from);
    const float slant = (fromRadius - toRadius) / glm::distance(from, to);
    for (const float v : {0.0f, 1.0f}) {
        for (int side = 0; side <= sides; ++side) {
            const float u = static_cast<float>(side) / static_cast<float>(sides);
            const Vector3 out(std::cos(2 * Pi * u), 0.0f, std::sin(2 * Pi * u));
            AddVertex(Lerp(from, to, v) + turn * out * Lerp(fromRadius, toRadius, v), turn * (out + Axis::Up * slant),
                      {u, v});
        }
    }
    JoinGrid(2, sides + 1);
    return *this;
}

MeshBuilder& MeshBuilder::Ellipsoid(Vector3 center, Vector3 radii, int sides, int rings) {
    for (int ring = 0; ring <= rings; ++ring) {
        const float v = static_cast<float>(ring) / static_cast<float>(rings);
        const float width = ring == rings ? 0.0f : std::sin(Pi * v);
        for (int side = 0; side <= sides; ++side) {
            const float u = static_cast<float>(side) / static_cast<float>(sides);
            const Vector3 out(std::cos(2 * Pi * u) * width, -std::cos(Pi * v), std::sin(2 * Pi * u) * width);
            AddVertex(center + out * radii, out / radii, {u, v});
        }
    }
    JoinGrid(rings + 1, sides + 1);
    return *this;
}

std::shared_ptr<Mesh> MeshBuilder::Build() {
    return MakeMesh(std::exchange(data, {}));
}

void MeshBuilder::JoinGrid(int rows, int columns) {
    const auto width = static_cast<std::uint32_t>(columns);
    const auto end = static_cast<std::uint32_t>(data.Positions.size());
    for (std::uint32_t row = end - static_cast<std::uint32_t>(rows) * width; row + width < end; row += width) {
        for (std::uint32_t corner = row; corner + 1 < row + width; ++corner) {
            AddQuad(corner, corner + width, corner + width + 1, corner + 1);
        }
    }
}

} // namespace vellora::engine
