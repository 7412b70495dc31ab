/*
 * Turns the buttons around a race into phase changes and calls to the `RaceHandler`. Opening the
 * pause menu and beginning the race ask for the phase first and touch the race only if that is
 * granted. Leaving works without a race as well, and clears what was set up for it.
 * `ApplicationPauseHandler` just raises an event; pausing is up to its subscribers.
 */
#include "ui/race/menus/IngameMenuHandler.h"

#include "engine/Application.h"
#include "engine/tasks/Waits.h"
#include "framework/Systems.h"
#include "framework/phases/ActiveDuring.h"
#include "framework/phases/Phases.h"
#include "framework/settings/SettingsManager.h"
#include "progression/challenges/Manager.h"
#include "race/MandatoryTutorial.h"
#include "race/RaceHandler.h"
#include "race/SimulationManager.h"
#include "race/controls/MobileInput.h"
#include "race/flow/InterruptionManager.h"
#include "race/flow/SceneLoader.h"
#include "services/analytics/AllEvents.h"

namespace vellora {
namespace {

RaceHandler* Race() {
    const SimulationManager* host = SimulationManager::Instance();
    return host ? &host->GetRaceHandler() : nullptr;
}

bool IsRacePhaseSettled() {
    return !Systems::Get().GetGamePhasesFor(Phases::Race::Meta)->IsInTransition();
}

/// The race flow does not repeat a request that a transition swallowed.
void Restart(HostGameManager::RestartMode mode) {
    if (Race() && IsRacePhaseSettled()) {
        Race()->RestartRace(mode);
    }
}

} // namespace

void IngameMenuHandler::OnEnable() {
    for (const auto& object : HiddenInTutorial) {
        if (object) {
            // Set again at each enabling, so that the same screen hides these objects in the
            // mandatory tutorial and shows them in a later race.
            object->SetActive(!MandatoryTutorial::Instance());
        }
    }
}

void IngameMenuHandler::PauseRace() {
    if (Race()) {
        Race()->PauseRace();
    }
}

void IngameMenuHandler::StartRace() {
    if (Race()) {
        Race()->StartRace(false);
    }
}

void IngameMenuHandler::OpenPauseMenu() {
    WhileAlive(PauseWhenPossible());
}

engine::Task<> IngameMenuHandler::PauseWhenPossible() {
    // The phase is tested after the wait, since the transition may have led to one without a
    // pause, such as the finish.
    co_await engine::Until(IsRacePhaseSettled);
    const ActiveDuring pausable{Phases::Race::RaceStarting, Phases::Race::CoreLoop, Phases::Race::Rewind};
    // The order matters: if the phase is refused, the race runs on instead of standing still
    // without a menu.
    if (pausable.IsActive() && Systems::Get().SetGamePhase(Phases::Race::RacePaused)) {
        PauseRace();
    }
}

void IngameMenuHandler::BeginRace() {
    if (Race() && Systems::Get().SetGamePhase(Phases::Race::RaceStarting)) {
        StartRace();
    }
}

void IngameMenuHandler::ResumeRace() {
    if (!Race()) {
        return;
    }
    // The progress is taken and reported before the race is told to resume, so the event describes
    // the moment of the pause.
    const AllEvents::RacePausedParams race = Race()->DescribeProgress();
    AllEvents::RaceContinue({race.raceType, race.raceSessionId, race.track, race.raceTimeMilliseconds,
                             race.nFlagsMissed,
                             std::string(GetControlTypeTitle(MobileInput::Of(GetWorld()).CurrentControlType())),
                             Systems::Get().SettingsManager->TiltControlsSensitivity.Value()});
    Race()->ResumeRace(RaceHandler::ResumeMode::Countdown);
}

void IngameMenuHandler::RestartRace() {
    Restart(HostGameManager::RestartMode::ShowIntro);
}

void IngameMenuHandler::ResartRaceSkipIntros() {
    Restart(HostGameManager::RestartMode::SkipIntro);
}

void IngameMenuHandler::GoToMenu() {
    // `RaceLeft` is reported for a paused race; with another status the player just goes to the
    // menu.
    if (Race() && SimulationManager::Instance()->Status() == SimulationStatus::Paused) {
        AllEvents::RaceLeft(Race()->DescribeProgress());
    }
    Leave(Phases::MainMenu::Main);
}

void IngameMenuHandler::GoToTrackSelection() {
    Leave(Phases::MainMenu::TrackSelection);
}

void IngameMenuHandler::Leave(GamePhase menuPhase) {
    Systems& systems = Systems::Get();
    systems.GlobalData.Clear(GhostDataPair::GlobalGhostPathKey);
    // The scene change is handed to the phase system as a callback, so that the two go together.
    systems.SetGamePhase(menuPhase, [&systems](GamePhase) { systems.SceneLoader->GoToMainMenu(); });
    if (systems.Challenges) {
        systems.Challenges->RaceCancelled();
    }
    if (systems.InterruptionManager) {
        systems.InterruptionManager->SetCurrentInterruptionState(InterruptionState::None);
    }
}

void ApplicationPauseHandler::OnEnable() {
    const auto& application = Use<engine::Application>();
    WhileEnabled(application.PauseChanged.Subscribe(*this, &ApplicationPauseHandler::OnApplicationPause));
    // The value is turned round: `hasFocus` false arrives as `isPaused` true, and a regained focus
    // is ignored, so the race does not resume by itself.
    WhileEnabled(application.FocusChanged.Subscribe([this](bool hasFocus) { OnApplicationPause(!hasFocus); }));
}

void ApplicationPauseHandler::OnApplicationPause(bool isPaused) {
    const SimulationManager* host = SimulationManager::Instance();
    // A rewind passes even if the host counts as paused during it; a race that is paused without a
    // rewind raises nothing.
    if (isPaused && host && (!host->IsPaused() || host->IsRewinding())) {
        onPause.Raise();
    }
}

} // namespace vellora
