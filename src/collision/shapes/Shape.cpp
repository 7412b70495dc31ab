/*
 * Derives a shape's box and mass properties from its support function, and holds the vector and
 * tensor helpers for that. UpdateShape stores what the virtual GetBoundingBox and
 * CalculateMassInertia return; by default the first makes six support queries and the second
 * samples the solid with point casts. The support function therefore has to work before
 * UpdateShape runs.
 */
#include "collision/shapes/Shape.h"

#include "collision/queries/GJKCollide.h"

#include <algorithm>
#include <stdexcept>

namespace vellora::rigid {
namespace {

// Counts the cells along one axis, so an estimate makes 15625 point casts.
constexpr int Subdivisions = 25;

/// The centres of those cells of the shape's box that lie inside the shape.
std::vector<DVector3> SampleInterior(const Shape& shape, const Aabb& box) {
    const auto cellCenter = [&box](int axis, int cell) {
        // The odd numerator lands on cell centres: a box from -25 to 25 gets -24 for cell 0 and 24
        // for cell 24.
        return box.Min[axis] + box.Size()[axis] * (2 * cell + 1) / (2 * Subdivisions);
    };
    std::vector<DVector3> samples;
    for (int x = 0; x < Subdivisions; ++x) {
        for (int y = 0; y < Subdivisions; ++y) {
            for (int z = 0; z < Subdivisions; ++z) {
                const DVector3 point{cellCenter(0, x), cellCenter(1, y), cellCenter(2, z)};
                if (GJKCollide::Pointcast({shape}, point)) {
                    samples.push_back(point);
                }
            }
        }
    }
    return samples;
}

} // namespace

MassProperties MassProperties::OfBox(const DVector3& size) {
    const F64 mass = size.X * size.Y * size.Z;
    // A box of 2 by 3 by 4 has a mass of 24 and a factor of 2, hence moments of 50, 40 and 26.
    const F64 factor = DMath::ONE / DMath::TWELVE * mass;
    const F64 xx = size.X * size.X;
    const F64 yy = size.Y * size.Y;
    const F64 zz = size.Z * size.Z;
    return {.Mass = mass, .Inertia = DMatrix3(factor * (yy + zz), factor * (xx + zz), factor * (xx + yy))};
}

DMatrix3 PointInertia(F64 mass, const DVector3& offset) {
    const F64 distanceSquared = offset.LengthSquared();
    const DMatrix3 outerProduct = DMatrix3::FromRows(offset * offset.X, offset * offset.Y, offset * offset.Z);
    return (DMatrix3(distanceSquared, distanceSquared, distanceSquared) - outerProduct) * mass;
}

DMatrix3 InvertTensor(const DMatrix3& tensor) {
    // Scaling the largest diagonal entry to 1 keeps the determinant in range, and the second
    // multiplication undoes it. Moments of 200, 400 and 400 become 0.5, 1 and 1, invert to 2, 1
    // and 1, and end as 0.005, 0.0025 and 0.0025. The largest entry must not be zero.
    const F64 scale = DMath::ONE / DMath::Max(tensor.M11, tensor.M22, tensor.M33);
    return DMatrix3::Inverse(tensor * scale) * scale;
}

Aabb Shape::GetBoundingBox(const DMatrix3& orientation) const {
    const PlacedShape placed{*this, orientation};
    const auto extremes = [&placed](F64 sign) {
        // Each query supplies one coordinate. Min and Max come out in order only if Left, Up and
        // Backward point along positive X, Y and Z.
        return DVector3{placed.SupportMapTransformed(DVector3::Left * sign).X,
                        placed.SupportMapTransformed(DVector3::Up * sign).Y,
                        placed.SupportMapTransformed(DVector3::Backward * sign).Z};
    };
    return {extremes(-DMath::ONE), extremes(DMath::ONE)};
}

void Shape::UpdateShape() {
    // Stored before the mass properties because Multishape computes its own from BoundingBox().
    boundingBox = GetBoundingBox(DMatrix3::Identity);
    const MassProperties properties = CalculateMassInertia();
    mass = properties.Mass;
    geomCen = properties.CenterOfMass;
    inertia = properties.Inertia;
    // Raised last, so that listeners read the new values.
    ShapeUpdated.Raise();
}

MassProperties Shape::EstimateMassInertia(const Shape& shape) {
    if (shape.AsMultishape()) {
        throw std::invalid_argument("Can't calculate inertia of multishapes.");
    }
    // Measured afresh, since SampledShape calls this before its stored box is up to date.
    const Aabb box = shape.GetBoundingBox(DMatrix3::Identity);
    const DVector3 size = box.Size();
    if (size.IsNearlyZero()) {
        throw std::invalid_argument(
            "BoundingBox volume of the shape is zero. Try to call CalculateLocalBoundingBox first.");
    }

    const std::vector<DVector3> samples = SampleInterior(shape, box);
    const int count = int(samples.size());
    DVector3 sum;
    for (const DVector3& sample : samples) {
        sum += sample;
    }
    const DVector3 center{sum.X / count, sum.Y / count, sum.Z / count};

    const F64 cellVolume = size.X * size.Y * size.Z / (Subdivisions * Subdivisions * Subdivisions);
    DMatrix3 inertia = DMatrix3::Zero;
    for (const DVector3& sample : samples) {
        // Each sample counts as a point of mass 1 here; the cell volume scales the sum at the end.
        inertia = inertia + PointInertia(DMath::ONE, sample - center);
    }
    return {cellVolume * count, center, inertia * cellVolume};
}

DVector3 UnitDirection(const DVector3& direction) {
    const F64 largest = DMath::Max(DMath::Abs(direction.X), DMath::Abs(direction.Y), DMath::Abs(direction.Z));
    if (largest == DMath::ZERO) {
        return DVector3::Zero;
    }
    // Dividing by the largest component first keeps the squares in range: (0, 300, 400) becomes
    // (0, 0.75, 1) and then (0, 0.6, 0.8).
    return DVector3::Normalize({direction.X / largest, direction.Y / largest, direction.Z / largest});
}

DVector3 FarthestPoint(std::span<const DVector3> points, const DVector3& direction) {
    const auto farthest = std::max_element(points.begin(), points.end(), [&direction](const auto& a, const auto& b) {
        return DVector3::Dot(a, direction) < DVector3::Dot(b, direction);
    });
    return farthest == points.end() ? DVector3::Zero : *farthest;
}

} // namespace vellora::rigid
