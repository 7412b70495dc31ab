#include "race/flow/RaceBooking.h"

#include "framework/Systems.h"
#include "race/MandatoryTutorial.h"
#include "race/SimulationManager.h"
#include "race/ghosts/GhostData.h"
#include "services/Services.h"

namespace vellora {
namespace {

/// Gives the ghost's id, also when its file could not be written.
std::string SaveGhost(const SimulationManager& host) {
    const Systems& systems = Systems::Get();
    const RaceGameData& race = host.PlayerRaceData();
    const GhostDataPair ghost =
        GhostData::CreateGhostdata(GhostIdGenerator::CreateId(race.PlayerInfo.Id), race, host.GetParameters());
    if (systems.GhostManager) {
        systems.GhostManager->SaveGhostData(ghost);
        systems.GhostManager->SaveToFile(ghost);
    }
    if (systems.Services && systems.Config.ShouldAutoUploadGhosts.BoolValue()) {
        systems.Services->Backend().UploadGhost(ghost.GhostId, ghost);
    }
    return ghost.GhostId;
}

} // namespace

void BookFinishedRace(const SimulationManager& host) {
    if (!MandatoryTutorial::Instance()) {
        SaveGhost(host);
    }
}

} // namespace vellora
