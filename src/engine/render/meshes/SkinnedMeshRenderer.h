#pragma once

#include "engine/render/meshes/MeshRenderer.h"

namespace vellora::engine {

/// Draws a mesh that follows bones, wherever its own object is. Its shaders place vertices through Mesh.glsl.
/// A mesh without a skin is drawn rigid.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static constexpr std::size_t MaxBones = 64;

    using MeshRenderer::MeshRenderer;

    /// Points each bone at the object of the same name in another skeleton; one without a match stays.
    void RebindTo(SceneObject& skeleton);

    Bounds GetBounds() const override;
    void Collect(const View& view, DrawList& draws) override;

    /// One for each of the mesh's bind poses. The vertices of a missing bone follow this object.
    std::vector<Ref<SceneObject>> Bones;
    /// How far the surface reaches beyond the bones' origins, in metres; for culling.
    float BoundsMargin = 0.35f;

private:
    bool IsSkinned() const;

    std::vector<Vector4> boneRows;
};

} // namespace vellora::engine
