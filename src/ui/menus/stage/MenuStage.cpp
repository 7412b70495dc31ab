#include "ui/menus/stage/MenuStage.h"

#include "engine/render/cameras/VirtualCamera.h"
#include "framework/Systems.h"
#include "framework/startup/Startup.h"
#include "framework/tracks/course/Course.h"
#include "presentation/scenery/CourseScenery.h"
#include "presentation/skier/SkierFigure.h"
#include "progression/customization/assembly/SkierAssembler.h"
#include "race/SimulationManager.h"
#include "race/flow/SceneLoader.h"
#include "ui/menus/stage/SkierMenuAnimator.h"

#include <cmath>

namespace vellora {
namespace {

using engine::SceneObject;
using engine::Vector3;

/// Metres along the centre line and to the right of it: a gentle place with an open view on the first course.
constexpr float SpotDistance = 654;
constexpr float SpotOffset = 12;

/// Keeps the mountain out of the way of a track's, and the skier hidden until there is a profile to dress from.
class StageHand final : public engine::Component {
public:
    StageHand(SceneObject& stage, SceneObject& skier) : stage(stage), skier(skier) {}

private:
    /// Ahead of the skier and the cameras, which must be in place in the frame in which they return.
    int ExecutionOrder() const override { return -200; }

    void OnFrame() override {
        const Systems& systems = Systems::Get();
        // Half way through a load, the screen in front has become opaque and the track is still to be built.
        const bool isCovered = systems.SceneLoader->LoadProgress().value_or(0.0f) >= 0.5f;
        stage->SetActive(!SimulationManager::Instance() && !isCovered);
        skier->SetActive(systems.Startup->IsComplete());
    }

    engine::Ref<SceneObject> stage;
    engine::Ref<SceneObject> skier;
};

/// Sways a camera slowly from side to side, which gives the picture its depth.
class CameraSway final : public engine::Component {
public:
    CameraSway(Vector3 eye, Vector3 target) : eye(eye), target(target) {}

private:
    void OnFrame() override {
        constexpr float PeriodSeconds = 24;
        constexpr float Metres = 0.35f;
        time = std::fmod(time + GetTime().RealDelta, PeriodSeconds);
        const Vector3 position = eye + engine::Axis::Right * (Metres * std::sin(2 * engine::Pi * time / PeriodSeconds));
        GetTransform().SetLocalPose(position, engine::LookRotation(target - position));
    }

    Vector3 eye;
    Vector3 target;
    float time = 0;
};

} // namespace

MenuStage BuildMenuStage(SceneObject& parent, const Course& course) {
    SceneObject& stage = parent.CreateChild("Stage");
    BuildScenery(stage, course);

    SceneObject& spot = stage.CreateChild("Spot");
    // The skier has his back to the valley, so that the camera looks past him at the ranges beyond it.
    spot.GetTransform().SetPose(course.Ground.PointAt(SpotDistance, SpotOffset),
                                engine::AngleAxis(176, engine::Axis::Up));
    SceneObject& camera = spot.CreateChild("MenuCamera");
    camera.Add<engine::VirtualCamera>(10, 38.0f);
    camera.Add<CameraSway>(Vector3(1.6f, 1.4f, 4.1f), Vector3(0.85f, 1.02f, -0.3f));

    SceneObject& skier = spot.CreateChild("MenuSkier");
    BuildSkierFigure(skier);
    skier.SetActive(false);
    parent.Add<StageHand>(stage, skier);
    SkierAssembler& assembler = *skier.Get<SkierAssembler>();
    return {spot, assembler, skier.Add<SkierMenuAnimator>(assembler)};
}

} // namespace vellora
