#pragma once

#include "journeys/Journey.h"

namespace vellora::test {

/// Races a course from the menus on, and calls `show` once for each moment worth a picture: "start", "ghost" (but in
/// the tutorial, which races none), "crash", "rewind", "carve", "gate", "jump" (where the course has one) and "finish".
/// `show` may run a frame or two.
void TourCourse(Journey& game, std::string_view track, const std::function<void(std::string_view moment)>& show);

} // namespace vellora::test
