#pragma once

#include "engine/animation/Curve.h"
#include "engine/render/Gradient.h"
#include "presentation/effects/GroundTrail.h"

namespace vellora {

/// A ribbon through a fixed ring of points, whose oldest end shrinks by as much as its newest grows. It samples by
/// itself only in a race. Enabling it starts it afresh, with the `Resolution` of that moment.
///
/// Each slot of the ring has a centre, two vertices and the quad that joins them to the next slot's. The head slot
/// follows the object. The mesh's custom channel holds U, V, 0 and the perspective factor.
class VFXTrailRenderer final : public GroundTrail {
public:
    /// Which vertices of a pair give way when the width changes: both, the first or the second.
    enum class WidthStyle { BOTH, LEFT, RIGHT };

    /// Samples the object once, adding points when it has moved far enough or `forceAddPoint` is set.
    void UpdatePoints(bool forceAddPoint);
    void PostTeleport() override;
    engine::RayHit Raycast(engine::Vector3 point) const override;

    /// Up to `Resolution`.
    int PointCount() const { return _segmentCountGlobal; }
    static int Repeat(int t, int length) { return (t + length) % length; }

    /// The movement that adds points, and their spacing, in metres.
    float MinVertexDistance = 0.1f;
    /// The slots of the ring.
    int Resolution = 64;

    /// Puts the sampled point on the ground.
    bool RayhitPosition = false;
    /// Added to the sampled point. Its y also lifts the rectangle's points off the ground.
    engine::Vector3 PositionOffset{0.0f};
    bool PositionOffsetInWorldSpace = false;

    /// The direction of the ribbon's width; rays for the sampled point run against it.
    engine::Vector3 Normal = engine::Axis::Up;
    bool NormalWorldSpace = false;
    /// Takes the width's direction from the ground: its normal, or with `RayhitNormalRotated` across the movement.
    bool RayhitNormal = false;
    bool RayhitNormalRotated = false;

    /// This and `WidthCurve` run from 0 at the newest end to 1 at the oldest.
    engine::Gradient Gradient;
    WidthStyle WidthCurveStyle = WidthStyle::BOTH;
    float Width = 1.0f;
    engine::Curve WidthCurve = engine::Curve::Linear({{0.0f, 1.0f}});
    /// Over the fractional part of a point's stored distance: the metres travelled times the multiplier.
    engine::Curve WidthCurveWorldSpace = engine::Curve::Linear({{0.0f, 1.0f}});
    float WidthCurveWorldSpaceMult = 1.0f;

    /// Otherwise the UVs are multiplied by the share of `Width` that their pair has.
    bool AffineUV = true;
    /// U across and V with the stored distance; otherwise U along the ribbon and V across.
    bool WorldSpaceUV = false;

    /// Fits each pair to the ski's rectangle on the ground, in place of any width.
    bool ConformToRectangle = false;
    /// Otherwise it samples after each frame.
    bool UpdateInFixedUpdate = true;

private:
    struct Slot {
        engine::Vector3 Center{0.0f};
        float StoredDistance = 0.0f;
    };

    struct Sample {
        engine::Vector3 Point;
        engine::Vector3 Across;
        /// Set when the ribbon conforms to the rectangle.
        std::optional<RectanglePoints> Fit;
    };

    void OnEnable() override;
    void OnFixedStep() override;
    void OnAfterFrame() override;
    void Tick();

    Sample TakeSample() const;
    void AddPoints(engine::MeshData& ribbon, const Sample& sample, float moved);
    void AdvanceHead(engine::MeshData& ribbon);
    void PlaceHead(engine::MeshData& ribbon, const Sample& sample, engine::Vector3 center, float width);
    void DragTail(engine::MeshData& ribbon, float metres);
    void ShapePairs(engine::MeshData& ribbon) const;
    void ApplyWidth(engine::MeshData& ribbon, std::size_t slot, float along) const;
    void Paint(engine::MeshData& ribbon, std::size_t slot, float along) const;
    float WidthAt(std::size_t slot, float along) const;
    /// Negative steps go back in time.
    std::size_t SlotFromHead(int steps) const;

    std::vector<Slot> slots;
    int head = 0;
    int _segmentCountGlobal = 0;
    /// Where the last point was added, and where the last update sampled.
    engine::Vector3 _oldTargetPosition{0.0f};
    engine::Vector3 _oldDeltaPosition{0.0f};
    /// The metres travelled; a cut keeps them.
    float _distance = 0.0f;
};

} // namespace vellora
