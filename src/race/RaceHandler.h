#pragma once

#include "engine/input/Key.h"
#include "framework/GameMode.h"
#include "framework/phases/GamePhase.h"
#include "race/HostGameManager.h"
#include "services/phases/PhaseRequester.h"
#include "simulation/SimulationState.h"

namespace vellora {

namespace engine {
class TransformClipPlayer;
} // namespace engine

namespace AllEvents {
struct RacePausedParams;
} // namespace AllEvents

/// Drives one race from the start camera's flight to the finish, and requests the race machine's phases on the way.
/// Its operations do nothing in a scene whose host failed to set up.
class RaceHandler final : public engine::Component {
public:
    enum class ResumeMode { Instant, Countdown };

    static constexpr vellora::GameMode GameMode = vellora::GameMode::QUICKPLAY;

    /// For `HostGameManager`.
    void Initialize(SimulationManager& raceHost);
    void PrepareForStart();
    void PrepareForRestart();

    /// Requests no phase: the start control also requests `RaceStarting`.
    void StartRace(bool skipStartAnimation);
    void RestartRace(HostGameManager::RestartMode mode);
    /// Requests no phase: the pause control also requests `RacePaused`.
    void PauseRace();
    void TogglePause();
    /// Goes back to the rewind screen instead while the skier is crashing or a rewind is unfinished.
    void ResumeRace(ResumeMode mode);
    void FinishCountdown() { ResumeRace(ResumeMode::Instant); }
    /// Puts the skier back on the track, and resumes with a countdown.
    void Respawn();

    /// Also true before the start and after the finish.
    bool IsPaused() const;
    /// What the reports of pausing, resuming, restarting and leaving all say. Needs a host.
    AllEvents::RacePausedParams DescribeProgress() const;

    Event<> RaceRestarted;
    /// After the run is booked, before the finish phase is requested.
    Event<> RaceFinishedEvent;

private:
    void OnFrame() override;
    void OnDisable() override;

    bool WasPressed(engine::Key key) const;
    bool RestartIfAsked();
    void ToggleCameraIfAsked();
    void RewindIfCrashed();
    void WatchStatus();

    void Prepare(GamePhase phase);
    bool PlayStartAnimation();
    void StopStartAnimation();
    void SetPlayerVisible(bool isVisible) const;
    void SetLodBias(float bias) const;
    void StartRewinding();
    void OnFinished();
    IRaceCameras& Cameras() const;

    engine::Ref<SimulationManager> host;
    engine::Ref<engine::SceneObject> mCamera;
    engine::Ref<engine::SceneObject> mOriginalCamParent;
    engine::Ref<engine::TransformClipPlayer> mStartAnimation;
    /// For the first phase of a race, which must not be lost to the end of the race before.
    std::optional<PhaseRequester> openingPhase;
    SkierStatus mLastSkierStatus = SkierStatus::UNINITIALIZED;
    bool mHasFinished = false;
    bool mPendingCrashEvent = false;
    bool isRestartAsked = false;
};

} // namespace vellora
