#pragma once

namespace vellora {

namespace engine {
class SceneObject;
} // namespace engine
struct Course;
struct MenuStage;

// The views on the road from the launch to a track.

/// The progress bar, and the pop-ups that can hold it up.
/// The logo alone, which the window shows while the game is put together, and its end.
void BuildSplashView(engine::SceneObject& root);
void DismissSplash(engine::SceneObject& splash);
void BuildStartupView(engine::SceneObject& root);
void BuildMainMenuView(engine::SceneObject& root, const MenuStage& stage);
/// `course` is the one on which the menus stand.
void BuildTrackSelectionView(engine::SceneObject& root, const Course& course);
void BuildLoadingView(engine::SceneObject& root);
/// The search for an opponent, and the presentation of the two.
void BuildMatchmakingViews(engine::SceneObject& root);
/// The pop-ups of a ghost that comes by a link.
void BuildGhostDownloadViews(engine::SceneObject& root);

} // namespace vellora
