/*
 * Turns a track's spline and checkpoints into debug shapes and ground samples. The curve from
 * RebuildCurve is what DrawCheckpoints and FeatureMapBounds work on, and the box from the latter
 * serves both DrawFeatureMapBounds and SampleFeatureMap. Nothing is kept between calls, so curve
 * and box must be made anew once the control points move.
 */
#include "presentation/aids/TrackGizmos.h"

#include "engine/physics/Collider.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/World.h"
#include "framework/tracks/DMathUtil.h"
#include "framework/tracks/Track.h"
#include "presentation/scenery/splines/SplineControllers.h"
#include "track/SimFeatureMap.h"

namespace vellora::TrackGizmos {

using namespace engine;

std::optional<SegmentedCurve> RebuildCurve(const World& world) {
    auto* controller = world.FindComponent<DSplineController>();
    if (!controller) {
        return std::nullopt;
    }
    // Comes before SplineInterp so that the interpolator reflects the control points as they are
    // now.
    controller->Start();
    const DSplineInterpolator* spline = controller->SplineInterp();
    return spline ? std::optional(SegmentedCurve(*spline->ToDSimSplineInterpolator(), F64::One, false, true))
                  : std::nullopt;
}

void DrawCheckpoints(DebugLines& lines, const Track& track, const SegmentedCurve& curve, Colors colors) {
    const auto pointAt = [&](F64 distance) { return DMathUtil::GetVector3(curve.GetPositionFromLength(distance)); };
    lines.Sphere(pointAt(track.SplineStartPos), 2.5f, colors.StartPosition);
    const Bounds plate = Bounds::Around(Vector3(0), Vector3(15, 15, 0.5f) / 2.0f);
    for (const F64 distance : track.Checkpoints) {
        const Vector3 center = pointAt(distance);
        // The plate faces a point one metre further on. The very end has nothing beyond it, so on
        // a curve of 900 m a checkpoint at 900 looks back at 899.
        const Vector3 neighbour = pointAt(distance == curve.GetLength() ? distance - F64::One : distance + F64::One);
        lines.Box(plate, colors.Checkpoint, Compose(center, LookRotation(neighbour - center)));
    }
}

Bounds FeatureMapBounds(const SegmentedCurve& curve, float margin) {
    Bounds bounds{Vector3(0), Vector3(0)};
    for (int index = 0; index < curve.GetCurvePointCount(); ++index) {
        bounds.Include(DMathUtil::GetVector3(curve.GetCurvePoint(index).Position));
    }
    return bounds.Grown(margin);
}

void DrawFeatureMapBounds(DebugLines& lines, const Bounds& bounds, Colors colors) {
    lines.Box(bounds, colors.FeatureMapBounds);
}

std::vector<FeatureMapSample> SampleFeatureMap(World& world, const Bounds& bounds, const SimFeatureMap* map,
                                               float step) {
    constexpr float Headroom = 20;
    // A step of zero or less would never reach the far edge.
    step = std::max(step, 1.0f);
    std::vector<FeatureMapSample> samples;
    // The upper edges are left out: 0 to 10 in steps of 5 samples 0 and 5.
    for (float x = bounds.Min.x; x < bounds.Max.x; x += step) {
        for (float z = bounds.Min.z; z < bounds.Max.z; z += step) {
            // Starting above the box also catches ground that rises over the curve; a ray that
            // hits nothing leaves no sample.
            const Ray down{{x, bounds.Max.y + Headroom, z}, -Axis::Up};
            if (const auto hit = Raycast(world, down, std::numeric_limits<float>::infinity())) {
                samples.push_back(
                    {hit->Point, map ? map->GetFeature(DMathUtil::GetDVector3(hit->Point)) : std::uint8_t{0}});
            }
        }
    }
    return samples;
}

} // namespace vellora::TrackGizmos
