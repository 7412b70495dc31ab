/*
 * Names the player and ghost layers, registers the assets for drawing, and builds the main camera
 * and the audio object. The race facts are published to the world, while the camera system is
 * reached through game.Root.
 */
#include "app/setup/Setup.h"
#include "framework/cameras/CameraSystem.h"
#include "presentation/SceneLayers.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/effects/EffectAssets.h"
#include "presentation/skier/SkierKit.h"
#include "presentation/skier/racing/RaceFacts.h"

namespace vellora {

void SetUpPresentation(Composition& game) {
    game.World.Layers().Set(SceneLayer::Player, "Player");
    game.World.Layers().Set(SceneLayer::GhostVisualization, "Ghost Visualization");
    RegisterSkierAssets(game.World, game.Use<engine::Folders>().Content());
    RegisterGraphs(game.Use<engine::Assets>(), game.Use<engine::Folders>().Content());
    game.World.Provide<IRaceFacts>(game.Make<RaceFacts>());
    game.AddObject("MainCamera", [&](engine::SceneObject& root) {
        // Clears the Portrait and Thumbnail bits and leaves the rest of the mask alone, so objects
        // on those layers stay out of the main view.
        root.Add<engine::Camera>().CullingMask &=
            ~(engine::MaskOf(SceneLayer::Portrait) | engine::MaskOf(SceneLayer::Thumbnail));
        root.Add<engine::CameraBrain>();
        game.Root.CameraSystem = &root.Add<CameraSystem>();
    });
    game.AddObject("Audio", BuildGameAudio);
}

} // namespace vellora
