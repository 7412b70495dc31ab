#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Renderable.h"
#include "engine/render/meshes/Mesh.h"

namespace vellora {

class SkierAnimationUpdater;

/// A band that a point of the skier leaves behind, with its mesh in world space. It is cut at teleports and after a
/// fall, so that it never runs across the slope.
class GroundTrail : public engine::Renderable {
public:
    /// The two points of the ski's rectangle that bound its track.
    struct RectanglePoints {
        engine::RayHit A;
        engine::RayHit B;
        /// 0 while the ski carves; in a skid its length, signed by the side.
        float Angle = 0.0f;
    };

    /// Forgets the way so far.
    virtual void PostTeleport() = 0;
    /// The place for a vertex under a point: on the snow, or 2 m below it when the point is in the air or over nothing.
    virtual engine::RayHit Raycast(engine::Vector3 point) const = 0;
    /// `normal` points back along the movement. A carving ski gives its front edge, a skidding one a diagonal.
    RectanglePoints GetRectIntersectPoints(engine::Vector3 normal) const;

    const engine::MeshData& Band() const { return mesh.Data(); }
    engine::Bounds GetBounds() const override { return mesh.GetBounds(); }
    void Collect(const engine::View& view, engine::DrawList& draws) override;

    std::shared_ptr<const engine::Material> Material;
    /// What its rays hit.
    engine::LayerMask LayerMask = 0;
    /// The ski's width and length, centred on the object.
    engine::Vector2 RectangleScale{0.2f, 1.0f};

protected:
    static constexpr float SinkDepth = 2.0f;

    GroundTrail() { CastsShadow = false; }

    void OnEnable() override;
    /// False while the body is a ragdoll. The first call after that cuts the trail.
    bool MaySample();
    /// The ground along the object's down direction, from a metre above the point.
    std::optional<engine::RayHit> GroundUnder(engine::Vector3 point) const;

    engine::Mesh mesh;

private:
    engine::Ref<SkierAnimationUpdater> _skierAnimUpdater;
    bool bWasRagdolling = false;
};

} // namespace vellora
