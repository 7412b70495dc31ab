/*
 * Bends two-bone limbs towards a target. `ReachFor` measures the limb as it is posed, has
 * `MiddleJoint` find the new place of the joint, and turns the upper bone and then the lower with
 * `SwingBone`. `HalfwayJoint` stands apart and follows a sibling bone.
 */
#include "engine/animation/Limbs.h"

#include <cmath>

namespace vellora::engine {

Vector3 MiddleJoint(Vector3 root, Vector3 target, float upperLength, float lowerLength, Vector3 bendDirection) {
    // A limb that is never quite straight or quite folded always has a plane to bend in.
    constexpr float Margin = 0.001f;
    const Vector3 along = Normalized(target - root);
    const float reach = std::clamp(glm::distance(root, target), std::abs(upperLength - lowerLength) + Margin,
                                   upperLength + lowerLength - Margin);
    // The law of cosines: two bones of 5 and a reach of 6 give an advance of 36 / 12 = 3 and an
    // offset of 4.
    const float advance = (reach * reach + upperLength * upperLength - lowerLength * lowerLength) / (2.0f * reach);
    const float offset = std::sqrt(std::max(upperLength * upperLength - advance * advance, 0.0f));
    return root + along * advance + Normalized(ProjectOnPlane(bendDirection, along)) * offset;
}

void SwingBone(Transform& bone, Vector3 from, Vector3 to) {
    const Vector3 pivot = bone.Position();
    bone.SetRotation(FromToRotation(from - pivot, to - pivot) * bone.Rotation());
}

void ReachFor(Transform& upper, Transform& lower, const Transform& end, Vector3 target) {
    const Vector3 root = upper.Position();
    const Vector3 middle = lower.Position();
    const Vector3 tip = end.Position();
    const Vector3 bend = ProjectOnPlane(middle - root, Normalized(tip - root));
    SwingBone(upper, middle, MiddleJoint(root, target, glm::distance(root, middle), glm::distance(middle, tip), bend));
    // The end is read again, because swinging the upper bone has carried it along and `tip` is out
    // of date.
    SwingBone(lower, end.Position(), target);
}

void HalfwayJoint::OnAfterFrame() {
    GetTransform().SetLocalRotation(Slerp(rest, driver->GetTransform().LocalRotation(), 0.5f));
}

} // namespace vellora::engine
