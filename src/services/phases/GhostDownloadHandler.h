#pragma once

#include "services/backend/IContentClient.h"
#include "services/phases/PhaseRequester.h"

namespace vellora {

/// Shows the progress of a ghost's download as pop-up phases, and pauses a race that is running when one begins.
class GhostDownloadHandler {
public:
    /// Pauses the race and gives true, unless there is none or it is paused already.
    using RacePauser = std::function<bool()>;
    /// True while a ghost may lead anywhere. After a logout or a deletion only the exit remains, and the policy
    /// screen is left only with the player's consent, so a download then is ignored.
    using Permission = std::function<bool()>;

    GhostDownloadHandler(CoreSystems& core, RacePauser pauseRace, Permission mayShow)
        : core(core), pauseRace(std::move(pauseRace)), mayShow(std::move(mayShow)), popups(core) {}

    /// When start-up has completed. A download that the launch link began is picked up where it stands.
    void Initialize(const IContentClient& client);

    /// The file of the last download that was shown as finished; empty before the first.
    const std::string& DownloadedGhostPath() const { return downloadedGhostPath; }

    /// Ignores the rest of the current download.
    void CancelDownload();
    /// For a downloaded file that turns out not to be a usable ghost.
    void OnErrorLoading() { OnGhostStatusChanged(GhostDownload::Error); }

private:
    void OnGhostStatusChanged(GhostDownload next);
    void Show(GhostDownload next);

    CoreSystems& core;
    RacePauser pauseRace;
    Permission mayShow;
    PhaseRequester popups;
    const IContentClient* contentClient = nullptr;
    std::string downloadedGhostPath;
    GhostDownload status = GhostDownload::Idle;
    bool handleDownload = true;
    Connection statusChanges;
};

} // namespace vellora
