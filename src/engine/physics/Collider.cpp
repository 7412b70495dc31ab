/*
 * Keeps a list of enabled colliders for each world and answers ray casts by asking those on the
 * wanted layers one by one. A surface probe wraps the same cast as a test between two points.
 */
#include "engine/physics/Collider.h"

#include "engine/scene/World.h"

namespace vellora::engine {
namespace {

struct EnabledColliders {
    std::vector<const Collider*> All;
};

} // namespace

void Collider::OnEnable() {
    GetWorld().Shared<EnabledColliders>().All.push_back(this);
}

void Collider::OnDisable() {
    std::erase(GetWorld().Shared<EnabledColliders>().All, this);
}

std::optional<RayHit> Raycast(World& world, const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RayHit> nearest;
    for (const Collider* collider : world.Shared<EnabledColliders>().All) {
        if (layers & MaskOf(collider->Object().Layer())) {
            // Each hit shortens the reach for the colliders after it: once something is hit at 4
            // of 10, the next is asked for hits up to 4.
            if (const auto hit = collider->Raycast(ray, nearest ? nearest->Distance : maxDistance)) {
                nearest = hit;
            }
        }
    }
    return nearest;
}

SurfaceProbe ProbeLayers(World& world, LayerMask layers) {
    // The world is captured by reference, so the probe must not be called after the world is gone.
    return [&world, layers](Vector3 from, Vector3 to) -> std::optional<SurfacePoint> {
        const auto hit = Raycast(world, {from, Normalized(to - from)}, glm::distance(from, to), layers);
        return hit ? std::optional(SurfacePoint{hit->Point, hit->Normal}) : std::nullopt;
    };
}

} // namespace vellora::engine
