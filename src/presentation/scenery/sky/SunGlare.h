#pragma once

#include "engine/render/RenderPass.h"
#include "engine/scene/SceneObject.h"

namespace vellora {

/// The veil of light and the rays around the sun, which dim as trees and ridges cover it. Its passes run only on the
/// high quality level, and only while the main camera has the sun in view.
class SunGlare : public engine::Component {
public:
    /// Adds the sun's disc and the glare as children.
    static SunGlare& Build(engine::SceneObject& parent);

private:
    /// After the camera has moved.
    int ExecutionOrder() const override { return 950; }
    void OnAfterFrame() override;
    void OnDisable() override { Show(false); }
    void Show(bool shown);

    std::vector<std::shared_ptr<engine::RenderPass>> passes;
};

} // namespace vellora
