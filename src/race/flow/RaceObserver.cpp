/*
 * Answers the challenges' questions from two sources: the global data for the race's parameters,
 * and the running simulation for its state. The simulation is looked up on every call and never
 * kept, so a change of track needs no notice here.
 */
#include "race/flow/RaceObserver.h"

#include "framework/GlobalData.h"
#include "framework/tracks/TrackList.h"
#include "race/MandatoryTutorial.h"
#include "race/SimulationManager.h"

namespace vellora {

Challenges::RaceParameters RaceObserver::FetchRaceParameters() const {
    using Challenges::TutorialState;
    return {.Mode = globalData.Peek<GameMode>(),
            .Track = globalData.Peek<TrackIdentifier>().TrackName,
            .HasPlayerWon = globalData.Peek<bool>(GlobalData::HasPlayerWonKey),
            .TutorialState = MandatoryTutorial::Instance() ? TutorialState::ACTIVE : TutorialState::INACTIVE};
}

std::optional<Challenges::PlayerFrames> RaceObserver::GetPlayerSimulationData() const {
    const SimulationManager* host = SimulationManager::Instance();
    // Frames are given only while the simulation runs, so a race that has finished yields none.
    if (!host || host->Status() != SimulationStatus::Running) {
        return std::nullopt;
    }
    return Challenges::PlayerFrames{host->GetPreviousPlayerData(), host->GetCurrentPlayerData()};
}

const RaceEventDelegates* RaceObserver::PlayerEvents() const {
    const SimulationManager* host = SimulationManager::Instance();
    // Unlike the frames, these need only a simulation, whatever its status. The pointer refers to
    // the host's own delegates and is not to be kept beyond it.
    return host ? &host->GetEventDelegates(false) : nullptr;
}

bool RaceObserver::IsFinished() const {
    const SimulationManager* host = SimulationManager::Instance();
    return host && host->Status() == SimulationStatus::Finished;
}

} // namespace vellora
