#pragma once

#include "framework/tracks/course/Course.h"
#include "track/FlagPairBase.h"
#include "track/SegmentedCurve.h"

namespace vellora::Bake {

/// A course's centre line as the simulation measures it, and what lies along it.
struct Lane {
    explicit Lane(const Course& course);

    SegmentedCurve Curve;
    F64 Start;
    std::vector<F64> Checkpoints;
    std::vector<FlagPairBase> Gates;
};

} // namespace vellora::Bake
