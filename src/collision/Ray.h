#pragma once

#include "math/DVector3.h"

namespace vellora::rigid {

/// The segment from Origin to Origin + Direction.
struct Ray {
    DVector3 Origin;
    DVector3 Direction;
    /// Misses every triangle from whose back it starts.
    bool SkipBackFaces = false;

    DVector3 End() const { return Origin + Direction; }
};

struct RayHit {
    /// 0 at the ray's origin, 1 at its end.
    F64 Fraction;
    /// Not of unit length.
    DVector3 Normal;

    bool operator==(const RayHit&) const = default;
};

} // namespace vellora::rigid
