#pragma once

#include "bake/BakedFiles.h"
#include "framework/tracks/TrackList.h"
#include "framework/tracks/course/Course.h"

namespace vellora::Bake {

/// The descriptions of a content folder, in the order of their ids. Throws CourseError for a bad one.
std::vector<CourseDescription> ReadDescriptions(const std::filesystem::path& content);

/// Adds a course's four physics files and its challengers to `files`. Throws CourseError if it can't be skied.
TrackIdentifier BakeCourse(const Course& course, BakedFiles& files);

/// Bakes every course of a content folder, and writes nothing unless all succeed.
TrackList BakeContent(const std::filesystem::path& content);

} // namespace vellora::Bake
