#pragma once

#include "collision/shapes/Multishape.h"

#include <vector>

namespace vellora::rigid {

/// Convex shapes welded together. A body turns about the compound's origin, so put that at the centre of mass.
class CompoundShape final : public Multishape {
public:
    struct TransformedShape {
        std::shared_ptr<const rigid::Shape> Shape;
        DMatrix3 Orientation = DMatrix3::Identity;
        DVector3 Position;

        PlacedShape Placed() const { return {*Shape, Orientation, Position}; }
    };

    /// Throws std::invalid_argument unless there is a piece and every piece is convex.
    explicit CompoundShape(std::vector<TransformedShape> pieces);

    std::unique_ptr<Multishape> CreateWorkingClone() const override { return std::make_unique<CompoundShape>(*this); }
    int Prepare(const Aabb& box) override;
    int Prepare(const DVector3& rayOrigin, const DVector3& rayDelta) override;
    void SetCurrentShape(int index) override;
    DVector3 SupportMapping(const DVector3& direction) const override;

private:
    MassProperties CalculateMassInertia() const override;

    std::vector<TransformedShape> shapes;
    std::vector<size_t> prepared;
    size_t currentShape = 0;
};

} // namespace vellora::rigid
