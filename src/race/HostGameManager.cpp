/*
 * Sets up and drives the race world, the cameras and the race handler for one SimulationManager.
 * Init comes first, as it creates what the other methods use. PhysicsStep then advances the
 * cameras and the world, RestartRace builds a fresh world but keeps the cameras, and Cleanup drops
 * the world before the track unloads.
 */
#include "race/HostGameManager.h"

#include "engine/render/cameras/VirtualCamera.h"
#include "engine/scene/World.h"
#include "framework/Systems.h"
#include "framework/logging/Log.h"
#include "framework/util/Global.h"
#include "framework/util/Memory.h"
#include "race/RaceHandler.h"
#include "race/SimulationManager.h"
#include "race/flow/CleanupCallbacks.h"
#include "race/gates/GameRaceWorld.h"
#include "race/recorder/DaReManager.h"

namespace vellora {

HostGameManager::HostGameManager(SimulationManager& owner) : host(owner) {}

HostGameManager::~HostGameManager() = default;

void HostGameManager::Init(const RaceCamerasFactory& makeCameras) {
    const engine::SceneObject& scene = host.Object().Root();
    if (!scene.Find("Track", engine::Search::ActiveOnly)) {
        Korvel::Log::Error("Track root is missing!");
    }
    raceWorld = std::make_unique<GameRaceWorld>(host);

    gameCamera = scene.Find("Camera", engine::Search::ActiveOnly);
    // Without a camera Init ends here and no race cameras exist, so RestartRace does nothing and
    // PhysicsStep skips them.
    if (!gameCamera) {
        Korvel::Log::Error("Camera is missing!");
        return;
    }
    InitCameras(makeCameras);
    host.GetRaceHandler().Initialize(host);
    host.GetRaceHandler().PrepareForStart();
    beforeUnload =
        host.GetWorld().Shared<CleanupCallbacks>().PreTrackUnload.Subscribe(*this, &HostGameManager::Cleanup);
}

void HostGameManager::InitCameras(const RaceCamerasFactory& makeCameras) {
    if (auto* virtualCamera = gameCamera->GetInChildren<engine::VirtualCamera>()) {
        virtualCamera->SetEnabled(true);
    }
    raceCameras = makeCameras(*gameCamera, SimulationConfig::DesktopMode);
    raceCameras->SetCameraTarget(host.PlayerSkier());
    raceCameras->SwitchToSpecificCamera(CameraType::CAM_THIRD_PERSON);
    // The fixed start camera is set only while the setting is 0, and only if the world has the hut
    // object.
    if (Systems::Get().Config.DisableSkierStartAnim.IntValue() == 0) {
        if (engine::SceneObject* hut = Infrastructure::Global::GetGameObject(host.GetWorld(), "StartHutCam")) {
            raceCameras->SetFixedStartCamTransform(*hut);
        }
    }
}

void HostGameManager::PhysicsStep() {
    DaReManager::PhysicsStep(host);
    if (raceCameras) {
        raceCameras->StepPhysic(F64::FromFloat(engine::Time::FixedDelta));
    }
    // Null once Cleanup has run, while the cameras are still stepped.
    if (raceWorld) {
        raceWorld->Update();
    }
}

void HostGameManager::RestartRace(RestartMode mode) {
    if (!raceCameras || !raceWorld) {
        return;
    }
    raceCameras->SetCameraTarget(host.PlayerSkier());
    // The new world is built before the assignment destroys the old one, so both exist for a
    // moment.
    raceWorld = std::make_unique<GameRaceWorld>(host);
    RaceHandler& handler = host.GetRaceHandler();
    // Skipping the intro starts the race at once; the other way repeats the preparation that Init
    // made.
    if (mode == RestartMode::SkipIntro) {
        handler.PrepareForRestart();
        handler.StartRace(false);
    } else {
        Memory::FreeMemory();
        handler.PrepareForStart();
    }
}

void HostGameManager::Cleanup() {
    raceWorld.reset();
}

bool HostGameManager::SwitchToSpecificCamera(CameraType type) {
    return raceCameras && raceCameras->SwitchToSpecificCamera(type);
}

} // namespace vellora
