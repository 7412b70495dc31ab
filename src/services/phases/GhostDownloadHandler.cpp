/*
 * Turns the content client's status changes into pop-ups. Each new status is compared with the
 * last one to find where a download begins, and handleDownload mutes the rest of one that was
 * cancelled or not permitted.
 */
#include "services/phases/GhostDownloadHandler.h"

#include "framework/CoreSystems.h"
#include "framework/phases/Phases.h"

namespace vellora {
namespace {

// Relies on the order of the enumerators.
bool HasBegun(GhostDownload status) {
    return status >= GhostDownload::Downloading;
}

} // namespace

void GhostDownloadHandler::Initialize(const IContentClient& client) {
    contentClient = &client;
    statusChanges = client.OnStatusChanged.Subscribe(*this, &GhostDownloadHandler::OnGhostStatusChanged);
    // Set before the current status is fed in, so that a download already running counts as just
    // begun and can pause the race.
    status = GhostDownload::Idle;
    OnGhostStatusChanged(client.CurrentStatus());
}

void GhostDownloadHandler::CancelDownload() {
    handleDownload = false;
    popups.Forget();
}

void GhostDownloadHandler::OnGhostStatusChanged(GhostDownload next) {
    if (!HasBegun(next)) {
        // Ends the muting, so the next download is shown again.
        handleDownload = true;
    } else if (handleDownload && !mayShow()) {
        CancelDownload();
    } else if (handleDownload) {
        // From Downloading to Verifying the old status has begun too, so the race is not paused a
        // second time.
        if (!HasBegun(status) && pauseRace()) {
            core.SetGamePhase(Phases::Race::RacePaused);
        }
        Show(next);
    }
    status = next;
}

void GhostDownloadHandler::Show(GhostDownload next) {
    switch (next) {
        case GhostDownload::Downloading:
            // Dropping this one does no harm, since the outcome follows.
            popups.Forget();
            core.SetGamePhase(Phases::Popup::GhostDownloading);
            break;
        case GhostDownload::Verifying: popups.Request(Phases::Popup::GhostVerifying); break;
        case GhostDownload::Error: popups.Request(Phases::Popup::GhostDownloadError); break;
        case GhostDownload::Finished:
            downloadedGhostPath = contentClient->LatestDownloadedGhostPath();
            popups.Request(Phases::Popup::GhostDownloadFinished);
            break;
        default: break;
    }
}

} // namespace vellora
