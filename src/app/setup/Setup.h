#pragma once

#include "app/Composition.h"

// The game's topics, each in the file of its name. Game.cpp puts them in order.
namespace vellora {

/// The log's capture and file, and the hooks of the deterministic core.
void SetUpDiagnostics(Composition& game);

/// The configuration, the settings, the start-up sequencer and the work of each fixed step.
void SetUpFramework(Composition& game);

/// The track list, the tracks' files and their scenes.
void SetUpTracks(Composition& game);

/// What outlasts a race: the track loader, the ghosts, the controls and the interruption state.
void SetUpRace(Composition& game);

/// The main camera, and the assets that the scenes are drawn with.
void SetUpPresentation(Composition& game);

/// The screens of the permanent scene.
void SetUpScreens(Composition& game);

/// Hands the start-up components to the sequencer.
void BeginStartup(Composition& game);

/// In place of the menus: goes straight to the first course, against the player's best run on it.
void SetUpQuickStart(Composition& game);

} // namespace vellora
