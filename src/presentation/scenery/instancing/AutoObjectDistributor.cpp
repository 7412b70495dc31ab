/*
 * Packs the placement lists into data textures when the component is enabled, and from then on
 * only queues draws that refer to them. `UpdateMeshBuffers` makes one property block for each
 * batch of matrices and, if there are placements, one for each mesh, in the order of `Meshes`.
 * `Collect` then picks the way of drawing by `ObjectType`, and `AddDraw` adds the material
 * overrides and puts pointers to the blocks into the draw list. The blocks must therefore stay
 * where they are until the list has been used. Textures that depend on the mesh alone come from a
 * store that the world shares.
 */
#include "presentation/scenery/instancing/AutoObjectDistributor.h"

#include "engine/scene/World.h"

#include <cmath>
#include <map>
#include <tuple>

namespace vellora {
namespace {

using namespace engine;

constexpr PropertyId IndexOffsetId("_IndexOffset");
constexpr PropertyId TriangleCountId("_TriangleCount");
constexpr PropertyId VisibleCountId("_VisibleCount");
constexpr PropertyId ThinnedShareId("_ThinnedShare");

template <typename Values, typename Convert>
std::shared_ptr<Texture> DataTexture(const Values& values, Convert convert) {
    std::vector<Vector4> entries;
    std::transform(values.begin(), values.end(), std::back_inserter(entries), convert);
    return Texture::FromData(entries);
}

/// The positions, then each blend shape's offsets, then one more block of zeros.
std::vector<Vector4> VertexEntries(const MeshData& mesh, bool reverseZ) {
    const std::size_t count = mesh.Positions.size();
    // With 100 vertices and 2 blend shapes this makes (2 + 2) * 100 = 400 entries: positions from
    // 0, the shapes from 100 and 200, and zeros from 300. A shape with fewer offsets than vertices
    // leaves zeros in the rest of its block.
    std::vector<Vector4> entries((mesh.BlendShapes.size() + 2) * count, Vector4(0));
    for (std::size_t vertex = 0; vertex < count; ++vertex) {
        entries[vertex] = Vector4(mesh.Positions[vertex] * Vector3(1, 1, reverseZ ? -1 : 1), 0);
    }
    for (std::size_t shape = 0; shape < mesh.BlendShapes.size(); ++shape) {
        for (std::size_t vertex = 0; vertex < mesh.BlendShapes[shape].size(); ++vertex) {
            entries[(shape + 1) * count + vertex] = Vector4(mesh.BlendShapes[shape][vertex], 0);
        }
    }
    return entries;
}

/// The data textures of each mesh that a distributor draws by itself, shared by all that draw it the same way: a
/// scatter draws the same few meshes in hundreds of cells. An entry lives while a distributor holds it, and holds its
/// mesh, whose address therefore stands for it alone. Scenery does not change a mesh once it is placed.
struct SharedMeshBlocks {
    struct Entry {
        std::shared_ptr<const Mesh> Shape;
        PropertyBlock Block;
    };
    using Key = std::tuple<const Mesh*, bool, bool>;

    // Weak, so that the map alone keeps no textures alive; the distributors do that through
    // `meshSources`.
    std::map<Key, std::weak_ptr<const Entry>> Entries;
};

/// Where the share of mesh `index` begins among `count` placements.
float ShareBegin(std::size_t index, std::size_t meshCount, int count) {
    // The result can be a fraction: for mesh 1 of 3 and 10 placements it is 3.33. One caller
    // passes that on as it is, the other rounds it.
    return static_cast<float>(index) / static_cast<float>(meshCount) * static_cast<float>(count);
}

} // namespace

void AutoObjectDistributor::Collect(const View& view, DrawList& draws) {
    // Without a material the effect is not fed from here either.
    if (!Material) {
        return;
    }
    switch (ObjectType) {
        case ObjectDistributerType::INSTANCED: CollectInstanced(draws); break;
        case ObjectDistributerType::INSTANCED_PROCEDURAL: CollectInstancedProcedural(draws); break;
        case ObjectDistributerType::PROCEDURAL: CollectProcedural(view, draws); break;
        case ObjectDistributerType::EFFECT_GRAPH: FeedEffect(); break;
        case ObjectDistributerType::TEMPLATE: break;
    }
}

void AutoObjectDistributor::OnEnable() {
    Renderable::OnEnable();
    if (ObjectType != ObjectDistributerType::TEMPLATE) {
        UpdateMeshBuffers();
    }
}

// Rebuilds everything from the lists. It destroys the blocks that earlier draws point to, so it
// must not run between `Collect` and the use of its draw list.
void AutoObjectDistributor::UpdateMeshBuffers() {
    batchBlocks.clear();
    for (const std::vector<Matrix4>& batch : Matrices) {
        std::vector<Vector4> columns;
        for (const Matrix4& matrix : batch) {
            // Four entries for each matrix, so matrix n begins at entry 4n.
            columns.insert(columns.end(), {matrix[0], matrix[1], matrix[2], matrix[3]});
        }
        batchBlocks.emplace_back().SetTexture("_Matrices", Texture::FromData(columns));
    }
    meshBlocks.clear();
    // Gives up this distributor's hold on the shared entries. If no other holds one, it expires
    // and its textures are made again below.
    meshSources.clear();
    // Makes `FeedEffect` upload the positions again even if their number is the same as before.
    positionBuffer = nullptr;
    // With no placements `meshBlocks` stays empty, so the loops that divide by its size never run.
    // The batches of matrices are ready by now and do not depend on this list.
    if (ProceduralDataList.empty()) {
        return;
    }
    std::vector<Vector4> entries;
    for (const auto& [position, scale, shadow, pad] : ProceduralDataList) {
        // Placement n takes entries 2n and 2n + 1: the position with the x scale, then the y and z
        // scales with the two loose values.
        entries.insert(entries.end(), {Vector4(position, scale.x), Vector4(scale.y, scale.z, shadow, pad)});
    }
    const auto data = Texture::FromData(entries);
    for (const auto& mesh : Meshes) {
        // A null mesh gets a block too, because `meshBlocks` and `Meshes` are read with the same
        // index and the number of blocks sets the size of each share. The shared block is copied,
        // so "_Data" goes into this distributor's copy only.
        meshBlocks.emplace_back(mesh ? SharedMeshBuffers(mesh) : PropertyBlock()).SetTexture("_Data", data);
    }
    if (ObjectType == ObjectDistributerType::EFFECT_GRAPH) {
        FeedEffect();
    }
}

// Looks the mesh up in the world's store and builds its block only if no living distributor holds
// one. The reference returned is good until `meshSources` is cleared.
const PropertyBlock& AutoObjectDistributor::SharedMeshBuffers(const std::shared_ptr<const Mesh>& mesh) {
    auto& entries = GetWorld().Shared<SharedMeshBlocks>().Entries;
    // The two flags belong to the key because the order of the indices and the sign of z are baked
    // into the textures.
    const SharedMeshBlocks::Key key{mesh.get(), ReverseTriangleWinding, ReverseZAxis};
    std::shared_ptr<const SharedMeshBlocks::Entry> entry = entries[key].lock();
    if (!entry) {
        // The courses before left entries whose meshes are gone.
        std::erase_if(entries, [](const auto& known) { return known.second.expired(); });
        entry =
            std::make_shared<const SharedMeshBlocks::Entry>(SharedMeshBlocks::Entry{mesh, MeshBuffers(mesh->Data())});
        // Looked up afresh, since the sweep above also erased the empty or expired slot that the
        // first lookup returned.
        entries[key] = entry;
    }
    const PropertyBlock& block = entry->Block;
    // Moving the pointer leaves the entry itself in place, so `block` stays valid and is now kept
    // alive by `meshSources`.
    meshSources.push_back(std::move(entry));
    return block;
}

PropertyBlock AutoObjectDistributor::MeshBuffers(const MeshData& mesh) const {
    std::vector<std::uint32_t> indices = mesh.Indices;
    if (ReverseTriangleWinding) {
        // Reversing the whole list turns every triangle round: 0 1 2, 3 4 5 becomes 5 4 3, 2 1 0.
        // The triangles also come in the opposite order. This works on a copy, so the mesh keeps
        // its own indices.
        std::reverse(indices.begin(), indices.end());
    }
    PropertyBlock block;
    // Indices travel as floats, which hold whole numbers exactly up to 16,777,216.
    block.SetTexture("_Triangles", DataTexture(indices, [](auto index) { return Vector4(static_cast<float>(index)); }));
    block.SetTexture("_Verticies", Texture::FromData(VertexEntries(mesh, ReverseZAxis)));
    block.SetTexture("_UVS", DataTexture(mesh.Uvs, [](Vector2 uv) { return Vector4(uv, 0, 0); }));
    if (!mesh.Colors.empty()) {
        block.SetTexture("_Colors", DataTexture(mesh.Colors, [](Color c) { return Vector4(c.R, c.G, c.B, c.A); }));
    }
    // Counts indices, not triangles: 12 triangles give 36. `CollectProcedural` reads it back as
    // the number of vertices for one placement.
    block.SetInt(TriangleCountId, static_cast<int>(indices.size()));
    block.SetInt("_VertexCount", static_cast<int>(mesh.Positions.size()));
    block.SetInt("_BlendShapeCount", static_cast<int>(mesh.BlendShapes.size()));
    return block;
}

void AutoObjectDistributor::FeedEffect() {
    if (!Effect || ProceduralDataList.empty() || !Effect->HasGraphicsBuffer("_GraphicsBuffer")) {
        return;
    }
    // Called for every `Collect`, so the texture is kept while the number of positions stays the
    // same. Values changed in place are taken up only when `UpdateMeshBuffers` drops the buffer.
    if (!positionBuffer || positionCount != Positions.size()) {
        positionBuffer = Texture::FromData(Positions);
        positionCount = Positions.size();
    }
    Effect->SetGraphicsBuffer("_GraphicsBuffer", positionBuffer);
    Effect->SetInt("ParticleCount", static_cast<int>(ProceduralDataList.size()));
}

void AutoObjectDistributor::CollectInstanced(DrawList& draws) {
    for (std::size_t batch = 0; !Meshes.empty() && Meshes.front() && batch < batchBlocks.size(); ++batch) {
        const IndexRange range = Meshes.front()->Submesh(0);
        // The count comes from `Matrices` as it is now, but the texture from when the component
        // was enabled, so the list must not change in between.
        AddDraw(Meshes.front()->Buffer(), {range.First, range.Count, static_cast<int>(Matrices.at(batch).size())},
                batchBlocks[batch], draws);
    }
}

void AutoObjectDistributor::CollectInstancedProcedural(DrawList& draws) {
    const auto count = static_cast<int>(ProceduralDataList.size());
    for (std::size_t index = 0; index < meshBlocks.size(); ++index) {
        // A null mesh is passed over, yet its index still counts, so the shares of the others do
        // not move.
        if (const auto& mesh = Meshes.at(index)) {
            meshBlocks[index].SetFloat(IndexOffsetId, ShareBegin(index, meshBlocks.size(), count));
            const IndexRange range = mesh->Submesh(0);
            // A division of whole numbers: 10 placements among 3 meshes give 3 instances each.
            AddDraw(mesh->Buffer(), {range.First, range.Count, count / static_cast<int>(meshBlocks.size())},
                    meshBlocks[index], draws);
        }
    }
}

// Draws fewer placements the farther the view is from the bounds. Take 1000 placements, 2 meshes,
// limits of 50 and 150, and a distance of 100 at a bias of 1: `thinned` is 0.5 and `visible` 500,
// so each mesh draws 250 placements, the second starting at 250. A mesh of 36 indices then needs
// 9000 vertices.
void AutoObjectDistributor::CollectProcedural(const View& view, DrawList& draws) {
    const float distance = PointsShapeBounds.DistanceTo(view.Position) / view.LodBias;
    const float thinned = InverseLerp(DistanceMinCount, DistanceMaxCount, distance);
    const float visible = Lerp(static_cast<float>(ProceduralDataList.size()), 0, thinned);
    const auto count = static_cast<int>(visible);
    for (std::size_t index = 0; index < meshBlocks.size(); ++index) {
        PropertyBlock& block = meshBlocks[index];
        // The division comes first, so that the draw always ends on a whole copy of the mesh.
        const int vertices = count / static_cast<int>(meshBlocks.size()) * block.GetInt(TriangleCountId);
        if (vertices > 0) {
            block.SetInt(IndexOffsetId, static_cast<int>(std::nearbyint(ShareBegin(index, meshBlocks.size(), count))));
            // Keeps the fraction that the vertex count drops: 7.5 visible placements among 2
            // meshes give 3.75 here, while 3 are drawn.
            block.SetFloat(VisibleCountId, visible / static_cast<float>(meshBlocks.size()));
            block.SetFloat(ThinnedShareId, thinned);
            // The vertex buffer is empty because the shape comes from the data textures in the
            // block.
            AddDraw(noVertices, {.Count = vertices}, block, draws);
        }
    }
}

void AutoObjectDistributor::AddDraw(const VertexBuffer& vertices, DrawOptions options, PropertyBlock& block,
                                    DrawList& draws) {
    // Written for each draw, so changed overrides show at the next `Collect`, and after the
    // caller's own values. The draw keeps bare pointers to the block, the vertices and the
    // material, all of which must outlive the list.
    WriteOverrides(InstancedMaterialPropertiesArray, Material.get(), GetWorld(), block);
    options.Properties = &block;
    draws.push_back({&vertices, Material.get(), options});
}

} // namespace vellora
