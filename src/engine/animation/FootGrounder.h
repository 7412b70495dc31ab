#pragma once

#include "engine/animation/PoseOrder.h"
#include "engine/animation/SurfaceProbe.h"
#include "engine/scene/SceneObject.h"

namespace vellora::engine {

/// Puts a rig's feet on their animated goals, raised or lowered to the ground under each. Clips are made on level
/// ground through the rig's origin; far above the real ground the goals are followed as they are.
class FootGrounder : public Component {
public:
    struct Leg {
        Ref<SceneObject> Thigh;
        Ref<SceneObject> Shin;
        Ref<SceneObject> Foot;
        Ref<SceneObject> Goal;
    };

    FootGrounder(SceneObject& pelvisBone, const std::vector<Leg>& rigLegs, SurfaceProbe groundProbe);

    /// Metres: feet follow the ground fully within half of this, and not at all beyond it.
    float Reach = 0.5f;
    /// How much of a change in the ground is followed per second.
    float Responsiveness = 25.0f;

    /// True once it has placed the feet.
    bool IsInitialized() const { return initialized; }

    /// Takes the ground as it is at the next pose, without easing: for a rig that was moved far.
    void ResetPosition() { snap = true; }

private:
    struct Footing {
        Leg Bones;
        /// The ground's height and tilt, relative to the rig.
        float Height = 0.0f;
        Quaternion Tilt = Identity;
    };

    void OnAfterFrame() override;
    int ExecutionOrder() const override { return PoseOrder::Grounding; }

    void Feel(Footing& footing, float easing) const;
    void Place(const Footing& footing) const;

    Ref<SceneObject> pelvis;
    std::vector<Footing> footings;
    SurfaceProbe probe;
    bool initialized = false;
    bool snap = true;
};

} // namespace vellora::engine
