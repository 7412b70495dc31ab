/*
 * Requests game phases and takes a quick race from the loading screen to the track or back to the
 * main menu. Both outcomes go through QueuePhase, so a load that ends during a transition still
 * gets its phase.
 */
#include "ui/menus/RaceLaunch.h"

#include "framework/GameMode.h"
#include "framework/Systems.h"
#include "framework/phases/Phases.h"
#include "race/flow/SceneLoader.h"

namespace vellora {

void QueuePhase(GamePhase phase) {
    GamePhases& machine = *Systems::Get().GetGamePhasesFor(phase.MetaPhase);
    if (machine.IsInTransition()) {
        // Calls QueuePhase again instead of setting the phase directly, so the request waits once
        // more if another transition has begun by then.
        machine.OnPhaseStartedOnce.Subscribe([phase](GamePhase) { QueuePhase(phase); }).Detach();
    } else {
        machine.SetNextPhase(phase);
    }
}

void LoadQuickRace(const TrackIdentifier& track) {
    Systems& systems = Systems::Get();
    QueuePhase(Phases::MainMenu::Loading);
    systems.SceneLoader->LoadTrackAsync(track, OnTrackLoadFinished);
    systems.GlobalData.Post(GameMode::QUICKPLAY);
}

void OnTrackLoadFinished(const TrackLoadResult& result) {
    QueuePhase(result.WasSuccessful ? Phases::MainMenu::Ingame : Phases::MainMenu::Main);
    if (!result.WasSuccessful) {
        QueuePhase(Phases::Popup::TrackLoadFailed);
    }
}

} // namespace vellora
