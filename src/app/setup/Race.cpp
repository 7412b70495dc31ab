/*
 * Creates the objects that serve every race and makes them reachable through game.Root. It reads
 * the settings and profile managers from the root and uses the TrackList and WriteFailures, so the
 * set-up functions that supply those must have run. The ghost library and the interruption manager
 * are created here but finish their work in AfterStartup.
 */
#include "app/setup/Setup.h"
#include "base/WriteFailures.h"
#include "framework/phases/Phases.h"
#include "framework/settings/SettingsManager.h"
#include "progression/profile/PlayerProfileManager.h"
#include "race/SimulationManager.h"
#include "race/controls/MobileInput.h"
#include "race/flow/InterruptionManager.h"
#include "race/flow/SceneLoader.h"
#include "race/ghosts/GhostChallenger.h"
#include "race/ghosts/GhostData.h"

namespace vellora {
namespace {

void FollowControlSetting(Composition& game) {
    MobileInput& controls = MobileInput::Of(game.World);
    const StringPlayerPref& choice = game.Root.SettingsManager->ControlType;
    // The stored choice is applied by hand, as the subscription below only reports later changes.
    controls.SetControlType(choice.Value());
    game.Wiring += choice.ValueChanged.Subscribe(controls, &MobileInput::SetControlType);
}

void MakeGhostLibrary(Composition& game) {
    const GameConfig& config = game.Root.Config;
    auto& library = game.Make<GhostData>(game.Use<engine::Folders>().AppData, config, game.Use<engine::Clock>(),
                                         game.Use<WriteFailures>());
    // The scan begins during set-up and is finished in the completion step below.
    // Root.GhostManager is assigned only after FinishScan returns, so nobody gets a partly scanned
    // library through it.
    library.BeginScan(SimulationManager::CreateSimulationConfig(config),
                      game.Use<TrackList>().CreateAllTrackVersionBundles());
    game.Wiring += game.Root.PlayerProfileManager->OnDeletingLocalData.Subscribe(library, &GhostData::Clear);
    game.AfterStartup[CompletionStep::GhostLibrary] = [&game, &library] {
        library.FinishScan();
        game.Root.GhostManager = &library;
    };
}

void ListChallengers(Composition& game) {
    for (const TrackIdentifier& track : game.Use<TrackList>().TrackIdentifiers()) {
        // The root keeps only the address, in the order of the track list; the container itself is
        // created through game.Make.
        game.Root.GhostChallengerContainers.push_back(&game.Make<GhostChallengerContainer>(
            GhostChallengerContainer::ForTrack(track, game.Use<engine::Assets>())));
    }
}

void MakeInterruptionManager(Composition& game) {
    auto& interruptions = game.Make<InterruptionManager>(
        game.Use<engine::Preferences>(), game.Root, Phases::Popup::InterruptedRace, Phases::Popup::InterruptedRace);
    game.Root.InterruptionManager = &interruptions;
    game.AfterStartup[CompletionStep::Interruption] = [&interruptions] { interruptions.Initialize(); };
}

} // namespace

void SetUpRace(Composition& game) {
    game.Root.SceneLoader = &game.Make<SceneLoader>(game.World, game.Root.GlobalData);
    game.Root.SceneLoader->LeadInSeconds = 0.8f;
    FollowControlSetting(game);
    MakeGhostLibrary(game);
    ListChallengers(game);
    MakeInterruptionManager(game);
}

} // namespace vellora
