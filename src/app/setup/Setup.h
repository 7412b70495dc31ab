#pragma once

#include "app/Composition.h"

// The game's topics, each in the file of its name. Game.cpp puts them in order.
namespace vellora {

namespace engine {
class SingleInstance;
} // namespace engine

/// The log's capture and file, the hooks of the deterministic core, and where the saves report a write that failed;
/// removes what the saves of an earlier run left when it was cut off.
void SetUpDiagnostics(Composition& game);

/// The configuration, the settings, the start-up sequencer and the work of each fixed step.
void SetUpFramework(Composition& game);

/// Analytics, the back end, the start-up checks and the links that open the game.
void SetUpServices(Composition& game);

/// The profile, the seasons, the inventory, the news and the remote content.
void SetUpProgression(Composition& game);

/// The track list, the tracks' files and their scenes.
void SetUpTracks(Composition& game);

/// What outlasts a race: the track loader, the ghosts, the controls and the interruption state.
void SetUpRace(Composition& game);

/// The main camera, and the assets that the scenes are drawn with.
void SetUpPresentation(Composition& game);

/// The screens of the permanent scene.
void SetUpScreens(Composition& game);

/// Takes the links that later starts of the program hand over.
void ListenForLinks(Composition& game, const engine::SingleInstance& instance);

/// The first argument that is a link and not the value of "-services"; empty when there is none.
std::string FindLaunchLink(const std::vector<std::string>& commandLine);

/// Hands the start-up components to the sequencer.
void BeginStartup(Composition& game);

} // namespace vellora
