/*
 * Finds the two ground points that span the ski's track, hands the finished band to the renderer,
 * and decides when sampling may go on. Enabling, a teleport and the end of a ragdoll phase all
 * lead to `PostTeleport`.
 */
#include "presentation/effects/GroundTrail.h"

#include "presentation/skier/SkierAnimation.h"
#include "presentation/skier/SkierAnimationUpdater.h"

namespace vellora {

using namespace engine;

GroundTrail::RectanglePoints GroundTrail::GetRectIntersectPoints(Vector3 normal) const {
    constexpr float SkidDegrees = 1.0f;
    constexpr float DegreesToRearCorner = 5.0f;
    const Transform& ski = GetTransform();
    // Takes -1 to 1 on both axes, from the left and rear edges to the right and front ones.
    const auto corner = [&](float right, float front) {
        return Raycast(ski.TransformPoint({right * RectangleScale.x / 2, 0.0f, front * RectangleScale.y / 2}));
    };
    const Vector3 backward = -ski.Forward();
    const float degrees = AngleBetween(normal, backward);
    const bool isPositive = glm::cross(normal, backward).y >= 0.0f;
    if (degrees >= SkidDegrees) {
        return isPositive ? RectanglePoints{corner(-1, -1), corner(1, 1), RectangleScale.y}
                          : RectanglePoints{corner(-1, 1), corner(1, -1), -RectangleScale.y};
    }
    // Below one degree one front corner stays, and the other slides back as the angle grows: 1 at
    // 0 degrees, 0.8 at 0.5.
    const float drawnBack = Lerp(1.0f, -1.0f, degrees / DegreesToRearCorner);
    return isPositive ? RectanglePoints{corner(-1, 1), corner(1, drawnBack)}
                      : RectanglePoints{corner(-1, drawnBack), corner(1, 1)};
}

void GroundTrail::Collect(const View&, DrawList& draws) {
    if (Material && !Band().Indices.empty()) {
        draws.push_back({&mesh.Buffer(), Material.get()});
    }
}

void GroundTrail::OnEnable() {
    Renderable::OnEnable();
    _skierAnimUpdater = Object().GetInParents<SkierAnimationUpdater>();
    if (const auto* animation = Object().GetInParents<SkierAnimation>()) {
        WhileEnabled(animation->OnPostTeleportCalled.Subscribe(*this, &GroundTrail::PostTeleport));
    }
    PostTeleport();
}

bool GroundTrail::MaySample() {
    const bool isRagdolling = _skierAnimUpdater && _skierAnimUpdater->IsRagdolling();
    // True only on the first call after ragdolling, during which no samples were allowed.
    if (std::exchange(bWasRagdolling, isRagdolling) && !isRagdolling) {
        PostTeleport();
    }
    return !isRagdolling;
}

std::optional<RayHit> GroundTrail::GroundUnder(Vector3 point) const {
    constexpr float Reach = 1e7f;
    const Vector3 up = GetTransform().Up();
    // Starting one unit above lets a point slightly below the surface still find it.
    return engine::Raycast(GetWorld(), {point + up, -up}, Reach, LayerMask);
}

} // namespace vellora
