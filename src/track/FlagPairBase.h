#pragma once

#include "math/DVector3.h"

namespace vellora {

/// A gate: two flags that the skier must pass between.
struct FlagPairBase {
    /// The number it was authored with; 0 for a gate made at run time.
    int Num = 0;
    /// Metres along the lane's curve.
    F64 SplinePos;
    /// The flags' bases, in world space.
    DVector3 Left;
    DVector3 Right;

    static constexpr FlagPairBase CreateInstance(F64 splinePos, const DVector3& left, const DVector3& right) {
        return {0, splinePos, left, right};
    }

    bool operator==(const FlagPairBase&) const = default;
};

} // namespace vellora
