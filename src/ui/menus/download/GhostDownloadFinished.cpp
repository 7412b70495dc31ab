/*
 * Checks a downloaded ghost, shows its run and starts the race against it. OnEnable sets ghostPath
 * and trackToLoad, on which StartRace and LoadTrack later depend, so it has to run before them. A
 * ghost that fails the check goes to the download handler as an error, and the widgets are then
 * left as they were.
 */
#include "ui/menus/download/GhostDownloadFinished.h"

#include "framework/Systems.h"
#include "framework/phases/Phases.h"
#include "framework/util/Formats.h"
#include "race/SimulationManager.h"
#include "race/flow/InterruptionManager.h"
#include "race/flow/SceneLoader.h"
#include "race/ghosts/GhostData.h"
#include "services/phases/GhostDownloadHandler.h"
#include "ui/menus/MenuParts.h"
#include "ui/menus/RaceLaunch.h"
#include "ui/race/hud/MissedFlagCounter.h"

namespace vellora {

void GhostDownloadFinished::OnEnable() {
    ghostPath = Systems::Get().GhostDownloadHandler->DownloadedGhostPath();
    // Cleared before the checks, so that a download that fails them cannot leave the track of an
    // earlier one ready to load.
    trackToLoad = nullptr;
    const auto ghostInfo = ghostPath.empty() ? std::nullopt : GhostData::LoadInfoFromFile(ghostPath);
    if (!ghostInfo || !CanBeRaced(*ghostInfo)) {
        OnError();
        return;
    }
    ShowTrack(ghostInfo->Track);
    ShowRun(*ghostInfo);
    ShowWarnings();
}

// A ghost must match both the current simulation rules and the track versions of this build. Both
// are made afresh on each call, and the pointers to them are valid only until it returns.
bool GhostDownloadFinished::CanBeRaced(const GhostDataInfo& ghostInfo) const {
    const SimulationConfig rules = SimulationManager::CreateSimulationConfig(Systems::Get().Config);
    const std::vector<TrackVersionBundle> shipped = Use<TrackList>().CreateAllTrackVersionBundles();
    return ghostInfo.IsCompatible(&rules, &shipped);
}

// The name must match exactly. For a track that is not in the list, name and picture go blank and
// trackToLoad stays null, which LoadTrack takes as nothing to do.
void GhostDownloadFinished::ShowTrack(const std::string& name) {
    const auto found = std::find_if(trackIdentifiers.begin(), trackIdentifiers.end(),
                                    [&name](const TrackIdentifier* track) { return track->TrackName == name; });
    trackToLoad = found == trackIdentifiers.end() ? nullptr : *found;
    trackName->SetText(trackToLoad ? trackToLoad->LocalizedTrackName : LocalizedString());
    ShowThumbnail(*trackImage, trackToLoad ? trackToLoad->Thumbnail : "");
}

void GhostDownloadFinished::ShowRun(const GhostDataInfo& ghostInfo) const {
    nickname->SetText(ghostInfo.PlayerInfo.Nick);
    time->SetText(Util::RaceTimeString(ghostInfo.Result.Time, true));
    missedFlags->SetMissedFlags(ghostInfo.Result.MissedFlagCount);
    speed->SetText(std::to_string(ghostInfo.SkiSettings.Speed));
    carve->SetText(std::to_string(ghostInfo.SkiSettings.Carve));
    grip->SetText(std::to_string(ghostInfo.SkiSettings.Grip));
}

// At most one warning shows, as the game mode has one value. The phase is tested too, so a
// simulation that exists outside the Ingame phase brings up no warning.
void GhostDownloadFinished::ShowWarnings() const {
    const SimulationManager* host = SimulationManager::Instance();
    const bool isRacing = host && Systems::Get().IsCurrentPhase(Phases::MainMenu::Ingame);
    warningRace->SetShown(isRacing && host->GetGameMode() == GameMode::QUICKPLAY);
    warningCompetitiveRace->SetShown(isRacing && host->GetGameMode() == GameMode::COMPETITIVE);
}

void GhostDownloadFinished::StartRace() const {
    // The path is posted before the load begins, so it is already there when the new race is set
    // up.
    Systems::Get().GlobalData.Post(GhostDataPair::GlobalGhostPathKey, ghostPath);
    LoadTrack();
}

void GhostDownloadFinished::LoadTrack() const {
    if (!trackToLoad) {
        return;
    }
    Systems& systems = Systems::Get();
    // The running race is left first: its interruption is cleared and its track unloaded before
    // LoadQuickRace asks for the next one.
    if (SimulationManager::Instance()) {
        systems.InterruptionManager->SetCurrentInterruptionState(InterruptionState::None);
        systems.SceneLoader->UnloadCurrentTrackAsync();
    }
    // A link can arrive over any screen, and none of them may be left lying on the new race.
    for (const GamePhase idle : {Phases::Race::Idle, Phases::Account::Idle, Phases::Settings::Idle}) {
        QueuePhase(idle);
    }
    LoadQuickRace(*trackToLoad);
}

void GhostDownloadFinished::CancelDownload() const {
    Systems::Get().GhostDownloadHandler->CancelDownload();
}

void GhostDownloadFinished::OnError() const {
    Systems::Get().GhostDownloadHandler->OnErrorLoading();
}

} // namespace vellora
