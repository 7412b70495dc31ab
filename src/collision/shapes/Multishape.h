#pragma once

#include "collision/ResourcePool.h"
#include "collision/shapes/Shape.h"

#include <memory>

namespace vellora::rigid {

class TriangleMeshShapeGrid;

/// A shape of many convex pieces, which acts as one of them at a time. A query takes a working clone, has it Prepare
/// the pieces near a place and selects each in turn; the shared shape itself never changes, so threads can share it.
class Multishape : public Shape {
    struct CloneReturner {
        const Multishape* Owner;
        void operator()(Multishape* clone) const { Owner->ReturnWorkingClone(clone); }
    };

public:
    /// Goes back to its shape's pool when dropped, and must not outlive that shape.
    using WorkingClone = std::unique_ptr<Multishape, CloneReturner>;

    WorkingClone RequestWorkingClone() const;
    /// A copy with the same prepared pieces, sharing the geometry.
    virtual std::unique_ptr<Multishape> CreateWorkingClone() const = 0;

    /// Collects the pieces that may touch a box or a segment in the shape's own space, and returns their number.
    virtual int Prepare(const Aabb& box) = 0;
    virtual int Prepare(const DVector3& rayOrigin, const DVector3& rayDelta) = 0;
    /// `index` counts the prepared pieces.
    virtual void SetCurrentShape(int index) = 0;

    const Multishape* AsMultishape() const final { return this; }
    /// Null for any other kind of multishape.
    virtual const TriangleMeshShapeGrid* AsGridMesh() const { return nullptr; }

    Aabb GetBoundingBox(const DMatrix3& orientation) const override;
    void UpdateShape() override;

protected:
    Multishape() = default;
    Multishape(const Multishape& other) : Shape(other) {}

    /// As if the bounding box were solid.
    MassProperties CalculateMassInertia() const override { return MassProperties::OfBox(BoundingBox().Size()); }

private:
    void ReturnWorkingClone(Multishape* clone) const { workingCloneStack.GiveBack(std::unique_ptr<Multishape>(clone)); }

    mutable ResourcePool<Multishape> workingCloneStack;
};

} // namespace vellora::rigid
