#pragma once

#include "math/F64.h"

namespace vellora {

namespace engine {
class Transform;
}
struct SimulationState;

/// What the race asks of the component at the root of a skier's object. It only ever shows the simulation.
class ISkierView {
public:
    virtual ~ISkierView() = default;

    virtual engine::Transform& BodyTransform() const = 0;
    /// What the cameras look at.
    virtual engine::Transform& CameraTargetTransform() const = 0;

    /// Takes the state after a step. With `forceSet` it is a teleport, and nothing blends from the old place.
    virtual void UpdatePlayerTransform(const SimulationState& currentData, bool forceSet) = 0;
    /// Places the object between the last two states: 0 is the earlier, 1 the later.
    virtual void RenderUpdate(F64 interpolationDelta) = 0;
    /// Fades and hides a ghost as it nears the player.
    virtual void UpdateVisibility(const engine::Transform& otherSkier) = 0;

    /// Returns the pose to neutral.
    virtual void Reset() = 0;
    /// Tells the feet, the trails and the spray that the skier was teleported.
    virtual void UpdatePostTeleport() = 0;
    /// Returns the animation to its entry state.
    virtual void ResetStateMachine() = 0;
    /// Takes the pose of a state at once, without easing.
    virtual void SetAnimationValues(const SimulationState& skierData) = 0;
};

} // namespace vellora
