#pragma once

#include "engine/render/Renderable.h"
#include "engine/render/meshes/Mesh.h"

namespace vellora::engine {

/// The sun's shadow of the renderables on and below its object, laid on the colliders beneath them. It is meant for
/// one moving figure: each costs a small picture of the figure and a few dozen rays in a frame.
class ProjectedShadow : public Renderable {
public:
    explicit ProjectedShadow(LayerMask groundLayers = AllLayers);

    Bounds GetBounds() const override { return patch.GetBounds(); }
    void Collect(const View& view, DrawList& draws) override;

    /// 0 to 1.
    float Opacity = 1.0f;
    /// In metres: nothing further from the object is included, which keeps the picture sharp.
    float Reach = 1.7f;
    /// While it exists, `Reach` is measured from here: for a figure that can leave its object behind.
    Ref<SceneObject> Center;
    /// In metres from the main camera.
    float MaxDistance = 60.0f;

private:
    void OnEnable() override;
    void Prepare(Graphics& graphics);
    /// Gathers the draws of the silhouette. What they can cover of the mask, as texture coordinates in x and y; empty
    /// without any.
    Bounds CollectCasters(const View& sun);
    /// The cells of the grid that `area` of the mask touches, as the ground elsewhere keeps its colour. False when part
    /// of the grid would miss the ground.
    bool LayPatch(const View& sun, const Bounds& area, MeshData& grid) const;
    void DrawSilhouette(Graphics& graphics, const View& sun);

    LayerMask groundLayers;
    RenderTarget mask;
    Mesh patch;
    Material silhouette;
    Material decal;
    DrawList casters;
};

} // namespace vellora::engine
