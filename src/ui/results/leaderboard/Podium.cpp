/*
 * Builds the podium: one mesh for the three steps, a camera, and on each step a skier with a name
 * tag. The table `PodiumSteps` drives both the mesh and the places, so figures, tags and steps
 * stay aligned when a height or an offset changes. Each place carries a `SkierLeaderboard`, and
 * the `LeaderboardSkiers` on the podium's object dresses them from the leaderboard. Two small
 * components work each frame: one keeps a tag over its step, the other holds the winner in a
 * cheering pose.
 */
#include "ui/results/leaderboard/Podium.h"

#include "engine/render/ProjectedShadow.h"
#include "engine/render/Renderer.h"
#include "engine/render/StandardMaterials.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/meshes/MeshBuilder.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "presentation/skier/SkierFigure.h"
#include "progression/customization/assembly/CustomizationSetter.h"
#include "progression/customization/poses/SkierFinishAnimation.h"
#include "ui/common/Kit.h"
#include "ui/results/ArenaCamera.h"

namespace vellora {
namespace {

using engine::SceneObject;
using engine::Vector3;

struct PodiumStep {
    /// Metres to the skiers' right.
    float Offset;
    // From the floor to the top of the step, metal rim included.
    float Height;
    engine::Color Metal;
};

constexpr float StepWidth = 1.3f;
/// Long enough for the skis.
constexpr float StepDepth = 2.2f;
// In the order first, second, third, by which `BuildPodium` picks them. The offsets are one step
// width, so the bodies touch: the first spans -0.65 to 0.65 and the second 0.65 to 1.95.
constexpr PodiumStep PodiumSteps[] = {
    {0.0f, 0.9f, Theme::Gold}, {StepWidth, 0.68f, Theme::Silver}, {-StepWidth, 0.5f, Theme::Bronze}};

/// So far back that the camera stands between the podium and the skier who is in the arena already.
constexpr float PodiumMetresBeyond = 10.0f;
const Vector3 PodiumEye{-0.5f, 1.6f, 7.8f};
// The skiers face the camera, so their right is the left of the picture. Aiming at -1.65 thus
// moves the podium's middle, at 0, to the left.
const Vector3 PodiumFocus{-1.65f, 1.4f, 0.0f};

/// Keeps its object's widget over a point of the scene.
class PinToScene final : public engine::Component {
public:
    explicit PinToScene(SceneObject& target) : point(target) {}

private:
    /// After the camera has moved.
    int ExecutionOrder() const override { return 950; }

    void OnAfterFrame() override {
        // Without a main camera the widget stays where it was last put.
        if (const engine::Camera* camera = engine::Renderer::Of(*this).MainCamera()) {
            const Vector3 pixel = camera->WorldToScreen(point->GetTransform().Position());
            Object().Get<engine::Widget>()->SetScreenPosition({pixel.x, pixel.y});
        }
    }

    engine::Ref<SceneObject> point;
};

/// Has a figure cheer however the player's own race went.
class WinnerPose final : public engine::Component {
public:
    explicit WinnerPose(SkierFinishAnimation& poses) : animation(poses) {}

private:
    // Below zero, to have the values in place before components of a higher order run in the same
    // frame.
    int ExecutionOrder() const override { return -1; }

    // Written again each frame, so that a value set elsewhere in between does not last.
    void OnFrame() override {
        animation->Height = 1.0f;
        animation->HasWon = animation->HasFinishedSweep = true;
    }

    engine::Ref<SkierFinishAnimation> animation;
};

std::shared_ptr<engine::Mesh> PodiumMesh() {
    constexpr float Buried = 0.15f;
    constexpr float Rim = 0.07f;
    engine::MeshBuilder mesh;
    for (const auto& [x, height, metal] : PodiumSteps) {
        const float body = height - Rim;
        mesh.SetColor(Theme::SecondaryBox.Fill.WithAlpha(1.0f));
        // The body reaches below the floor, so no gap shows under it. For the first step it is
        // 0.83 high above ground: centre 0.34 and size 0.98, hence from -0.15 to 0.83.
        mesh.Box({x, (body - Buried) / 2, 0.0f}, {StepWidth, body + Buried, StepDepth});
        // The rim sits on the body, for the first step from 0.83 to 0.9, and juts out by 0.02 at
        // each side. The steps differ in height by more than a rim, so neighbouring rims do not
        // meet.
        mesh.SetColor(metal).Box({x, body + Rim / 2, 0.0f}, {StepWidth + 0.04f, Rim, StepDepth + 0.06f});
    }
    return mesh.Build();
}

engine::Label& BuildNameTag(SceneObject& place, const PodiumStep& step) {
    SceneObject& front = place.CreateChild("Front");
    // A point on the front face, 0.28 below the top: at 0.62 for the first step and 0.22 for the
    // third.
    front.GetTransform().SetLocalPosition({step.Offset, step.Height - 0.28f, StepDepth / 2});
    auto& plate = Plate(Overlay(place, "Tag", ScreenLayer::Hud), place.Name() + "Name");
    plate.SetPadding({20.0f, Theme::Tight}).SetMaxWidth(296.0f).Object().Add<PinToScene>(front);
    return Label(plate, {}, Theme::StrongText.Sized(26).Tinted(step.Metal));
}

/// Gives the figure.
SceneObject& BuildPlace(SceneObject& podium, std::string name, const PodiumStep& step) {
    SceneObject& place = podium.CreateChild(std::move(name));
    SceneObject& figure = place.CreateChild("Figure");
    figure.GetTransform().SetLocalPosition({step.Offset, step.Height, -0.2f});
    BuildSkierFigure(figure);
    auto& skier = place.Add<SkierLeaderboard>();
    skier.customizationSetter = figure.Get<CustomizationSetter>();
    // The loadout comes from the leaderboard through `SkierLeaderboard::Set`, so the setter must
    // not dress the figure by itself.
    skier.customizationSetter->AutoApplyCustomization = false;
    skier.nameTag = BuildNameTag(place, step);
    return figure;
}

} // namespace

LeaderboardSkiers& BuildPodium(SceneObject& parent, const Course& course) {
    SceneObject& podium = ArenaSpot(parent, "Podium", course, PodiumMetresBeyond);
    SceneObject& steps = podium.CreateChild("Steps");
    steps.Add<engine::MeshRenderer>(PodiumMesh(), engine::LitMaterial({}, 0.3f));
    // That is 2.6, beyond the outer edges of the steps at 1.95.
    steps.Add<engine::ProjectedShadow>().Reach = 2 * StepWidth;
    ArenaCamera(podium, PodiumEye, PodiumFocus);

    // The places must be created in this order, as `LeaderboardSkiers` matches the figures to the
    // entries by their order.
    SceneObject& winner = BuildPlace(podium, "First", PodiumSteps[0]);
    BuildPlace(podium, "Second", PodiumSteps[1]);
    BuildPlace(podium, "Third", PodiumSteps[2]);
    winner.Add<WinnerPose>(AddFinishPoses(winner));
    // Added last, when the figures it looks after exist below it.
    return podium.Add<LeaderboardSkiers>();
}

} // namespace vellora
