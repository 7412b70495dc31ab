#pragma once

#include "math/DQuaternion.h"
#include "math/DVector2.h"

namespace vellora {

/// Where a spline's end segments get their outer control points from.
enum class EEndPointsMode {
    AUTO,       ///< The first and last nodes are doubled.
    AUTOCLOSED, ///< The spline returns to its first node, smoothly.
    EXPLICIT,   ///< The first and last nodes are only control points.
};

/// Nodes can be added only in RESET; ONCE and LOOP are started.
enum class EState { RESET, STOPPED, LOOP, ONCE };

enum class EWrapMode { ONCE, LOOP };

struct SplineNode {
    /// The k1 and k2 with which DSplineMath::Ease changes nothing.
    static constexpr DVector2 NoEasing{F64::Zero, F64::One};

    DVector3 Point;
    DQuaternion Rot;
    /// When the spline passes this node.
    F64 Time;
    /// The easing of the segment that starts here.
    DVector2 EaseIo = NoEasing;
    /// Along the chords, from the first added node and from the previous one. Zero for the nodes that close a loop.
    F64 AbsDist;
    F64 DeltaDist;

    /// Leaves out the distances, which follow from the neighbours.
    bool operator==(const SplineNode& other) const {
        return Point == other.Point && Rot == other.Rot && Time == other.Time && EaseIo == other.EaseIo;
    }
};

} // namespace vellora
