#pragma once

#include "engine/animation/SurfaceProbe.h"
#include "engine/scene/Bounds.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace vellora::engine {

struct RayHit {
    Vector3 Point{0.0f};
    Vector3 Normal = Axis::Up;
    float Distance = 0.0f;
};

/// A surface that rays can hit while it is enabled. These are floats, and for looks only.
class Collider : public Component {
public:
    /// In world space.
    virtual Bounds GetBounds() const = 0;
    /// The nearest hit on a front face, so a ray that starts inside a closed shape misses it.
    virtual std::optional<RayHit> Raycast(const Ray& ray, float maxDistance) const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The nearest hit on the colliders of those layers.
std::optional<RayHit> Raycast(World& world, const Ray& ray, float maxDistance, LayerMask layers = AllLayers);

/// The same ray casts, for whatever should keep out of those colliders.
SurfaceProbe ProbeLayers(World& world, LayerMask layers);

} // namespace vellora::engine
