#pragma once

#include "base/Event.h"
#include "collision/Aabb.h"
#include "collision/IDebugDraw.h"
#include "collision/shapes/ISupportMappable.h"
#include "math/DMath.h"

namespace vellora::rigid {

class Multishape;

/// Of a solid with a density of 1.
struct MassProperties {
    F64 Mass = DMath::ONE;
    DVector3 CenterOfMass;
    /// About the centre of mass.
    DMatrix3 Inertia = DMatrix3::Identity;

    static MassProperties OfBox(const DVector3& size);
};

/// What a point mass at `offset` adds to an inertia tensor.
DMatrix3 PointInertia(F64 mass, const DVector3& offset);

/// The inverse of an inertia tensor of any size. Its determinant alone leaves the range of an F64 for a pebble and for
/// a house.
DMatrix3 InvertTensor(const DMatrix3& tensor);

/// The geometry of a body, which several bodies may share. A concrete shape calls UpdateShape once it has its size.
class Shape : public ISupportMappable, public IDebugDraw {
public:
    /// Raised when the size has changed.
    Event<> ShapeUpdated;

    Shape& operator=(const Shape&) = delete;

    F64 Mass() const { return mass; }
    const DMatrix3& Inertia() const { return inertia; }
    /// At the identity orientation.
    const Aabb& BoundingBox() const { return boundingBox; }
    virtual Aabb GetBoundingBox(const DMatrix3& orientation) const;

    DVector3 SupportCenter() const override { return geomCen; }
    bool IsTriangle() const override { return false; }
    DVector3 GetNormal() const override { return DVector3::Zero; }
    /// Only meshes draw themselves.
    void AddToDebugDrawList(std::vector<DVector3>&, std::vector<DVector3>&) const override {}

    /// Null for a convex shape.
    virtual const Multishape* AsMultishape() const { return nullptr; }

    /// Recomputes the box and the mass properties.
    virtual void UpdateShape();

    /// Samples the shape on a lattice: good to a few percent, and slow. Throws std::invalid_argument for a multishape
    /// and for a shape without extent.
    static MassProperties EstimateMassInertia(const Shape& shape);

protected:
    Shape() = default;
    /// A copy has no listeners.
    Shape(const Shape& other)
        : geomCen(other.geomCen), inertia(other.inertia), mass(other.mass), boundingBox(other.boundingBox) {}

    virtual MassProperties CalculateMassInertia() const { return EstimateMassInertia(*this); }

    DVector3 geomCen;

private:
    DMatrix3 inertia = DMatrix3::Identity;
    F64 mass = DMath::ONE;
    Aabb boundingBox = Aabb::LargeBox;
};

/// The unit vector along a direction of any length, however small or large; zero for zero.
DVector3 UnitDirection(const DVector3& direction);

/// The first of the points that lie farthest along a direction; zero when there are none.
DVector3 FarthestPoint(std::span<const DVector3> points, const DVector3& direction);

} // namespace vellora::rigid
