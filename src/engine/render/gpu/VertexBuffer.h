#pragma once

#include "engine/render/gpu/GpuResource.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vellora::engine {

/// `NormalizedByte` reaches the shader as 0..1, `Byte` as a float of 0..255.
enum class AttributeType { Float, NormalizedByte, Byte };

/// One member of a vertex, which a shader declares as `layout(location = ...) in`.
struct VertexAttribute {
    int Location = 0;
    int Components = 4;
    std::size_t Offset = 0;
    AttributeType Type = AttributeType::Float;
};

struct VertexLayout {
    std::size_t Stride = 0;
    std::vector<VertexAttribute> Attributes;
};

enum class Topology { Triangles, Lines };

/// Interleaved vertices of any layout with their indices. Both may be replaced at any time, also between two draws.
class VertexBuffer : public GpuResource {
public:
    explicit VertexBuffer(VertexLayout layout = {}, Topology topology = Topology::Triangles)
        : layout(std::move(layout)), topology(topology) {}

    void SetLayout(VertexLayout value) {
        layout = std::move(value);
        MarkChanged();
    }

    template <typename Vertex>
    void SetVertices(const std::vector<Vertex>& values) {
        const auto bytes = std::as_bytes(std::span(values));
        vertices.assign(bytes.begin(), bytes.end());
        MarkChanged();
    }

    /// Without indices the vertices are drawn in order.
    void SetIndices(std::span<const std::uint32_t> values) {
        indices.assign(values.begin(), values.end());
        MarkChanged();
    }

    const VertexLayout& Layout() const { return layout; }
    Topology GetTopology() const { return topology; }
    std::span<const std::byte> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }

    /// The number of indices, or of vertices when there are none.
    int ElementCount() const {
        return static_cast<int>(!indices.empty() ? indices.size()
                                : layout.Stride  ? vertices.size() / layout.Stride
                                                 : 0);
    }

private:
    VertexLayout layout;
    Topology topology;
    std::vector<std::byte> vertices;
    std::vector<std::uint32_t> indices;
};

} // namespace vellora::engine
