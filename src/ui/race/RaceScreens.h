#pragma once

#include "ui/common/kit/Screens.h"

namespace vellora {

/// Adds the screens of a race, up to the finish line, to a track's scene.
void BuildRaceScreens(engine::SceneObject& sceneRoot);

/// A `Screen` without an outro: nothing that is shown while the skier moves may hold up the next phase.
engine::Canvas& RaceScreen(Parent parent, std::string name, ActiveDuring phases, ScreenLayer layer = ScreenLayer::Menu);

void BuildPreRaceView(engine::SceneObject& root);
void BuildHudView(engine::SceneObject& root);
void BuildCountdownView(engine::SceneObject& root);
void BuildRewindView(engine::SceneObject& root);
/// The pause button, its keys, and the pause when the window is left.
void BuildPauseControl(engine::SceneObject& root);
void BuildPauseView(engine::SceneObject& root);

} // namespace vellora
