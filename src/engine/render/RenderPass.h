#pragma once

#include "engine/render/gpu/Graphics.h"
#include "engine/scene/Layers.h"

#include <functional>

namespace vellora::engine {

/// When in a camera's frame a pass runs.
enum class PassPoint { BeforeOpaques = 250, AfterOpaques = 300, AfterSkybox = 400, AfterTransparents = 500 };

/// What a pass works with. It may leave any target selected.
struct PassContext {
    Graphics& Gpu;
    PropertyBlock& Globals;
    const RenderTarget& CameraTarget;
    /// Draws what the camera sees of those layers into the current target, by queue.
    std::function<void(LayerMask)> DrawLayers;
};

/// An extra step in the drawing of every camera but the overlays.
class RenderPass {
public:
    virtual ~RenderPass() = default;

    virtual PassPoint Point() const = 0;
    /// The layers that this pass draws in place of the camera.
    virtual LayerMask Layers() const = 0;
    virtual void Execute(const PassContext& context) = 0;
    /// After the camera's last draw.
    virtual void CleanUp(PropertyBlock& /*globals*/) {}
};

} // namespace vellora::engine
