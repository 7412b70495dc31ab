#pragma once

#include "engine/scene/SceneObject.h"
#include "race/IRaceCameras.h"

namespace vellora {

class GameRaceWorld;
class SimulationManager;

/// The scene's half of a race: its gates, its cameras, and handing the race flow its start.
class HostGameManager {
public:
    enum class RestartMode { ShowIntro, SkipIntro };

    explicit HostGameManager(SimulationManager& owner);
    ~HostGameManager();

    /// In a scene without a "Camera", logs that and leaves the race unprepared.
    void Init(const RaceCamerasFactory& makeCameras);
    /// After the skiers in every simulation step.
    void PhysicsStep();
    void RestartRace(RestartMode mode);
    void Cleanup();

    /// False when the scene has no camera of that type.
    bool SwitchToSpecificCamera(CameraType type);

    /// Null once the track is being unloaded.
    GameRaceWorld* RaceWorld() const { return raceWorld.get(); }
    /// These two are null in a scene without a "Camera".
    IRaceCameras* RaceCameras() const { return raceCameras.get(); }
    engine::SceneObject* GameCamera() const { return gameCamera.Get(); }

private:
    void InitCameras(const RaceCamerasFactory& makeCameras);

    SimulationManager& host;
    std::unique_ptr<GameRaceWorld> raceWorld;
    std::unique_ptr<IRaceCameras> raceCameras;
    engine::Ref<engine::SceneObject> gameCamera;
    Connection beforeUnload;
};

} // namespace vellora
