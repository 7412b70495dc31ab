/*
 * Checks that a ghost close to the player takes its layer out of the main camera's culling mask
 * even if the first visibility update ran before a camera existed, and puts it back once the ghost
 * is farther away.
 */
#include "engine/render/cameras/Camera.h"
#include "engine/scene/World.h"
#include "framework/Systems.h"
#include "framework/cameras/CameraSystem.h"
#include "presentation/skier/Skier.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

constexpr int GhostLayer = 8;

TEST(SkierTest, AGhostLayerHiddenBeforeThereIsACameraIsHiddenOnceThereIsOne) {
    Systems root;
    engine::World world;
    world.Layers().Set(GhostLayer, "Ghost Visualization");
    const engine::Transform& player = world.Permanent().CreateChild("Player").GetTransform();
    Skier& ghost = world.Permanent().CreateChild("Ghost").Add<Skier>();
    ghost.SetIsGhost(true);
    ghost.UpdateVisibility(player);

    auto& cameras = world.Permanent().CreateChild("Cameras").Add<CameraSystem>();
    root.CameraSystem = &cameras;
    const auto isShown = [&cameras] { return (cameras.MainCamera().CullingMask & engine::MaskOf(GhostLayer)) != 0; };
    ASSERT_TRUE(isShown());
    ghost.UpdateVisibility(player);
    EXPECT_FALSE(isShown());

    // Only the ghost moves, so the distance to the player is what changes the result.
    ghost.GetTransform().SetPosition({0.0f, 0.0f, 3.0f});
    ghost.UpdateVisibility(player);
    EXPECT_TRUE(isShown());
}

} // namespace
} // namespace vellora
