#pragma once

#include "engine/render/meshes/Mesh.h"

namespace vellora::engine {

/// Puts a mesh together from simple shapes, each in the colour and the frame that are current when it is added.
class MeshBuilder {
public:
    MeshBuilder& SetColor(Color value);
    /// Rigid, or scaled evenly.
    MeshBuilder& SetFrame(const Matrix4& value);

    std::uint32_t AddVertex(Vector3 position, Vector3 normal, Vector2 uv = Vector2(0.0f));
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    /// Flat shapes; their corners run clockwise seen from the front.
    MeshBuilder& Triangle(Vector3 a, Vector3 b, Vector3 c);
    /// From the bottom left corner, which gets `uvMin`; the third corner gets `uvMax`.
    MeshBuilder& Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector2 uvMin = Vector2(0.0f),
                      Vector2 uvMax = Vector2(1.0f));
    MeshBuilder& Box(Vector3 center, Vector3 size, Quaternion rotation = Identity);
    /// Smooth and open at both ends; a cone when one radius is 0.
    MeshBuilder& Tube(Vector3 from, Vector3 to, float fromRadius, float toRadius, int sides);
    MeshBuilder& Ellipsoid(Vector3 center, Vector3 radii, int sides, int rings);

    bool IsEmpty() const { return data.Indices.empty(); }
    MeshData& Data() { return data; }
    /// Leaves the builder without shapes.
    std::shared_ptr<Mesh> Build();

private:
    /// Joins the last `rows` rows of `columns` vertices each; rows rise and columns run to the right.
    void JoinGrid(int rows, int columns);

    MeshData data;
    Color color;
    Matrix4 frame{1.0f};
};

} // namespace vellora::engine
