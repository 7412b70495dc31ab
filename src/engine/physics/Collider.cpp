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
            if (const auto hit = collider->Raycast(ray, nearest ? nearest->Distance : maxDistance)) {
                nearest = hit;
            }
        }
    }
    return nearest;
}

} // namespace vellora::engine
