/*
 * Leads a race from the start camera's flight to the booked result by reacting to the simulation's
 * state. `Prepare` resets the flags and then waits for a start or begins the race at once;
 * `StartRace` ends a flight and sets the host running. From then on `OnFrame` compares the skier's
 * status with the one it saw before: a change leads to the core loop or to `OnFinished`, and a
 * crash to the rewind phase. `Initialize` must run before `Prepare`, which uses the host
 * unchecked.
 */
#include "race/RaceHandler.h"

#include "base/Console.h"
#include "engine/animation/TransformClip.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/cameras/Camera.h"
#include "engine/scene/World.h"
#include "framework/Systems.h"
#include "framework/phases/Phases.h"
#include "framework/util/Memory.h"
#include "progression/challenges/Manager.h"
#include "progression/profile/PlayerProfileManager.h"
#include "race/ISkierView.h"
#include "race/MandatoryTutorial.h"
#include "race/SimulationManager.h"
#include "race/flow/InterruptionManager.h"
#include "race/flow/RaceBooking.h"
#include "services/analytics/AllEvents.h"

namespace vellora {
namespace {

using RestartMode = HostGameManager::RestartMode;

/// The start camera's flight sees the course from afar.
constexpr float FlightLodBias = 3;
constexpr float RaceLodBias = 1;

GamePhases& RacePhases() {
    return *Systems::Get().GetGamePhasesFor(Phases::Race::Meta);
}

// CRASHING counts too, so that going from a crash back to RACING is no new start: `WatchStatus`
// then finds both statuses under way and requests no second `CoreLoop`.
bool IsUnderWay(SkierStatus status) {
    return status == SkierStatus::RACING || status == SkierStatus::CRASHING;
}

void TellChallenges(void (Challenges::Manager::*news)()) {
    if (Challenges::Manager* challenges = Systems::Get().Challenges) {
        (challenges->*news)();
    }
}

void PutUnder(engine::SceneObject& object, engine::SceneObject& parent) {
    object.SetParent(parent);
    object.GetTransform().SetLocalPose(engine::Vector3(0), engine::Identity);
    object.GetTransform().SetLocalScale(engine::Vector3(1));
}

} // namespace

// The crash event just raises a flag. `RewindIfCrashed` acts on it from `OnFrame`, outside a phase
// transition. The camera is looked up once, so the host must have found it by now.
void RaceHandler::Initialize(SimulationManager& raceHost) {
    host = raceHost;
    mCamera = host->GetHostGameManager().GameCamera();
    WhileAlive(host->GetEventDelegates(false).OnCrashed.Subscribe([this] { mPendingCrashEvent = true; }));
}

void RaceHandler::PrepareForStart() {
    Prepare(Phases::Race::PreRace);
}

void RaceHandler::PrepareForRestart() {
    Prepare(Phases::Race::RaceStarting);
}

// With a flight, or with the start animation disabled by the configuration, this returns before
// the race has started, and a later `StartRace` call begins it. Without an active "StartCam" that
// has a clip player, the camera is put at the skier's target and the race starts here.
void RaceHandler::Prepare(GamePhase phase) {
    openingPhase.emplace(Systems::Get()).Request(phase);
    Cameras().EnableCameras(true);
    mHasFinished = false;
    mPendingCrashEvent = false;
    // Makes STARTING count as a change for `WatchStatus`, even if the last race ended in that
    // status.
    mLastSkierStatus = SkierStatus::UNINITIALIZED;
    if (Systems::Get().Config.DisableSkierStartAnim.IntValue() != 0 || PlayStartAnimation()) {
        return;
    }
    Cameras().SwitchToSpecificCamera(Cameras().CurrentCameraType());
    const engine::Transform& target = host->PlayerSkier()->CameraTargetTransform();
    mCamera->GetTransform().SetPose(target.Position(), target.Rotation());
    StartRace(true);
}

bool RaceHandler::PlayStartAnimation() {
    engine::SceneObject* startCam = Object().Root().Find("StartCam", engine::Search::ActiveOnly);
    mStartAnimation = startCam ? startCam->Get<engine::TransformClipPlayer>() : nullptr;
    if (!mStartAnimation) {
        return false;
    }
    mStartAnimation->Play();
    // A restart during the flight finds the camera there already.
    if (mCamera->Parent() != startCam) {
        // Saved in that case too, the start camera would become the original parent, and
        // `StopStartAnimation` would leave the camera under it.
        mOriginalCamParent = mCamera->Parent();
    }
    PutUnder(*mCamera, *startCam);
    Cameras().EnableCameras(false);
    SetLodBias(FlightLodBias);
    return true;
}

// The exchange empties the pointer, so a second call, or one without a flight, changes nothing.
void RaceHandler::StopStartAnimation() {
    if (mStartAnimation) {
        std::exchange(mStartAnimation, nullptr)->Stop();
        PutUnder(*mCamera, *mOriginalCamParent);
        Cameras().EnableCameras(true);
    }
}

void RaceHandler::StartRace(bool skipStartAnimation) {
    if (!host) {
        return;
    }
    StopStartAnimation();
    // The flight over the course and the screen before it have drawn the whole mountain, and what that needed for a
    // while is given back as the race begins, where the camera cuts to the skier anyway.
    const auto* renderer = Object().GetWorld().TryUse<engine::Renderer>();
    if (engine::Graphics* graphics = renderer ? renderer->GetGraphics() : nullptr) {
        graphics->ReleaseUnused();
    }
    Memory::FreeMemory();
    host->StartRace(skipStartAnimation);
    TellChallenges(&Challenges::Manager::RaceStarted);
    if (InterruptionManager* interruptions = Systems::Get().InterruptionManager) {
        interruptions->SetCurrentInterruptionState(InterruptionState::Race);
    }
}

void RaceHandler::RestartRace(RestartMode mode) {
    if (!host) {
        return;
    }
    // Comes before `RestartGame`, which replaces the session id and empties the round; later, the
    // report would describe the new race.
    AllEvents::RaceRestart(DescribeProgress());
    TellChallenges(&Challenges::Manager::RaceCancelled);
    SetPlayerVisible(true);
    host->RestartGame(mode);
    RaceRestarted.Raise();
}

void RaceHandler::PauseRace() {
    if (host && !host->IsPaused()) {
        AllEvents::RacePaused(DescribeProgress());
        host->PauseGame();
    }
}

void RaceHandler::TogglePause() {
    IsPaused() ? ResumeRace(ResumeMode::Instant) : PauseRace();
}

// The skier's state outranks the mode: a crash or an open rewind leads to the rewind phase even
// for `Instant`. `Countdown` leaves the host paused and just requests its phase; `FinishCountdown`
// then comes back here with `Instant`, which sets the host running.
void RaceHandler::ResumeRace(ResumeMode mode) {
    // A countdown screen also finishes its count when a restart or leaving the track closes it.
    if (!host || host->Status() == SimulationStatus::Initialized || host->Status() == SimulationStatus::Finished) {
        return;
    }
    if (host->GetCurrentPlayerData().SkierStatus == SkierStatus::CRASHING || host->IsRewinding()) {
        StartRewinding();
    } else if (mode == ResumeMode::Countdown) {
        RacePhases().SetNextPhase(Phases::Race::RaceCountdown);
    } else {
        host->ResumeGame();
        RacePhases().SetNextPhase(Phases::Race::CoreLoop);
    }
}

void RaceHandler::Respawn() {
    if (host) {
        host->Respawn();
        ResumeRace(ResumeMode::Countdown);
    }
}

AllEvents::RacePausedParams RaceHandler::DescribeProgress() const {
    return {.raceType = GameMode,
            .raceSessionId = host->RaceSessionId(),
            .track = host->GetTrack().TrackName,
            .raceTimeMilliseconds = host->RaceTime().TotalMilliseconds,
            .nFlagsMissed = host->GetCurrentPlayerData().MissedFlagCount()};
}

bool RaceHandler::IsPaused() const {
    return host && host->IsPaused();
}

// The restart key is handled before the pause check, so it also works on a paused or a finished
// race. After a restart the rest of the frame is skipped.
void RaceHandler::OnFrame() {
    if (!host || RestartIfAsked() || IsPaused()) {
        return;
    }
    ToggleCameraIfAsked();
    // Both request phases, and a request made during a transition would be lost.
    if (!RacePhases().IsInTransition()) {
        RewindIfCrashed();
        WatchStatus();
    }
}

void RaceHandler::OnDisable() {
    SetLodBias(RaceLodBias);
}

bool RaceHandler::WasPressed(engine::Key key) const {
    const auto* input = TryUse<engine::Input>();
    return input && input->WasPressed(key) && RacePhases().IsUIActive();
}

// A press during a transition is kept, because the first condition returns before the exchange can
// clear the flag. If R is pressed in the first of three transition frames, three calls return
// false, and the fourth clears the flag and restarts. In `Idle` the flag is cleared without a
// restart, so an old press can't fire later.
bool RaceHandler::RestartIfAsked() {
    isRestartAsked |= WasPressed(engine::Key::R);
    if (RacePhases().IsInTransition() || !std::exchange(isRestartAsked, false) ||
        RacePhases().CurrentPhase() == Phases::Race::Idle) {
        return false;
    }
    RestartRace(host->Status() == SimulationStatus::Finished ? RestartMode::ShowIntro : RestartMode::SkipIntro);
    return true;
}

// Relies on the order of the `SkierStatus` values. From a camera other than the third-person one,
// such as the replay camera, the key leads to third person.
void RaceHandler::ToggleCameraIfAsked() {
    if (WasPressed(engine::Key::C) && host->GetCurrentPlayerData().SkierStatus >= SkierStatus::STARTING) {
        const bool isBehind = Cameras().CurrentCameraType() == CameraType::CAM_THIRD_PERSON;
        Cameras().SwitchToSpecificCamera(isBehind ? CameraType::CAM_FIRST_PERSON : CameraType::CAM_THIRD_PERSON);
    }
}

void RaceHandler::RewindIfCrashed() {
    if (std::exchange(mPendingCrashEvent, false) && !Systems::Get().Config.ShouldUseGhostAsInput.BoolValue()) {
        StartRewinding();
    }
}

// `ResumeRace` also comes here with a host that is already paused, which `PauseGame` ignores.
// Clearing the flag keeps the same crash from opening the rewind twice.
void RaceHandler::StartRewinding() {
    mPendingCrashEvent = false;
    host->PauseGame();
    RacePhases().SetNextPhase(Phases::Race::Rewind);
}

// Acts on changes: STARTING to RACING requests `CoreLoop`, RACING to RACING nothing. A finish is
// tested first.
void RaceHandler::WatchStatus() {
    const SimulationState state = host->GetCurrentPlayerData();
    const SkierStatus previous = std::exchange(mLastSkierStatus, state.SkierStatus);
    if (state.HasFinished()) {
        if (state.SkierStatus != SkierStatus::FINISHED && !Cameras().SwitchToSpecificCamera(CameraType::CAM_REPLAY)) {
            Cameras().SwitchToSpecificCamera(CameraType::CAM_THIRD_PERSON);
        }
        if (!std::exchange(mHasFinished, true)) {
            OnFinished();
        }
    } else if (IsUnderWay(state.SkierStatus) && !IsUnderWay(previous)) {
        RacePhases().SetNextPhase(Phases::Race::CoreLoop);
    } else if (state.SkierStatus == SkierStatus::STARTING && previous != SkierStatus::STARTING) {
        Cameras().SwitchToSpecificCamera(Cameras().CurrentCameraType());
        SetLodBias(RaceLodBias);
    }
}

void RaceHandler::OnFinished() {
    // An empty result compares unequal to `Won`, so it posts false, as a loss or a tie does.
    Systems::Get().GlobalData.Post(GlobalData::HasPlayerWonKey,
                                   host->GetRaceResult() == SimulationManager::RaceResultType::Won);
    {
        // What the challenges and the race earn reaches the disk in one write.
        std::optional<PlayerProfileManager::BookingTransaction> booking;
        if (PlayerProfileManager* profiles = Systems::Get().PlayerProfileManager; profiles && profiles->IsReady()) {
            booking.emplace(*profiles);
        }
        try {
            TellChallenges(&Challenges::Manager::RaceCompleted);
            SetPlayerVisible(false);
            BookFinishedRace(*host);
            if (booking) {
                booking->Commit();
            }
        } catch (...) {
            // The books stay as they were before the race, and the player still reaches the results.
            booking.reset();
            Console::ReportCurrentException("booking the race");
            // The exception may have come from the challenges, before the skier was hidden above.
            SetPlayerVisible(false);
        }
    }
    RaceFinishedEvent.Raise();
    RacePhases().SetNextPhase(MandatoryTutorial::Instance() ? Phases::Race::TutorialFinished
                                                            : Phases::Race::RaceFinished);
    // From here `IsPaused` is true, so `OnFrame` no longer reaches `WatchStatus` until another
    // start.
    host->FinishGame();
}

void RaceHandler::SetPlayerVisible(bool isVisible) const {
    host->PlayerSkierObject()->SetActive(isVisible);
}

void RaceHandler::SetLodBias(float bias) const {
    if (engine::Camera* camera = engine::Renderer::Of(*this).MainCamera()) {
        camera->LodBias = bias;
    }
}

// Both pointers are used unchecked: callers need a host and a scene with a "Camera".
IRaceCameras& RaceHandler::Cameras() const {
    return *host->GetHostGameManager().RaceCameras();
}

} // namespace vellora
