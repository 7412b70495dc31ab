#pragma once

#include "ui/results/leaderboard/LeaderboardSkiers.h"

namespace vellora {

struct Course;

/// Three steps in the finish arena with the leading skiers on them. While its object is active it has the camera, and
/// stands in the left of the picture. Call it from a template.
LeaderboardSkiers& BuildPodium(engine::SceneObject& parent, const Course& course);

} // namespace vellora
