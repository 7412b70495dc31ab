#include "race/online/GhostUploader.h"

#include "framework/Systems.h"
#include "race/ghosts/GhostData.h"
#include "services/Services.h"

namespace vellora {

void GhostUploader::UploadLatestGhost() {
    const Systems& systems = Systems::Get();
    if (const GhostData::Ghost ghost = systems.GhostManager ? systems.GhostManager->GetLatestGhost() : nullptr) {
        systems.Services->Backend().UploadGhost(ghost->GhostId, *ghost);
    }
}

} // namespace vellora
