#pragma once

#include "engine/effects/VisualEffect.h"
#include "engine/render/meshes/Mesh.h"
#include "presentation/scenery/instancing/InstancedMaterialProperties.h"

namespace vellora {

/// Draws scenery that comes in great numbers straight from a list, without an object for each piece. The lists are
/// read when the component is enabled. Shaders find them in data textures, as Scenery/Placements.glsl shows.
class AutoObjectDistributor : public engine::Renderable {
public:
    enum class ObjectDistributerType {
        /// The placements are ordinary objects, so nothing is drawn here.
        TEMPLATE,
        /// The first mesh once for each of `Matrices`, by a shader with the option INSTANCED.
        INSTANCED,
        /// The placements shared out among the meshes, as instances.
        INSTANCED_PROCEDURAL,
        /// The same in one plain draw for each mesh, and fewer with distance.
        PROCEDURAL,
        /// `Positions` handed to an effect, which draws itself.
        EFFECT_GRAPH,
    };

    /// One placement, which reaches the shader as two entries of "_Data".
    struct ProceduralData {
        ProceduralData(engine::Vector3 position, engine::Vector3 scale, float shadow, float pad)
            : Position(position), Scale(scale), Shadow(shadow), Pad1(pad) {}

        engine::Vector3 Position;
        engine::Vector3 Scale;
        float Shadow;
        float Pad1;
    };

    engine::Bounds GetBounds() const override { return PointsShapeBounds; }
    void Collect(const engine::View& view, engine::DrawList& draws) override;

    ObjectDistributerType ObjectType = ObjectDistributerType::INSTANCED;
    std::shared_ptr<const engine::Material> Material;
    /// An empty entry draws nothing but keeps its share of the placements.
    std::vector<std::shared_ptr<const engine::Mesh>> Meshes;
    bool ReverseTriangleWinding = false;
    bool ReverseZAxis = false;
    /// In batches of one draw each.
    std::vector<std::vector<engine::Matrix4>> Matrices;
    std::vector<engine::Vector4> Positions;
    /// Is given the positions as "_GraphicsBuffer", and the number of placements as "ParticleCount".
    engine::Ref<engine::VisualEffect> Effect;
    std::vector<ProceduralData> ProceduralDataList;
    /// Around everything that is drawn, in world space.
    engine::Bounds PointsShapeBounds;
    /// Metres from the bounds: all placements are drawn up to the first, and none from the second on.
    float DistanceMinCount = 0;
    float DistanceMaxCount = std::numeric_limits<float>::infinity();
    std::vector<InstancedMaterialProperty> InstancedMaterialPropertiesArray;

private:
    void OnEnable() override;

    void UpdateMeshBuffers();
    /// Those of `MeshBuffers`, made once for all distributors that draw the mesh alike.
    const engine::PropertyBlock& SharedMeshBuffers(const std::shared_ptr<const engine::Mesh>& mesh);
    engine::PropertyBlock MeshBuffers(const engine::MeshData& mesh) const;
    void FeedEffect();
    void CollectInstanced(engine::DrawList& draws);
    void CollectInstancedProcedural(engine::DrawList& draws);
    void CollectProcedural(const engine::View& view, engine::DrawList& draws);
    void AddDraw(const engine::VertexBuffer& vertices, engine::DrawOptions options, engine::PropertyBlock& block,
                 engine::DrawList& draws);

    /// One for each mesh, and none without placements.
    std::vector<engine::PropertyBlock> meshBlocks;
    /// Keep the shared textures in `meshBlocks` known to the distributors that draw the same meshes.
    std::vector<std::shared_ptr<const void>> meshSources;
    /// One for each batch of matrices.
    std::vector<engine::PropertyBlock> batchBlocks;
    std::shared_ptr<const engine::Texture> positionBuffer;
    std::size_t positionCount = 0;
    engine::VertexBuffer noVertices;
};

} // namespace vellora
