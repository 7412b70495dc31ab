/*
 * Fits the legs to the ground once the clips have posed the rig. `Feel` probes below each goal and
 * eases the footing's height and tilt, then the hips shift, and `Place` bends each leg from where
 * its thigh has come to lie, so the hips must move first.
 */
#include "engine/animation/FootGrounder.h"

#include "engine/animation/Limbs.h"

#include <cmath>
#include <utility>

namespace vellora::engine {

FootGrounder::FootGrounder(SceneObject& pelvisBone, const std::vector<Leg>& rigLegs, SurfaceProbe groundProbe)
    : pelvis(pelvisBone), probe(std::move(groundProbe)) {
    for (const Leg& leg : rigLegs) {
        footings.push_back({leg});
    }
}

void FootGrounder::OnAfterFrame() {
    // The exponential makes the easing independent of the frame rate: two frames of 0.01 s close
    // the same gap as one of 0.02 s, about 39%.
    const float easing = std::exchange(snap, false) ? 1.0f : 1.0f - std::exp(-Responsiveness * GetTime().Delta);
    float lowest = Reach;
    for (Footing& footing : footings) {
        Feel(footing, easing);
        // The hips follow the lowest foot, so that its leg can still reach: heights of 0.1 and
        // -0.2 lower them by 0.2, and the other leg bends more.
        lowest = std::min(lowest, footing.Height);
    }
    Transform& hips = pelvis->GetTransform();
    hips.SetPosition(hips.Position() + GetTransform().Up() * lowest);
    for (const Footing& footing : footings) {
        Place(footing);
    }
    initialized = true;
}

void FootGrounder::Feel(Footing& footing, float easing) const {
    const Transform& rig = GetTransform();
    const Vector3 up = rig.Up();
    const Vector3 under =
        rig.Position() + ProjectOnPlane(footing.Bones.Goal->GetTransform().Position() - rig.Position(), up);
    float height = 0.0f;
    Quaternion tilt = Identity;
    if (const auto ground = probe(under + up * Reach, under - up * Reach)) {
        const float gap = glm::dot(ground->Point - under, up);
        // With a `Reach` of 0.5 the grip grows from none at a gap of -0.5 to full at -0.25, so a
        // foot doesn't jump when the probe loses the ground.
        const float grip = SmoothStep(InverseLerp(-Reach, -Reach / 2.0f, gap));
        height = gap * grip;
        tilt = Slerp(Identity, FromToRotation(Axis::Up, glm::conjugate(rig.Rotation()) * ground->Normal), grip);
    }
    footing.Height = Lerp(footing.Height, height, easing);
    footing.Tilt = Slerp(footing.Tilt, tilt, easing);
}

void FootGrounder::Place(const Footing& footing) const {
    const Transform& rig = GetTransform();
    const Transform& goal = footing.Bones.Goal->GetTransform();
    Transform& foot = footing.Bones.Foot->GetTransform();
    ReachFor(footing.Bones.Thigh->GetTransform(), footing.Bones.Shin->GetTransform(), foot,
             goal.Position() + rig.Up() * footing.Height);
    // The tilt is kept in the rig's space, so it is carried into the world before it turns the
    // goal's rotation.
    foot.SetRotation(rig.Rotation() * footing.Tilt * glm::conjugate(rig.Rotation()) * goal.Rotation());
}

} // namespace vellora::engine
