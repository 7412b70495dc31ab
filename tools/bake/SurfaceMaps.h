#pragma once

#include "framework/tracks/course/Course.h"
#include "track/SimFeatureMap.h"

namespace vellora::Bake {

/// The crash map and the ground map for sunshine, which is the one that every race uses.
SimFeatureMapContainer SurfaceMaps(const Course& course);

} // namespace vellora::Bake
