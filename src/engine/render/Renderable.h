#pragma once

#include "engine/render/View.h"
#include "engine/render/gpu/Graphics.h"
#include "engine/scene/Component.h"

#include <limits>

namespace vellora::engine {

/// One draw. What it points at must live until the camera is done.
struct DrawItem {
    const VertexBuffer* Vertices = nullptr;
    const Material* Surface = nullptr;
    DrawOptions Options;
    Matrix4 ObjectToWorld{1.0f};
    /// For a skinned draw, the three upper rows of each bone's matrix to world space.
    std::span<const Vector4> Bones;

    /// These two are filled in by the renderer.
    int Layer = 0;
    float Distance = 0.0f;
};

using DrawList = std::vector<DrawItem>;

/// Something that cameras draw while it is enabled.
class Renderable : public Component {
public:
    /// In world space.
    virtual Bounds GetBounds() const = 0;

    /// Adds its draws for a view that sees its layer and its bounds.
    virtual void Collect(const View& view, DrawList& draws) = 0;

    /// Values of its own, which take precedence over those of its materials.
    PropertyBlock Properties;
    /// Whether a `ProjectedShadow` above it includes it.
    bool CastsShadow = true;
    /// In metres from its bounds, scaled by the view's `LodBias`: it is drawn from the first on and up to the second,
    /// so that two renderables of one thing can stand for it near and far.
    float DrawnFrom = 0.0f;
    float DrawnUpTo = std::numeric_limits<float>::infinity();

protected:
    /// An override calls these too.
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vellora::engine
