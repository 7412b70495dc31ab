/*
 * Waits for a fixed time, then presents the opponent while the track loads, and enters the race
 * once both have ended. The load and the presentation each set a flag and call TryContinueToGame,
 * so they may finish in either order and the later one starts the race.
 */
#include "ui/menus/duel/MatchmakingScreenController.h"

#include "engine/tasks/Waits.h"
#include "framework/GameMode.h"
#include "framework/Systems.h"
#include "framework/phases/Phases.h"
#include "race/flow/SceneLoader.h"
#include "ui/menus/RaceLaunch.h"

namespace vellora {

void MatchmakingScreenController::OnEnable() {
    hasIntroFinished = hasLoadFinished = false;
    FindOpponentRoutine = WhileEnabled(FindOpponent());
}

engine::Task<> MatchmakingScreenController::FindOpponent() {
    co_await engine::RealSeconds(dummyWaitSeconds);
    Systems& systems = Systems::Get();
    systems.SetGamePhase(presentOpenentPhase);
    // The load can outlast this component, so the callback holds a reference that it tests before
    // use.
    systems.SceneLoader->LoadTrackAsync(nextTrack, [self = engine::Ref(*this)](const TrackLoadResult& result) {
        if (self) {
            self->OnLoadFinsihed(result);
        }
    });
    systems.GlobalData.Post(GameMode::COMPETITIVE);
}

void MatchmakingScreenController::OnLoadFinsihed(const TrackLoadResult& result) {
    if (!result.WasSuccessful) {
        // Returns without setting hasLoadFinished, so the end of the presentation cannot lead into
        // a track that failed to load.
        OnTrackLoadFinished(result);
        return;
    }
    hasLoadFinished = true;
    TryContinueToGame();
}

void MatchmakingScreenController::NotifyIntroFinished() {
    WhileEnabled(SetIntroFinishedNextFrame());
}

engine::Task<> MatchmakingScreenController::SetIntroFinishedNextFrame() {
    co_await engine::NextFrame();
    hasIntroFinished = true;
    TryContinueToGame();
}

void MatchmakingScreenController::TryContinueToGame() const {
    if (hasIntroFinished && hasLoadFinished) {
        QueuePhase(Phases::MainMenu::Ingame);
    }
}

void MatchmakingScreenController::CancelSearchForOpponent() {
    // Cancelled before the phase changes, so the wait cannot run out and start the presentation
    // after all.
    FindOpponentRoutine.Cancel();
    Systems::Get().SetGamePhase(Phases::MainMenu::Main);
}

} // namespace vellora
