#pragma once

#include "framework/tracks/course/CourseDescription.h"
#include "ghost/GhostDataPair.h"
#include "playback/LoadedTrack.h"

namespace vellora::Bake {

/// Has the autopilot ski the course for each challenger, each with more skill than the last. Throws CourseError when
/// one of them crashes, misses a gate or is no faster than the one before.
std::vector<GhostDataPair> RecordChallengers(const CourseDescription& course, LoadedTrack& track);

/// The second challenger takes bronze, the fourth silver and the fifth gold, each with a little to spare.
void SetMedalTimes(Track& track, const std::vector<GhostDataPair>& challengers);

} // namespace vellora::Bake
