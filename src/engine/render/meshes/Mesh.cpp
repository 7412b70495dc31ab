/*
 * Checks a mesh's lists and packs them into one interleaved vertex buffer. `Set` stores the data
 * and calls `Refresh`, which validates it, recomputes the bounds and marks the buffer stale. The
 * packing waits until `Buffer` is next called, so several changes in a row cost one rebuild.
 */
#include "engine/render/meshes/Mesh.h"

#include "engine/render/Image.h"

#include <cstring>
#include <stdexcept>

namespace vellora::engine {
namespace {

// The values are the attribute locations that shaders declare, so reordering them breaks the
// shaders.
enum Location { Position, Normal, Uv, VertexColor, Custom, BoneIndices, BoneWeighting };

/// Lays the lists that a mesh has side by side.
class Interleaver {
public:
    // An empty list takes no space and declares no attribute. Positions, UVs and colours alone lie
    // at offsets 0, 12 and 20, with a stride of 24. Only a view of `values` is kept, so the list
    // must outlive `Fill`.
    template <typename T>
    void Add(const std::vector<T>& values, Location location, int components,
             AttributeType type = AttributeType::Float) {
        if (!values.empty()) {
            layout.Attributes.push_back({location, components, layout.Stride, type});
            columns.push_back({std::as_bytes(std::span(values)), sizeof(T), layout.Stride});
            layout.Stride += sizeof(T);
        }
    }

    void AddSkin(const std::vector<BoneWeights>& skin) {
        // Taken before `Add` moves the stride on. `Add` copies the whole struct as one column but
        // declares only the indices, so the weights need a second attribute.
        const std::size_t offset = layout.Stride + offsetof(BoneWeights, Weights);
        Add(skin, BoneIndices, 4, AttributeType::Byte);
        if (!skin.empty()) {
            layout.Attributes.push_back({BoneWeighting, 4, offset});
        }
    }

    void Fill(VertexBuffer& buffer, std::size_t count) const {
        std::vector<std::byte> bytes(count * layout.Stride);
        for (const Column& column : columns) {
            for (std::size_t index = 0; index < count; ++index) {
                std::memcpy(&bytes[index * layout.Stride + column.Offset], &column.Bytes[index * column.Size],
                            column.Size);
            }
        }
        buffer.SetLayout(layout);
        buffer.SetVertices(bytes);
    }

private:
    struct Column {
        std::span<const std::byte> Bytes;
        std::size_t Size;
        std::size_t Offset;
    };

    VertexLayout layout;
    std::vector<Column> columns;
};

// Every list must be empty or as long as the positions. `Fill` depends on this, as it reads
// `count` entries from each column.
bool IsConsistent(const MeshData& data) {
    const std::size_t count = data.Positions.size();
    const auto fits = [count](const auto& list) { return list.empty() || list.size() == count; };
    return fits(data.Normals) && fits(data.Uvs) && fits(data.Colors) && fits(data.Custom) && fits(data.Skin) &&
           std::all_of(data.BlendShapes.begin(), data.BlendShapes.end(), fits) &&
           std::all_of(data.Indices.begin(), data.Indices.end(), [count](auto index) { return index < count; });
}

} // namespace

void Mesh::Set(MeshData meshData) {
    data = std::move(meshData);
    Refresh();
}

IndexRange Mesh::Submesh(std::size_t index) const {
    // An index past the end gives the last submesh: 5 of 3 gives number 2. Without submeshes the
    // range covers all indices.
    return data.Submeshes.empty() ? IndexRange{0, static_cast<int>(data.Indices.size())}
                                  : data.Submeshes[std::min(index, data.Submeshes.size() - 1)];
}

const VertexBuffer& Mesh::Buffer() const {
    if (!bufferIsStale) {
        return buffer;
    }
    // Vertices without colours are white, so a mesh with positions always supplies this attribute.
    std::vector<Pixel> colors(data.Positions.size(), Pixel{255, 255, 255, 255});
    std::transform(data.Colors.begin(), data.Colors.end(), colors.begin(), ToPixel);
    Interleaver vertices;
    vertices.Add(data.Positions, Position, 3);
    vertices.Add(data.Normals, Normal, 3);
    vertices.Add(data.Uvs, Uv, 2);
    vertices.Add(colors, VertexColor, 4, AttributeType::NormalizedByte);
    vertices.Add(data.Custom, Custom, 4);
    vertices.AddSkin(data.Skin);
    vertices.Fill(buffer, data.Positions.size());
    buffer.SetIndices(data.Indices);
    bufferIsStale = false;
    return buffer;
}

void Mesh::Refresh() {
    // Set before the check, so that after a failure the buffer is rebuilt from the emptied data
    // instead of showing the old mesh.
    bufferIsStale = true;
    bounds = {};
    if (!IsConsistent(data)) {
        data = {};
        throw std::invalid_argument("A mesh's lists differ in length, or an index is out of range.");
    }
    for (const Vector3 position : data.Positions) {
        bounds.Include(position);
    }
}

} // namespace vellora::engine
