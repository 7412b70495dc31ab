/*
 * Answers questions about the race from the state that the stepping code keeps. Frame and event
 * queries choose the player's or the ghost's simulation through SimulationOf, and FramesBack
 * shifts the player's frames by the rewind being previewed. The parameters, the clock and the step
 * counter come from trackPhysics.
 */
#include "collision/PhysicsManager.h"
#include "race/RaceHandler.h"
#include "race/SimulationManager.h"
#include "race/TrackPhysics.h"
#include "simulation/GameSimulation.h"

namespace vellora {

GameMode SimulationManager::GetGameMode() const {
    return RaceHandler::GameMode;
}

const Parameters& SimulationManager::GetParameters() const {
    return trackPhysics->GetParameters();
}

std::string SimulationManager::GhostNick() const {
    return GhostData && !GhostData->RaceData.PlayerInfo.Nick.empty() ? GhostData->RaceData.PlayerInfo.Nick : "unknown";
}

int SimulationManager::FrameCount() const {
    return player.Simulation->FrameCount();
}

F64 SimulationManager::TimeStep() const {
    return Physics().TimeStep();
}

SimulationData SimulationManager::GetSimulationData() const {
    return {Physics().StepCounter, Physics().Time(), TimeStep()};
}

SimulationState SimulationManager::GetCurrentSkierData(bool isGhost) const {
    return SimulationOf(isGhost).GetLastFrame(FramesBack(isGhost));
}

SimulationState SimulationManager::GetPreviousSkierData(bool isGhost) const {
    // Always one frame older than GetCurrentSkierData: with 2.7 frames rewound in the preview,
    // that reads 2 frames back and this reads 3.
    return SimulationOf(isGhost).GetLastFrame(FramesBack(isGhost) + 1);
}

const RaceEvents& SimulationManager::GetEvents(bool isGhost) const {
    return SimulationOf(isGhost).CurrentEvents;
}

RaceEventDelegates& SimulationManager::GetEventDelegates(bool isGhost) const {
    return SimulationOf(isGhost).RaceEventDelegates;
}

std::optional<SimulationManager::RaceResultType> SimulationManager::GetRaceResult() const {
    const RaceResult& result = playerRaceData.Round.Result;
    // A zero time stands for a run without a result yet.
    if (result.Time == Racetime::Zero) {
        return std::nullopt;
    }
    if (!GhostData) {
        return RaceResultType::NoOpponent;
    }
    // The smaller sort key wins.
    const auto order = result.GetSortKeyUnchecked() <=> GhostData->Result().GetSortKeyUnchecked();
    return order < 0 ? RaceResultType::Won : order > 0 ? RaceResultType::Lost : RaceResultType::Tied;
}

PhysicsManager& SimulationManager::Physics() const {
    return trackPhysics->Physics();
}

// Without a ghost simulation, a question about the ghost is answered from the player. FramesBack
// tests the same condition, and the two must stay alike, or the player's frames would be read
// without the rewind offset.
GameSimulation& SimulationManager::SimulationOf(bool isGhost) const {
    return *(isGhost && ghost.Simulation ? ghost : player).Simulation;
}

int SimulationManager::FramesBack(bool isGhost) const {
    return isGhost && ghost.Simulation ? 0 : F64::FloorToInt(framesRewoundInPreview);
}

} // namespace vellora
