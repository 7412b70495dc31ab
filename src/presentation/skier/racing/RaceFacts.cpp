/*
 * Each answer is looked up afresh, from the figure's parents or from the current race host, and
 * nothing is kept between calls. Where the host, its ghost data or a result is missing, the race
 * questions give none instead of a default.
 */
#include "presentation/skier/racing/RaceFacts.h"

#include "presentation/skier/Skier.h"
#include "race/SimulationManager.h"

namespace vellora {

bool RaceFacts::IsGhost(const engine::SceneObject& figure) const {
    const Skier* skier = figure.GetInParents<Skier>();
    return skier && skier->IsGhost();
}

std::optional<Outfit> RaceFacts::GhostOutfit() const {
    const SimulationManager* host = SimulationManager::Instance();
    if (!host || !host->GhostData) {
        return std::nullopt;
    }
    const PlayerInfo& racer = host->GhostData->RaceData.PlayerInfo;
    return Outfit{racer.BodyType, racer.PlayerLoadout, BibNumber(racer.Id)};
}

std::optional<bool> RaceFacts::HasPlayerWon() const {
    const SimulationManager* host = SimulationManager::Instance();
    const auto result = host ? host->GetRaceResult() : std::nullopt;
    // No result yet stays none and is not reported as a defeat. Every result except Lost gives
    // true.
    return result ? std::optional(*result != SimulationManager::RaceResultType::Lost) : std::nullopt;
}

} // namespace vellora
