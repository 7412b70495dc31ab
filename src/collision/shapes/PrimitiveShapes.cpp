/*
 * Gives the primitive solids their support points and closed-form mass properties at a density of
 * 1. The constructors and SetSize store the dimensions and then call UpdateShape, which reads them
 * back through the virtual methods, so the dimensions have to be set first.
 */
#include "collision/shapes/PrimitiveShapes.h"

namespace vellora::rigid {
namespace {

/// The farthest point of a horizontal circle at the given height.
DVector3 CircleSupport(const DVector3& direction, F64 radius, F64 y) {
    // A vertical direction leaves zero here and so gives the circle's centre, which lies as far
    // along it as the rim does.
    const DVector3 rim = UnitDirection({direction.X, DMath::ZERO, direction.Z}) * radius;
    return {rim.X, y, rim.Z};
}

MassProperties SolidOfRevolution(F64 mass, F64 inertiaAboutAxis, F64 inertiaAcrossAxis) {
    return {.Mass = mass, .Inertia = DMatrix3(inertiaAcrossAxis, inertiaAboutAxis, inertiaAcrossAxis)};
}

MassProperties Ball(F64 radius) {
    const F64 mass = DMath::PI * radius * radius * radius * 4 / 3;
    const F64 inertia = mass * radius * radius * 2 / 5;
    return SolidOfRevolution(mass, inertia, inertia);
}

MassProperties Cylinder(F64 height, F64 radius) {
    const F64 radiusSquared = radius * radius;
    const F64 mass = DMath::PI * radiusSquared * height;
    return SolidOfRevolution(mass, mass * radiusSquared / 2, mass * (3 * radiusSquared + height * height) / 12);
}

} // namespace

void BoxShape::SetSize(const DVector3& value) {
    size = value;
    halfSize = value * DMath::HALF;
    UpdateShape();
}

DVector3 BoxShape::SupportMapping(const DVector3& direction) const {
    return {DMath::Sign(direction.X) * halfSize.X, DMath::Sign(direction.Y) * halfSize.Y,
            DMath::Sign(direction.Z) * halfSize.Z};
}

Aabb BoxShape::GetBoundingBox(const DMatrix3& orientation) const {
    // The absolute matrix adds up what each half edge can reach: half sizes of 1 turned by 45
    // degrees about Y reach 1.41 along X and Z.
    const DVector3 extent = DVector3::Transform(halfSize, DMatrix3::Absolute(orientation));
    return {-extent, extent};
}

DVector3 SphereShape::SupportMapping(const DVector3& direction) const {
    return UnitDirection(direction) * radius;
}

MassProperties SphereShape::CalculateMassInertia() const {
    return Ball(radius);
}

DVector3 CapsuleShape::SupportMapping(const DVector3& direction) const {
    // A capsule is the sum of a ball and a segment, so the two farthest points are found apart and
    // added. A level direction gives the middle of the side.
    return UnitDirection(direction) * radius + DVector3::Up * (DMath::Sign(direction.Y) * length / 2);
}

MassProperties CapsuleShape::CalculateMassInertia() const {
    const MassProperties shaft = Cylinder(length, radius);
    const MassProperties caps = Ball(radius);
    // Each half ball has its centre of mass 3/8 of the radius beyond the end of the shaft.
    const F64 capLeverage = caps.Mass * (length * length / 4 + length * radius * 3 / 8);
    // With a length of 2 and a radius of 1, capLeverage is 1.75 times the mass of the caps.
    return SolidOfRevolution(shaft.Mass + caps.Mass, shaft.Inertia.M22 + caps.Inertia.M22,
                             shaft.Inertia.M11 + caps.Inertia.M11 + capLeverage);
}

DVector3 CylinderShape::SupportMapping(const DVector3& direction) const {
    return CircleSupport(direction, radius, DMath::Sign(direction.Y) * height / 2);
}

MassProperties CylinderShape::CalculateMassInertia() const {
    return Cylinder(height, radius);
}

ConeShape::ConeShape(F64 height, F64 radius)
    : height(height), radius(radius), sina(radius / DMath::Sqrt(radius * radius + height * height)) {
    UpdateShape();
}

DVector3 ConeShape::SupportMapping(const DVector3& direction) const {
    // The tip wins once the direction is steeper than the normal of the slanted side. For a height
    // of 4 and a radius of 3, sina is 0.6: a unit Y of 0.7 gives the tip at 3, and one of 0.5
    // gives the rim at -1.
    if (UnitDirection(direction).Y > sina) {
        return DVector3::Up * (height * 3 / 4);
    }
    return CircleSupport(direction, radius, -height / 4);
}

MassProperties ConeShape::CalculateMassInertia() const {
    const F64 radiusSquared = radius * radius;
    const F64 mass = DMath::PI * radiusSquared * height / 3;
    return SolidOfRevolution(mass, mass * radiusSquared * 3 / 10,
                             mass * (4 * radiusSquared + height * height) * 3 / 80);
}

} // namespace vellora::rigid
