#pragma once

#include "engine/scene/Bounds.h"
#include "track/SegmentedCurve.h"

namespace vellora {

namespace engine {
class DebugLines;
class World;
} // namespace engine

class SimFeatureMap;
struct Track;

/// Aids for looking at a track while it is being made.
namespace TrackGizmos {

struct Colors {
    engine::Color Checkpoint{0, 0, 1};
    engine::Color StartPosition{1, 0, 0};
    engine::Color FeatureMapBounds{0, 1, 0};
};

struct FeatureMapSample {
    /// On the ground.
    engine::Vector3 Position;
    std::uint8_t Value = 0;

    float Value01() const { return static_cast<float>(Value) / 255; }
};

/// The curve through the control points of the world's `DSplineController` as they stand now, in steps of a metre.
/// None without a controller.
std::optional<SegmentedCurve> RebuildCurve(const engine::World& world);

/// A ball at the start, and a plate across the curve at each checkpoint.
void DrawCheckpoints(engine::DebugLines& lines, const Track& track, const SegmentedCurve& curve, Colors colors = {});

/// The box around the curve and the world's origin, `margin` metres wider on every side.
engine::Bounds FeatureMapBounds(const SegmentedCurve& curve, float margin = 0);
void DrawFeatureMapBounds(engine::DebugLines& lines, const engine::Bounds& bounds, Colors colors = {});

/// The map's value on the world's colliders, every `step` metres (at least one) across the box. A null map reads 0.
std::vector<FeatureMapSample> SampleFeatureMap(engine::World& world, const engine::Bounds& bounds,
                                               const SimFeatureMap* map, float step = 5);

} // namespace TrackGizmos
} // namespace vellora
