/*
 * Casts world-space rays against a triangle tree that stays in the mesh's own space.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/scene/Transform.h"

namespace vellora::engine {

Bounds MeshCollider::GetBounds() const {
    return tree->GetBounds().Transformed(GetTransform().LocalToWorld());
}

std::optional<RayHit> MeshCollider::Raycast(const Ray& ray, float maxDistance) const {
    const Matrix4 toLocal = GetTransform().WorldToLocal();
    // The direction is not normalised again, so distances stay in world terms: at scale 2 it
    // shrinks to length 0.5, and a surface 3 local units away is hit at 6.
    auto hit =
        tree->Raycast({toLocal * Vector4(ray.Origin, 1.0f), toLocal * Vector4(ray.Direction, 0.0f)}, maxDistance);
    if (hit) {
        hit->Point = ray.At(hit->Distance);
        // Multiplying from the left applies the inverse transpose, which keeps the normal
        // perpendicular under uneven scale.
        hit->Normal = Normalized(Vector4(hit->Normal, 0.0f) * toLocal);
    }
    return hit;
}

} // namespace vellora::engine
