/*
 * Takes the game from the menus straight into a race, again and again. A task waits for an idle
 * menu, asks for the loading phase and starts a track load, whose callback enters the game or
 * returns to the main menu with a pop-up. Meanwhile OnFrame supplies the training ghost during
 * PreRace.
 */
#include "app/setup/Setup.h"
#include "engine/tasks/Waits.h"
#include "framework/phases/Phases.h"
#include "race/GameConstants.h"
#include "race/SimulationManager.h"
#include "race/flow/SceneLoader.h"
#include "race/ghosts/GhostData.h"

namespace vellora {
namespace {

using namespace Phases;

// A machine in transition does not count as being at a phase, even when its current phase matches.
bool IsAt(GamePhase phase) {
    const GamePhases& machine = *Systems::Get().GetGamePhasesFor(phase.MetaPhase);
    return machine.CurrentPhase() == phase && !machine.IsInTransition();
}

class QuickStart final : public engine::Component {
    void OnStart() override { WhileAlive(Run()); }

    void OnFrame() override {
        SimulationManager* host = SimulationManager::Instance();
        if (host && IsAt(Race::PreRace)) {
            host->GhostData = Systems::Get().GhostManager->GetTrainingGhostForRacing(host->GetTrack().TrackName,
                                                                                     GameConstants::WEATHER);
        }
    }

    engine::Task<> Run() {
        Systems& systems = Systems::Get();
        while (true) {
            co_await engine::Until(IsInMenu);
            systems.SetGamePhase(MainMenu::Loading);
            co_await engine::Until([] { return IsAt(MainMenu::Loading); });
            // The load is not awaited. The next round is held back by IsInMenu, which accepts
            // neither Loading nor Ingame.
            systems.SceneLoader->LoadTrackAsync(FirstCourse(), OnLoaded);
        }
    }

    static bool IsInMenu() {
        return (IsAt(MainMenu::Main) || IsAt(MainMenu::TrackSelection) || IsAt(MainMenu::Tutorial)) &&
               IsAt(Race::Idle) && IsAt(Popup::Idle);
    }

    static void OnLoaded(const TrackLoadResult& result) {
        Systems::Get().SetGamePhase(result.WasSuccessful ? MainMenu::Ingame : MainMenu::Main);
        if (!result.WasSuccessful) {
            // This takes the pop-up machine out of Idle, so no new attempt starts until the pop-up
            // is gone.
            Systems::Get().SetGamePhase(Popup::TrackLoadFailed);
        }
    }

    const TrackIdentifier& FirstCourse() const {
        const auto& tracks = Use<TrackList>().TrackIdentifiers();
        // False sorts before true, so this is the first track that is no tutorial: flags true,
        // false, false give the second. With tutorials alone it is the first of them. The list
        // must not be empty, which SetUpTracks ensures.
        return *std::min_element(tracks.begin(), tracks.end(), [](const TrackIdentifier& a, const TrackIdentifier& b) {
            return a.IsTutorial < b.IsTutorial;
        });
    }
};

} // namespace

void SetUpQuickStart(Composition& game) {
    game.AddObject("QuickStart", [](engine::SceneObject& root) { root.Add<QuickStart>(); });
}

} // namespace vellora
