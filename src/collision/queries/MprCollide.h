#pragma once

#include "collision/shapes/ISupportMappable.h"

#include <optional>

namespace vellora::rigid {

struct Overlap {
    /// Midway between the two surfaces.
    DVector3 Point;
    /// Points from the second solid to the first.
    DVector3 Normal;
    /// How far the first must move along the normal to come free, in metres.
    F64 Penetration;
};

/// Overlap of two convex solids by Minkowski portal refinement.
namespace MprCollide {

inline constexpr F64 CollideEpsilon = DMath::TENTHOUSANDTH;
inline constexpr int MaximumIterations = 34;

/// None for solids that are apart or only touch. Two shortcuts give rough answers: a portal that has shrunk to a few
/// centimetres ends the search with a normal shorter than DMath::EPSILON and no point; and when only the first solid is
/// a triangle and the deepest point lies on the line through both centres, the normal points the other way.
std::optional<Overlap> Detect(const PlacedShape& first, const PlacedShape& second);

/// The same without those two rough answers, which a solver would take for a contact at the world's origin or for a
/// pull. The first is the rule where a curved surface meets an edge or a corner.
std::optional<Overlap> DetectForContact(const PlacedShape& first, const PlacedShape& second);

} // namespace MprCollide
} // namespace vellora::rigid
