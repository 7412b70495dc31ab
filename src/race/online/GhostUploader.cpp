/*
 * Sends the newest local ghost to the backend under its own id; with no ghost manager or no ghost,
 * the caller still gets a future, already resolved to false.
 */
#include "race/online/GhostUploader.h"

#include "framework/Systems.h"
#include "race/ghosts/GhostData.h"
#include "services/Services.h"

namespace vellora {

engine::Future<bool> GhostUploader::UploadLatestGhost() {
    const Systems& systems = Systems::Get();
    if (const GhostData::Ghost ghost = systems.GhostManager ? systems.GhostManager->GetLatestGhost() : nullptr) {
        return systems.Services->Backend().UploadGhost(ghost->GhostId, *ghost);
    }
    const engine::Promise<bool> nothing;
    nothing.Resolve(false);
    return nothing.GetFuture();
}

} // namespace vellora
