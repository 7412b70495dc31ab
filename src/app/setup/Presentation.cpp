#include "app/setup/Setup.h"
#include "framework/cameras/CameraSystem.h"
#include "presentation/SceneLayers.h"
#include "presentation/audio/AudioManager.h"

namespace vellora {

void SetUpPresentation(Composition& game) {
    game.World.Layers().Set(SceneLayer::Player, "Player");
    game.World.Layers().Set(SceneLayer::GhostVisualization, "Ghost Visualization");
    game.AddObject("MainCamera", [&](engine::SceneObject& root) {
        root.Add<engine::Camera>();
        root.Add<engine::CameraBrain>();
        game.Root.CameraSystem = &root.Add<CameraSystem>();
    });
    game.AddObject("Audio", BuildGameAudio);
}

} // namespace vellora
