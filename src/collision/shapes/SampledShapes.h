#pragma once

#include "collision/shapes/Shape.h"

#include <memory>
#include <vector>

namespace vellora::rigid {

/// A convex solid whose mass properties have no closed form. It is moved so that its centre of mass, about which a
/// body turns, lies at the origin.
class SampledShape : public Shape {
public:
    /// Where the origin of the geometry that was handed in now lies.
    DVector3 Shift() const { return -shifted; }

    DVector3 SupportMapping(const DVector3& direction) const final { return UnshiftedSupport(direction) - shifted; }
    void UpdateShape() final;

private:
    virtual DVector3 UnshiftedSupport(const DVector3& direction) const = 0;
    MassProperties CalculateMassInertia() const final { return estimate; }

    DVector3 shifted;
    MassProperties estimate;
};

class ConvexHullShape final : public SampledShape {
public:
    /// Throws std::invalid_argument when the points have no extent. PointCloudHull thins out a large cloud.
    explicit ConvexHullShape(std::vector<DVector3> vertices);

private:
    DVector3 UnshiftedSupport(const DVector3& direction) const override;

    std::vector<DVector3> vertices;
};

/// The solid swept by moving each of some convex shapes over the others: a box and a sphere make a rounded box.
class MinkowskiSumShape final : public SampledShape {
public:
    /// Throws std::invalid_argument for a multishape among them.
    explicit MinkowskiSumShape(std::vector<std::shared_ptr<const Shape>> shapes);

private:
    DVector3 UnshiftedSupport(const DVector3& direction) const override;

    std::vector<std::shared_ptr<const Shape>> shapes;
};

} // namespace vellora::rigid
