#pragma once

#include "framework/tracks/course/Course.h"

namespace vellora::Bake {

/// An SVG picture of a course: its map, with the start on the left, above its height profile.
std::string DrawCourse(const Course& course);

} // namespace vellora::Bake
