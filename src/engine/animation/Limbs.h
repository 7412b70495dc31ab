#pragma once

#include "engine/animation/PoseOrder.h"
#include "engine/scene/SceneObject.h"

namespace vellora::engine {

/// Where the middle joint of a two-bone limb lies when its end is at `target`, or as near to it as it reaches. The
/// joint points as nearly along `bendDirection` as it can.
Vector3 MiddleJoint(Vector3 root, Vector3 target, float upperLength, float lowerLength, Vector3 bendDirection);

/// Turns a bone the shortest way, so that what lay towards `from` lies towards `to`. Both are points in the world.
void SwingBone(Transform& bone, Vector3 from, Vector3 to);

/// Bends a limb in the plane that it is bent in already, until its end is at `target`.
void ReachFor(Transform& upper, Transform& lower, const Transform& end, Vector3 target);

/// A bone that turns half as far as its sibling. Skin bound to it keeps its volume round a joint that is bent far.
class HalfwayJoint : public Component {
public:
    explicit HalfwayJoint(SceneObject& sibling) : driver(sibling) {}

private:
    void OnCreate() override { rest = GetTransform().LocalRotation(); }
    void OnAfterFrame() override;
    int ExecutionOrder() const override { return PoseOrder::HelperJoints; }

    Ref<SceneObject> driver;
    Quaternion rest = Identity;
};

} // namespace vellora::engine
