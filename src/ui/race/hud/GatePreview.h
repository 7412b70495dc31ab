#pragma once

#include "engine/scene/SceneObject.h"

namespace vellora {

class Gate;

enum class GateVisibility { Visible, NotVisibleRight, NotVisibleLeft };

/// Points to the next gate while it is out of the picture. It switches its object off unless the configuration asks
/// for gate indicators.
class GatePreview : public engine::Component {
public:
    /// What the camera sees of the ground plane, where a point is (x, z).
    struct Sight {
        engine::Vector2 Eye;
        /// A unit vector, or zero when looking straight down.
        engine::Vector2 View;
        /// Horizontal, in radians.
        float FieldOfView;
    };

    GatePreview(engine::SceneObject& left, engine::SceneObject& right) : leftIndicator(left), rightIndicator(right) {}

    /// From the main camera.
    static GateVisibility IsGateVisible(const Gate& gate);
    static GateVisibility IsGateVisible(engine::Vector2 leftFlag, engine::Vector2 rightFlag, const Sight& sight);
    /// A ray that runs parallel to the segment never crosses it.
    static bool RayLineSegmentIntersection(engine::Vector2 origin, engine::Vector2 direction, engine::Vector2 a,
                                           engine::Vector2 b);

private:
    void OnStart() override;
    void OnFrame() override;
    void Show(GateVisibility visibility);

    engine::Ref<engine::SceneObject> leftIndicator;
    engine::Ref<engine::SceneObject> rightIndicator;
};

} // namespace vellora
