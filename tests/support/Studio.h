/*
 * Sets up a whole application on a virtual platform, with a temporary home folder, so that a test
 * can place objects, advance one step and look at the resulting image.
 */
#pragma once

#include "engine/Application.h"
#include "engine/platform/VirtualPlatform.h"
#include "engine/render/Renderer.h"
#include "engine/render/cameras/Camera.h"
#include "support/TestFolders.h"

namespace vellora::test {

/// An application with one camera at the origin that looks along +Z at a black background.
struct Studio {
    explicit Studio(engine::PixelSize size = {64, 64}, bool drawing = true)
        : App({std::make_unique<engine::VirtualPlatform>(size, drawing),
               engine::Folders::Under(Home.Path(), InstalledDataFolder())}) {
        Camera.Background = {0, 0, 0};
    }

    engine::SceneObject& Place(engine::Vector3 position, std::string name = "Object") {
        engine::SceneObject& object = World.Permanent().CreateChild(std::move(name));
        object.GetTransform().SetPosition(position);
        return object;
    }

    // Steps first, so that the image includes what was placed since the last step.
    engine::Image Shoot() {
        App.Step();
        return *Renderer.ReadScreen();
    }

    // Members are built in this order and destroyed in reverse: App needs the folder's path in its
    // constructor, and the references below need App.
    TemporaryFolder Home;
    engine::Application App;
    engine::World& World = App.GetWorld();
    engine::Renderer& Renderer = World.Use<engine::Renderer>();
    engine::Camera& Camera = World.Permanent().CreateChild("Camera").Add<engine::Camera>();
};

} // namespace vellora::test
