#pragma once

#include "framework/tracks/course/CourseDescription.h"

namespace vellora {

/// Metres. Nearer to the centre line than this, a point has just one nearest place on it.
inline constexpr float MinBendRadius = 110;

/// Throws CourseError unless the sections fit together into a course that the simulation can race.
void CheckCourseRules(const CourseDescription& course);

} // namespace vellora
