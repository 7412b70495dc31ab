#include "race/RaceRig.h"

#include "engine/animation/TransformClip.h"
#include "race/ISkierView.h"

namespace vellora::test {
namespace {

// Body and camera target are both the object's own transform and the updates do nothing, so a
// skier's movement has to be read from the host's simulation data.
struct UnseenSkier final : engine::Component, ISkierView {
    engine::Transform& BodyTransform() const override { return GetTransform(); }
    engine::Transform& CameraTargetTransform() const override { return GetTransform(); }
    void UpdatePlayerTransform(const SimulationState&, bool) override {}
    void RenderUpdate(F64) override {}
    void UpdateVisibility(const engine::Transform&) override {}
    void Reset() override {}
    void UpdatePostTeleport() override {}
    void ResetStateMachine() override {}
    void SetAnimationValues(const SimulationState&) override {}
};

struct StillCameras final : IRaceCameras {
    void SetCameraTarget(ISkierView*) override {}
    void SetFixedStartCamTransform(engine::SceneObject&) override {}
    void EnableCameras(bool) override {}
    void StepPhysic(F64) override {}
    void UpdateGameCameras(F64, F64, F64) override {}
    CameraType CurrentCameraType() const override { return Type; }
    bool SwitchToSpecificCamera(CameraType type) override {
        Type = type;
        return true;
    }

    CameraType Type = CameraType::CAM_THIRD_PERSON;
};

// Phase changes take effect in UpdatePhases, and nothing else in the rig calls it.
struct PhaseStepper final : engine::Component {
    int ExecutionOrder() const override { return -1000; }
    void OnFixedStep() override { Systems::Get().UpdatePhases(); }
};

} // namespace

RaceRig::RaceRig() {
    const auto skier = [](engine::SceneObject& root) { root.Add<UnseenSkier>(); };
    // Only filled in here; Load builds the host from it, which leaves tests time to alter it. The
    // track has to be in the shipped list, as the result of the lookup is used directly.
    HostSetup = {Tracks.FindIdentifierForTrackName("Larchmeadow")->TrackSoReference, skier, skier,
                 [](engine::SceneObject&, bool) { return std::make_unique<StillCameras>(); }};
    Root.SettingsManager = &Settings;
    World.Provide(Resources);
    World.Provide(Keys);
    World.FrameStarting.Subscribe(Keys, &engine::Input::BeginFrame).Detach();
    Scene.Add<PhaseStepper>();
    World.Advance();
}

void RaceRig::Load(bool withStartCam) {
    Scene.CreateChild("Track");
    Scene.CreateChild("Camera");
    if (withStartCam) {
        Scene.CreateChild("StartCam").Add<engine::TransformClipPlayer>(engine::TransformClip({{0}, {1}}));
    }
    // The host's constructor takes the flow, so the flow has to be added first.
    Flow = Scene.Add<RaceHandler>();
    Host = Scene.Add<SimulationManager>(HostSetup, *Flow);
    World.Advance();
}

void RaceRig::Start() {
    Flow->StartRace(false);
    RunUntil([this] { return Host->GetCurrentPlayerData().SkierStatus == SkierStatus::RACING; });
    World.Advance();
}

void RaceRig::RunUntil(const std::function<bool()>& condition) {
    // The condition is tested before the first frame, so one that already holds costs no time. The
    // limit of about 3,600 frames, a minute at 60 per second, makes a race that is stuck fail
    // instead of hanging.
    for (int frame = 0; !condition(); ++frame) {
        if (frame > 60 * 60) {
            throw std::runtime_error("The race never got there");
        }
        World.Advance();
    }
}

void RaceRig::StepIntoCrash() {
    for (int step = 0; Host->GetCurrentPlayerData().SkierStatus != SkierStatus::CRASHING; ++step) {
        if (step > 60 * 60) {
            throw std::runtime_error("The skier never fell");
        }
        // Steps the host alone: no world frame runs, so neither PhaseStepper nor the flow gets a
        // turn.
        Host->SingleStep();
    }
}

std::size_t RaceRig::CountObjects(std::string_view name) const {
    return static_cast<std::size_t>(std::count_if(Scene.Children().begin(), Scene.Children().end(),
                                                  [name](const auto& child) { return child->Name() == name; }));
}

} // namespace vellora::test
