/*
 * Checks how cameras are stacked, how a scene's blends and timeline tracks reach the shared camera
 * brain, and how a figure's materials and layers are switched and restored. The camera tests use a
 * system that lives on a permanent object of their world.
 */
#include "engine/animation/Timeline.h"
#include "engine/render/StandardMaterials.h"
#include "engine/scene/World.h"
#include "framework/Systems.h"
#include "framework/cameras/CameraSystem.h"
#include "framework/cameras/CamrigLinks.h"
#include "framework/scene/MaterialSwitcher.h"

#include <gmock/gmock.h>

namespace vellora {
namespace {

using namespace engine;
using testing::ElementsAre;

struct CameraSystemTest : testing::Test {
    CameraSystemTest() { Root.CameraSystem = &Cameras; }

    SceneObject& NewObject() { return Scenes.Permanent().CreateChild("Object"); }

    Systems Root;
    World Scenes;
    // Created through NewObject, so Scenes must be declared above it.
    CameraSystem& Cameras = NewObject().Add<CameraSystem>();
};

TEST_F(CameraSystemTest, StacksCamerasByPriorityWhileTheyAreEnabled) {
    Camera& plain = NewObject().Add<Camera>();
    Camera& late = NewObject().Add<Camera>();
    Camera& early = NewObject().Add<Camera>();
    Cameras.AddToCameraStack(plain);
    late.Object().Add<CameraStackPriority>(5);
    early.Object().Add<CameraStackPriority>(-1);
    // A camera added without a priority sorts between -1 and 5; the order of adding does not count
    // here.
    EXPECT_THAT(Cameras.MainCamera().OverlayStack, ElementsAre(Ref(early), Ref(plain), Ref(late)));

    plain.Object().DestroyNow();
    early.Object().SetActive(false);
    // Enabling it again must put it back in its old place in front, not at the end.
    early.Object().SetActive(true);
    EXPECT_THAT(Cameras.MainCamera().OverlayStack, ElementsAre(Ref(early), Ref(late)));
}

TEST_F(CameraSystemTest, ScenesReachTheBrain) {
    const auto blends = std::make_shared<CameraBlends>();
    SceneObject& scene = NewObject();
    scene.Add<CamrigBlendConfig>(blends);
    auto& timeline = scene.Add<TimelinePlayer>(
        std::vector{TimelineTrack::For<CameraBrain>("Shots", 1, {}), TimelineTrack::For<Camera>("Lens", 1, {})});
    scene.Add<CamrigBrainLink>();
    Scenes.Advance();
    // The link binds the track that asks for a CameraBrain and leaves the one for a Camera empty.
    EXPECT_EQ(Cameras.CamrigBrain().CustomBlends, blends);
    EXPECT_EQ(timeline.Tracks[0].Binding.Get(), &Cameras.CamrigBrain());
    EXPECT_FALSE(timeline.Tracks[1].Binding);
}

TEST(MaterialSwitcher, SwapsOnlyItsOwnMaterialAndRestoresTheFirstLayers) {
    World world;
    const std::shared_ptr<const Material> suit = LitMaterial(), visor = LitMaterial();
    SceneObject& figure = world.Permanent().CreateChild("Figure");
    figure.SetLayer(3);
    auto& body = figure.Add<MeshRenderer>(nullptr, suit);
    auto& head = figure.CreateChild("Head").Add<MeshRenderer>(nullptr, visor);
    auto& switcher = figure.Add<MaterialSwitcher>(suit, std::vector{suit, suit});

    switcher.SwitchTo(MaterialSwitcher::EMaterial::TRANSPARENT, true);
    EXPECT_EQ(body.GetMaterial(), switcher.Materials[1]);
    EXPECT_EQ(head.GetMaterial(), visor);
    EXPECT_EQ(head.Object().Layer(), MaterialSwitcher::TransparencyLayer);
    head.Object().SetLayer(7);
    // Going back restores layer 3 from before the first switch, not the 7 that was set in between.
    switcher.SwitchTo(MaterialSwitcher::EMaterial::OPAQUE, true);
    EXPECT_EQ(head.Object().Layer(), 3);
}

} // namespace
} // namespace vellora
