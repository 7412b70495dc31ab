#pragma once

#include "collision/shapes/Shape.h"

/// Solids with their centre of mass at the origin. Those with an axis stand along Y.
namespace vellora::rigid {

class BoxShape final : public Shape {
public:
    explicit BoxShape(const DVector3& size = {}) { SetSize(size); }
    BoxShape(F64 length, F64 height, F64 width) : BoxShape(DVector3{length, height, width}) {}

    const DVector3& Size() const { return size; }
    void SetSize(const DVector3& value);

    /// The middle of an edge or a face where the direction has zero components.
    DVector3 SupportMapping(const DVector3& direction) const override;
    Aabb GetBoundingBox(const DMatrix3& orientation) const override;

private:
    MassProperties CalculateMassInertia() const override { return MassProperties::OfBox(size); }

    DVector3 size;
    DVector3 halfSize;
};

class SphereShape final : public Shape {
public:
    explicit SphereShape(F64 radius) : radius(radius) { UpdateShape(); }

    DVector3 SupportMapping(const DVector3& direction) const override;

private:
    MassProperties CalculateMassInertia() const override;

    F64 radius;
};

class CapsuleShape final : public Shape {
public:
    /// `length` is without the two caps.
    CapsuleShape(F64 length, F64 radius) : length(length), radius(radius) { UpdateShape(); }

    DVector3 SupportMapping(const DVector3& direction) const override;

private:
    MassProperties CalculateMassInertia() const override;

    F64 length;
    F64 radius;
};

class CylinderShape final : public Shape {
public:
    CylinderShape(F64 height, F64 radius) : height(height), radius(radius) { UpdateShape(); }

    DVector3 SupportMapping(const DVector3& direction) const override;

private:
    MassProperties CalculateMassInertia() const override;

    F64 height;
    F64 radius;
};

/// Points up; its base lies a quarter of the height below the origin.
class ConeShape final : public Shape {
public:
    ConeShape(F64 height, F64 radius);

    DVector3 SupportMapping(const DVector3& direction) const override;

private:
    MassProperties CalculateMassInertia() const override;

    F64 height;
    F64 radius;
    /// The sine of half the angle at the tip.
    F64 sina;
};

} // namespace vellora::rigid
