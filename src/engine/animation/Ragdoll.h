#pragma once

#include "engine/animation/PoseOrder.h"
#include "engine/animation/SurfaceProbe.h"
#include "engine/scene/SceneObject.h"

#include <array>

namespace vellora::engine {

/// A body as balls and the sticks between them. Balls are named by their index.
struct RagdollSetup {
    struct Ball {
        /// Where the ball starts: a bone, or a marker below one.
        Ref<SceneObject> Marker;
        float Radius = 0.1f;
        /// Where the muscles would hold it, relative to the root bone.
        Vector3 Posture{0.0f};
    };

    /// Keeps two balls within these shares of the distance between their postures.
    struct Stick {
        int First = 0;
        int Second = 0;
        float Shortest = 1.0f;
        float Longest = 1.0f;
    };

    /// Swings a bone until the marker of `Ball` points at that ball.
    struct Limb {
        Ref<SceneObject> Bone;
        int Ball = 0;
    };

    Ref<SceneObject> Root;
    /// Three balls that the root bone follows: the two sides of its base, and one above them.
    std::array<int, 3> Trunk{};
    std::vector<Ball> Balls;
    std::vector<Stick> Sticks;
    /// Parents before their children.
    std::vector<Limb> Limbs;
};

/// While it is on, the rig's bones tumble over the ground with the speed that the rig had, whatever else posed them.
class Ragdoll : public Component {
public:
    Ragdoll(RagdollSetup body, SurfaceProbe surfaceProbe) : setup(std::move(body)), probe(std::move(surfaceProbe)) {}

    /// Metres that the body may stray from the rig's origin before it is braked hard, so that it stays in view.
    float Leash = 4.0f;

    bool IsRagdolling() const { return !balls.empty(); }
    void EnableRagdoll();
    void DisableRagdoll() { balls.clear(); }

private:
    struct Ball {
        Vector3 Position{0.0f};
        Vector3 Velocity{0.0f};
        SurfacePoint Ground;
    };

    void OnFixedStep() override;
    void OnAfterFrame() override;
    int ExecutionOrder() const override { return PoseOrder::Ragdoll; }

    void TrackVelocity();
    void FindGround(Ball& ball) const;
    void Accelerate(float seconds);
    void Move(float seconds);
    void SatisfySticks();
    Quaternion TrunkRotation() const;
    void PoseBones() const;

    RagdollSetup setup;
    SurfaceProbe probe;
    std::vector<Ball> balls;
    std::vector<Vector3> previousPositions;

    std::optional<Vector3> lastOrigin;
    Vector3 velocity{0.0f};
};

} // namespace vellora::engine
