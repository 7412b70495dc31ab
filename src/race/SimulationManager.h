#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameMode.h"
#include "framework/tracks/Track.h"
#include "ghost/GhostDataPair.h"
#include "race/HostGameManager.h"
#include "simulation/Parameters.h"
#include "simulation/RaceEvents.h"
#include "simulation/SimulationInput.h"
#include "simulation/SimulationState.h"

namespace vellora {

class GameSimulation;
class ISkierView;
class PhysicsManager;
class RaceHandler;
class TrackPhysics;
struct GameConfig;

enum class SimulationStatus { Uninitialized, Initialized, Running, Paused, Finished };

struct SimulationData {
    /// Never rewound.
    int PhysicsStepCounter = 0;
    /// Seconds.
    F64 PhysicsTime;
    F64 PhysicsTimeStep;
};

/// The host of one track scene's races. It steps the player's and the ghost's simulations on one collision world and
/// one step counter, and records the player's input. `RaceHandler` decides when; everyone else only reads.
///
/// It sets itself up when it starts, ahead of the scene's other components. If that fails it stays `Uninitialized` and
/// is not the `Instance`; only `Status`, `GetTrack` and the operations, which then do nothing, may be used.
class SimulationManager final : public engine::Component {
public:
    enum class RaceResultType { Won, Lost, Tied, NoOpponent };

    /// What a track scene gives its host. The skier templates put an `ISkierView` on their root.
    struct Setup {
        vellora::Track Track;
        engine::Template PlayerSkierTemplate;
        engine::Template GhostSkierTemplate;
        RaceCamerasFactory MakeCameras;
        /// Where skier objects are created; the host's own object when null.
        engine::Ref<engine::SceneObject> SkierParent;
        /// The game speed over the seconds after a start, restart or rewind, by the elapsed share of them.
        float PostRewindSlowMotionSeconds = 2;
        engine::Curve PostRewindSlowMotionCurve = engine::Curve::Linear({{0.0f, 0.0f}, {1.0f, 1.0f}});
    };

    SimulationManager(Setup sceneSetup, RaceHandler& handler);
    ~SimulationManager() override;

    /// The host of the loaded track, or null.
    static SimulationManager* Instance();
    /// The rules of every race under this configuration. A ghost replays only under equal ones.
    static SimulationConfig CreateSimulationConfig(const GameConfig& config);

    /// Ghosts don't store `skipStartAnimation`, so only a race started with false can be replayed.
    void StartRace(bool skipStartAnimation);
    void PauseGame();
    void ResumeGame();
    void FinishGame();
    /// Back to `Initialized` with an empty round; the opponent stays chosen.
    void RestartGame(HostGameManager::RestartMode mode);
    /// Samples the controls and runs one simulation step, whatever the status.
    void SingleStep();

    /// While paused: has the preview glide to that many frames before the newest.
    void RewindTo(F64 frames);
    /// While paused: makes the next step go on from the frame that the preview has reached.
    void CommitRewind();
    /// How many past frames lie within the configured rewind distance.
    int GetRewindFrames() const;
    bool IsRewinding() const { return totalRewindFrames > 0; }
    F64 TotalRewindFrames() const { return totalRewindFrames; }
    /// Puts the player back on the track at once.
    void Respawn();

    /// For debugging. A run with a warp in it does not replay.
    void WarpToNextGate();
    void WarpToFinishLine();

    SimulationStatus Status() const { return status; }
    /// Also true before the start and after the finish.
    bool IsPaused() const { return status != SimulationStatus::Running; }
    /// A new GUID for each race and each restart.
    const std::string& RaceSessionId() const { return raceSessionId; }
    vellora::GameMode GetGameMode() const;
    const Track& GetTrack() const { return setup.Track; }
    const Parameters& GetParameters() const;
    RaceHandler& GetRaceHandler() const { return *raceHandler; }
    HostGameManager& GetHostGameManager() { return hostGameManager; }

    const RaceGameData& PlayerRaceData() const { return playerRaceData; }
    /// What the player's latest step was given.
    const SimulationInput& PlayerInput() const { return playerInput; }
    ISkierView* PlayerSkier() const { return player.View.Get(); }
    engine::SceneObject* PlayerSkierObject() const { return player.Object.Get(); }
    /// Null unless a ghost is racing.
    ISkierView* GhostSkier() const { return ghost.View.Get(); }
    bool IsGhostAvailable() const { return ghost.Simulation != nullptr; }
    /// The opponent of the race that was started last; null for none.
    const GhostDataPair* RacingGhost() const { return racingGhost.get(); }
    /// "unknown" without a ghost or a nickname.
    std::string GhostNick() const;

    /// Of the player's record of frames, which a rewind shortens.
    int FrameCount() const;
    F64 TimeStep() const;
    SimulationData GetSimulationData() const;
    /// The time on the race clock.
    Racetime RaceTime() const { return Racetime::FromSeconds(GetSimulationData().PhysicsTime); }

    /// Without a ghost, these give the player's either way. The player's state is the previewed one during a rewind.
    SimulationState GetCurrentSkierData(bool isGhost) const;
    SimulationState GetPreviousSkierData(bool isGhost) const;
    const RaceEvents& GetEvents(bool isGhost) const;
    RaceEventDelegates& GetEventDelegates(bool isGhost) const;
    SimulationState GetCurrentPlayerData() const { return GetCurrentSkierData(false); }
    SimulationState GetPreviousPlayerData() const { return GetPreviousSkierData(false); }
    SimulationState GetCurrentGhostData() const { return GetCurrentSkierData(true); }
    SimulationState GetPreviousGhostData() const { return GetPreviousSkierData(true); }

    /// Against the result stored with the ghost; none until the player has finished.
    std::optional<RaceResultType> GetRaceResult() const;

    /// The opponent of the next start; null for none.
    std::shared_ptr<const GhostDataPair> GhostData;
    /// The old status and the new one. `Status()` still gives the old one during the event.
    Event<SimulationStatus, SimulationStatus> OnStatusChange;
    /// The track cannot be raced; the reason is in the log.
    Event<> OnSetUpFailed;

private:
    /// One of the two skiers.
    struct Racer {
        std::unique_ptr<GameSimulation> Simulation;
        engine::Ref<engine::SceneObject> Object;
        engine::Ref<ISkierView> View;

        void Step(const SimulationInput& input, PhysicsManager& world) const;
        /// Shows the newest frame with no blend from where the skier was.
        void Teleport() const;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFixedStep() override;
    void OnFrame() override;
    int ExecutionOrder() const override { return -200; }

    void SetInstance();
    void ClearInstance();
    bool SetUp();
    void CreatePlayerRecord();
    void TakeEquipmentFromProfile();
    void CreateSkier(Racer& racer, const char* name, const engine::Template& skierTemplate);
    void SetStatus(SimulationStatus newStatus);
    void RefreshSkiSettings();
    void StartGhost(bool skipStartAnimation);
    void RemoveGhost();
    void ResetStepState();
    void ClearRewind();

    void RunSteps();
    float GameSpeed() const;
    void PreStep();
    void PhysicsStep();
    void PostStep();
    void RenderUpdate(float shareOfStep);
    void UpdateCameras(F64 interpolation);
    void UpdateRewindPreview();
    void Warp(F64 distance, int gate, int checkpoint);
    int GateCount() const;

    PhysicsManager& Physics() const;
    GameSimulation& SimulationOf(bool isGhost) const;
    int FramesBack(bool isGhost) const;
    KeyEventStream& PlayerStream() { return playerRaceData.Round.KeyEvents; }

    Setup setup;
    engine::Ref<RaceHandler> raceHandler;
    std::unique_ptr<TrackPhysics> trackPhysics;
    Racer player;
    Racer ghost;
    /// `GhostData` as it was at the start.
    std::shared_ptr<const GhostDataPair> racingGhost;
    HostGameManager hostGameManager{*this};

    SimulationStatus status = SimulationStatus::Uninitialized;
    std::string raceSessionId;
    RaceGameData playerRaceData;
    SimulationInput playerInput;

    F64 elapsedStartAnimationTime;
    F64 totalRewindFrames;
    F64 framesRewoundInPreview;
    float leftoverPhysicsUpdateTime = 0;
    float elapsedTimeAfterRewind = 0;
    double lastFixedStepTime = 0;
};

} // namespace vellora
