#pragma once

#include "engine/render/gpu/VertexBuffer.h"
#include "engine/scene/Bounds.h"

#include <array>

namespace vellora::engine {

/// Up to four bones that move a vertex, with weights that add up to 1.
struct BoneWeights {
    std::array<std::uint8_t, 4> Bones{};
    Vector4 Weights{1.0f, 0.0f, 0.0f, 0.0f};
};

/// A run of a mesh's indices.
struct IndexRange {
    int First = 0;
    int Count = 0;
};

/// Triangles. Every per-vertex list but `Positions` may be empty; the others are as long as it.
struct MeshData {
    std::vector<Vector3> Positions;
    std::vector<Vector3> Normals;
    std::vector<Vector2> Uvs;
    std::vector<Color> Colors;
    /// Whatever else a shader needs, as `aCustom`.
    std::vector<Vector4> Custom;
    std::vector<BoneWeights> Skin;

    /// Clockwise seen from the front, so the normal is cross(b - a, c - a).
    std::vector<std::uint32_t> Indices;
    /// One for each material. Without any, the whole mesh is one.
    std::vector<IndexRange> Submeshes;
    /// For each bone, from the mesh's space to the bone's in the pose in which the mesh was modelled.
    std::vector<Matrix4> BindPoses;
    /// For each shape, how far it moves each vertex.
    std::vector<std::vector<Vector3>> BlendShapes;
};

/// A shape to draw, usually shared as `shared_ptr<const Mesh>`. Its owner may replace its data in every frame.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(MeshData meshData) { Set(std::move(meshData)); }

    /// Throws for lists of unequal length and for an index out of range.
    void Set(MeshData meshData);

    /// Changes the data in place, which keeps its memory.
    template <typename Change>
    void Edit(Change&& change) {
        change(data);
        Refresh();
    }

    const MeshData& Data() const { return data; }
    const Bounds& GetBounds() const { return bounds; }
    /// Past the last submesh, the last: further materials draw it again.
    IndexRange Submesh(std::size_t index) const;
    /// The vertices as Mesh.glsl declares them.
    const VertexBuffer& Buffer() const;

private:
    void Refresh();

    MeshData data;
    Bounds bounds;
    mutable VertexBuffer buffer;
    mutable bool bufferIsStale = true;
};

inline std::shared_ptr<Mesh> MakeMesh(MeshData data) {
    return std::make_shared<Mesh>(std::move(data));
}

} // namespace vellora::engine
