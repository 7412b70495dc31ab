#pragma once

#include "ui/common/kit/Screens.h"

namespace vellora {

struct Course;
class RaceFinishScreen;
class TakeScreenshot;
class TrackSelectionScreen;

/// Adds what follows the finish line to a track's scene: the results, sharing and the leaderboard.
void BuildResultScreens(engine::SceneObject& sceneRoot, const Course& course);

RaceFinishScreen& BuildFinishView(engine::SceneObject& root, TakeScreenshot& screenshot);
void BuildTutorialCompleteView(engine::SceneObject& root);
/// The picture that is shared, and the pop-up that offers it.
TakeScreenshot& BuildShareViews(engine::SceneObject& root, const Course& course);
void BuildRaceLeaderboardView(engine::SceneObject& root, RaceFinishScreen& finish, const Course& course);
/// Fills the card with the selected track's runs. While it is shown, so is a podium in the arena of `course`.
void BuildTrackLeaderboard(engine::Box& card, TrackSelectionScreen& selection, const Course& course);

} // namespace vellora
