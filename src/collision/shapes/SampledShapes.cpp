/*
 * Centres solids that are known only by a support function on their sampled centre of mass. The
 * constructors store the geometry and call UpdateShape, whose shift and estimate SupportMapping
 * and CalculateMassInertia then use.
 */
#include "collision/shapes/SampledShapes.h"

#include <stdexcept>

namespace vellora::rigid {

void SampledShape::UpdateShape() {
    // Sampling needs the origin inside the solid, which the mean of its six extreme points is.
    DVector3 sum;
    for (const DVector3& axis : {DVector3::Left, DVector3::Up, DVector3::Backward}) {
        sum += UnshiftedSupport(axis) + UnshiftedSupport(-axis);
    }
    shifted = sum / DMath::SIX;
    estimate = EstimateMassInertia(*this);
    // The samples were taken relative to the first shift, so their centre is added to it. Clearing
    // it in the estimate puts SupportCenter at the origin; the inertia still holds, being about
    // the centre of mass.
    shifted += std::exchange(estimate.CenterOfMass, DVector3::Zero);
    Shape::UpdateShape();
}

ConvexHullShape::ConvexHullShape(std::vector<DVector3> vertices) : vertices(std::move(vertices)) {
    UpdateShape();
}

DVector3 ConvexHullShape::UnshiftedSupport(const DVector3& direction) const {
    return FarthestPoint(vertices, direction);
}

MinkowskiSumShape::MinkowskiSumShape(std::vector<std::shared_ptr<const Shape>> shapes) : shapes(std::move(shapes)) {
    for (const auto& shape : this->shapes) {
        if (shape->AsMultishape()) {
            throw std::invalid_argument("A Minkowski sum takes only convex shapes.");
        }
    }
    UpdateShape();
}

DVector3 MinkowskiSumShape::UnshiftedSupport(const DVector3& direction) const {
    DVector3 sum;
    for (const auto& shape : shapes) {
        // The farthest point of a sum is the sum of the farthest points: a box that reaches 1 and
        // a sphere of radius 0.5 together reach 1.5.
        sum += shape->SupportMapping(direction);
    }
    return sum;
}

} // namespace vellora::rigid
