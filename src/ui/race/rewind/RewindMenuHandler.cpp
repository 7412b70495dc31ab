/*
 * Runs the rewind after a crash. `BeginVisit` sets the limits and starts a delayed task, after
 * which `OnFrame` spends time and has the host preview an earlier moment. Continue commits that
 * moment and resumes through a countdown; a spent clock or a manual respawn puts the skier back on
 * the track. `mIsRewinding` outlives a disabled screen, so it must be cleared whenever a visit
 * ends, or the next one would go on with the old clock.
 */
#include "ui/race/rewind/RewindMenuHandler.h"

#include "engine/tasks/Waits.h"
#include "framework/Systems.h"
#include "framework/logging/Log.h"
#include "framework/phases/Phases.h"
#include "presentation/effects/RewindTrailRenderer.h"
#include "progression/profile/PlayerProfileManager.h"
#include "race/RaceHandler.h"
#include "race/SimulationManager.h"
#include "race/gates/GameRaceWorld.h"
#include "services/analytics/AllEvents.h"
#include "simulation/SimulationConstants.h"

namespace vellora {
namespace {

/// Null once the screen is on its way out: its controls work until the phase switches, when the race has already been
/// restarted or resumed.
SimulationManager* HostToRewind() {
    return Systems::Get().GetGamePhasesFor(Phases::Race::Meta)->IsInTransition() ? nullptr
                                                                                 : SimulationManager::Instance();
}

} // namespace

void RewindMenuHandler::OnEnable() {
    SimulationManager* host = SimulationManager::Instance();
    if (!host) {
        return;
    }
    const PlayerProfileManager* profiles = Systems::Get().PlayerProfileManager;
    tutorialEnabled = profiles && !profiles->Profile().TutorialRewindDone;
    WhileEnabled(host->OnStatusChange.Subscribe(*this, &RewindMenuHandler::OnSimulationStatusChanged));
    // Held in a member and not by `WhileEnabled`, so that a restart from the pause menu, with this
    // screen hidden, still clears the flag.
    restarts = host->GetRaceHandler().RaceRestarted.Subscribe([this] {
        delayedStart.Cancel();
        mIsRewinding = false;
    });
    if (mIsRewinding) {
        OnRewindStart.Raise();
    } else {
        BeginVisit(*host);
    }
}

void RewindMenuHandler::BeginVisit(SimulationManager& host) {
    const GameConfig& config = Systems::Get().Config;
    const int startFrames = F64::FloorToInt(SimulationConstants::START_ACCEL_TIME / host.TimeStep());
    currentRewindTime = F64::Zero;
    // The first frames of a race stay out of reach. If they were 100, a crash at frame 700 could
    // go back 600 frames, or fewer if the host's own limit is lower.
    maxFramesToRewind = std::min(host.FrameCount() - startFrames, host.GetRewindFrames());
    minRewindSeconds = F64::FromFloat(config.MinimumRewindTimeSeconds.Value());
    maxRewindSeconds = F64::FromFloat(config.MaximumRewindTimeSeconds.Value());
    StartTrail(host);

    // Continue stands where the shrinking bar will end when the button becomes usable.
    const float usableAt = engine::Clamp01(1.0f - (minRewindSeconds / maxRewindSeconds).Float());
    // With a minimum of 1 s and a maximum of 4 s this is 0.75, which is also the fill that
    // `UpdateUI` gives the bar after 1 s.
    continueButton->SetAnchors({usableAt, continueButton->AnchorMin().y}, {usableAt, continueButton->AnchorMax().y});
    tutorialScreen->Object().SetActive(false);
    UpdateButtons();
    UpdateUI(host);
    OnRewindStop.Raise();
    // Until this task has run, `mIsRewinding` is false, so a pause menu opened during the delay
    // makes the visit begin anew.
    delayedStart = WhileEnabled(StartRewinding());
}

void RewindMenuHandler::StartTrail(const SimulationManager& host) {
    // One trail is created and then used again in later visits.
    if (!m_rewindTrailRenderer && trailTemplate) {
        // Beside the screen, which is gone while the trail fades.
        m_rewindTrailRenderer = host.Object().Instantiate("Rewind Trail", trailTemplate).Get<RewindTrailRenderer>();
        m_rewindTrailRenderer->TargetTransform = host.PlayerSkierObject();
    }
    if (m_rewindTrailRenderer) {
        m_rewindTrailRenderer->AccumulatePoints();
    }
}

void RewindMenuHandler::FadeoutTrailOnResume(SimulationStatus, SimulationStatus newStatus) {
    if (newStatus == SimulationStatus::Paused) {
        return;
    }
    if (m_rewindTrailRenderer) {
        m_rewindTrailRenderer->FadeOut();
    }
    // One resume ends the connection; the next `CommitRewind` makes a new one. It is not tied to
    // the screen being enabled, which may be gone by the time the countdown is over.
    trailFade.Disconnect();
}

engine::Task<> RewindMenuHandler::StartRewinding() {
    if (const float delay = Systems::Get().Config.RewindStartDelay.Value(); delay > 0.0f) {
        co_await engine::Seconds(delay);
    }
    if (tutorialEnabled) {
        tutorialScreen->ShowRewindExplanation();
    }
    RewindPressed();
}

void RewindMenuHandler::OnSimulationStatusChanged(SimulationStatus, SimulationStatus newStatus) {
    if (newStatus != SimulationStatus::Paused) {
        mIsRewinding = false;
    }
}

void RewindMenuHandler::OnFrame() {
    SimulationManager* host = SimulationManager::Instance();
    // While an explanation is open, no rewind time is spent, although `mIsRewinding` may already
    // be on.
    if (!host || tutorialScreen->IsActiveAndEnabled()) {
        return;
    }
    // Comparing the button before and after the update finds the one frame in which it becomes
    // usable, so the explanation opens once and not in each frame after it.
    const bool couldContinue = continueButton->IsInteractable();
    UpdateButtons();
    if (mIsRewinding) {
        Rewind(*host);
    }
    if (tutorialEnabled && !couldContinue && continueButton->IsInteractable()) {
        tutorialScreen->ShowContinueExplanation();
    }
}

void RewindMenuHandler::Rewind(SimulationManager& host) {
    // The clamp makes the end exact: with a maximum of 4 s, 3.99 s plus 0.02 s gives 4 s, and the
    // last branch is taken.
    currentRewindTime = F64::Min(currentRewindTime + F64::FromFloat(GetTime().Delta), maxRewindSeconds);
    if (currentRewindTime < maxRewindSeconds) {
        const float share = rewindCurve.Evaluate((currentRewindTime / maxRewindSeconds).Float());
        // With the default linear curve, 1 s of 4 s and 600 frames give a share of 0.25, hence 150
        // frames back.
        host.RewindTo(F64::FromInt(maxFramesToRewind) * F64::FromFloat(share));
    } else {
        // The end does not ask the curve, so the full distance is reached whatever its last key
        // says. `CommitRewind` clears `mIsRewinding`, which keeps this branch from running again
        // in the next frame.
        host.RewindTo(F64::FromInt(maxFramesToRewind));
        CommitRewind(host);
        RespawnInRace(host);
    }
    UpdateUI(host);
    if (GameRaceWorld* gates = host.GetHostGameManager().RaceWorld()) {
        // Comes after the host has moved, so that the pair reset is the one due at the previewed
        // moment.
        gates->ResetFlagPair(host.GetCurrentPlayerData().CurrentFlagPair);
    }
}

void RewindMenuHandler::RewindPressed() {
    if (HostToRewind()) {
        mIsRewinding = true;
        OnRewindStart.Raise();
    }
}

void RewindMenuHandler::RewindReleased() {
    mIsRewinding = false;
    if (tutorialEnabled) {
        PlayerProfileManager* profiles = Systems::Get().PlayerProfileManager;
        if (!profiles) {
            Korvel::Log::Error("PlayerProfileManager instance was null!");
            return;
        }
        // Stored at the first release, however the rewind ended. `tutorialEnabled` keeps its value
        // until the screen is next enabled.
        profiles->Profile().TutorialRewindDone = true;
        profiles->TrySaveProfile();
    }
    OnRewindStop.Raise();
}

void RewindMenuHandler::CommitRewind(SimulationManager& host) {
    // Cancelled first, or a start still in its delay could switch the rewind on again after the
    // commit.
    delayedStart.Cancel();
    RewindReleased();
    rewindButton->SetInteractable(false);
    host.CommitRewind();
    trailFade = host.OnStatusChange.Subscribe(*this, &RewindMenuHandler::FadeoutTrailOnResume);
}

void RewindMenuHandler::ContinueClicked() {
    if (SimulationManager* host = HostToRewind()) {
        CommitRewind(*host);
        host->SingleStep();
        AllEvents::RewindInRace({RaceHandler::GameMode, host->RaceSessionId(), host->GetTrack().TrackName});
        host->GetRaceHandler().ResumeRace(RaceHandler::ResumeMode::Countdown);
    }
}

// Needs no minimum time and commits nothing: the previewed moment is dropped in favour of the
// respawn.
void RewindMenuHandler::ManualRespawn() {
    if (SimulationManager* host = HostToRewind()) {
        delayedStart.Cancel();
        RewindReleased();
        RespawnInRace(*host);
    }
}

void RewindMenuHandler::RespawnInRace(SimulationManager& host) {
    host.GetRaceHandler().Respawn();
    if (m_rewindTrailRenderer) {
        // Cleared at once instead of faded, since the skier does not go on from where the trail
        // ends.
        m_rewindTrailRenderer->ClearTrail();
    }
    AllEvents::RespawnInRaceAutomatic({host.RaceSessionId(), RaceHandler::GameMode});
}

void RewindMenuHandler::RestartRace() {
    if (const SimulationManager* host = HostToRewind()) {
        host->GetRaceHandler().RestartRace(HostGameManager::RestartMode::ShowIntro);
    }
}

void RewindMenuHandler::UpdateButtons() {
    // With limits of 1 s and 4 s, Continue works from 1 s on and the rewind button until 4 s.
    continueButton->SetInteractable(currentRewindTime >= minRewindSeconds);
    rewindButton->SetInteractable(currentRewindTime < maxRewindSeconds);
}

void RewindMenuHandler::UpdateUI(const SimulationManager& host) {
    rewindProgressImage->SetFillAmount(1.0f - (currentRewindTime / maxRewindSeconds).Float());
    readouts.ShowTime(host);
    readouts.ShowSpeedAndGates(host);
}

} // namespace vellora
