#include "app/setup/Setup.h"
#include "framework/cameras/CameraSystem.h"

namespace vellora {

void SetUpPresentation(Composition& game) {
    game.AddObject("MainCamera", [&](engine::SceneObject& root) {
        root.Add<engine::Camera>();
        root.Add<engine::CameraBrain>();
        game.Root.CameraSystem = &root.Add<CameraSystem>();
    });
}

} // namespace vellora
