/*
 * Treats several placed convex shapes as one multishape. Prepare lists the pieces whose boxes meet
 * a query box, SetCurrentShape picks one by its place in that list, and SupportMapping then
 * answers for that piece, so a query has to call them in that order.
 */
#include "collision/shapes/CompoundShape.h"

#include <algorithm>
#include <stdexcept>

namespace vellora::rigid {

CompoundShape::CompoundShape(std::vector<TransformedShape> pieces) : shapes(std::move(pieces)) {
    const auto isConvex = [](const TransformedShape& piece) { return piece.Shape && !piece.Shape->AsMultishape(); };
    if (shapes.empty() || !std::all_of(shapes.begin(), shapes.end(), isConvex)) {
        throw std::invalid_argument("A compound shape takes one or more convex shapes.");
    }
    UpdateShape();
}

int CompoundShape::Prepare(const Aabb& box) {
    prepared.clear();
    for (size_t index = 0; index < shapes.size(); ++index) {
        const TransformedShape& piece = shapes[index];
        if (piece.Shape->GetBoundingBox(piece.Orientation).Moved(piece.Position).Intersects(box)) {
            prepared.push_back(index);
        }
    }
    return int(prepared.size());
}

int CompoundShape::Prepare(const DVector3& rayOrigin, const DVector3& rayDelta) {
    return Prepare(Aabb::CreateFromSegment(rayOrigin, rayDelta));
}

void CompoundShape::SetCurrentShape(int index) {
    // With prepared holding {1, 4}, index 1 selects shapes[4]; an index outside the list throws
    // std::out_of_range.
    currentShape = prepared.at(size_t(index));
    geomCen = shapes[currentShape].Placed().Center();
}

DVector3 CompoundShape::SupportMapping(const DVector3& direction) const {
    return shapes[currentShape].Placed().SupportMapTransformed(direction);
}

MassProperties CompoundShape::CalculateMassInertia() const {
    MassProperties total{.Mass = DMath::ZERO, .Inertia = DMatrix3::Zero};
    for (const TransformedShape& piece : shapes) {
        const DMatrix3 turned = DMatrix3::Transpose(piece.Orientation) * piece.Shape->Inertia() * piece.Orientation;
        total.Mass += piece.Shape->Mass();
        // Moves each tensor to the compound's origin: a mass of 2 at 3 along X adds 18 about Y and
        // Z and nothing about X.
        total.Inertia = total.Inertia + turned + PointInertia(piece.Shape->Mass(), piece.Position);
    }
    return total;
}

} // namespace vellora::rigid
