#pragma once

#include "base/Event.h"

#include <string>

namespace vellora {

enum class GhostDownload { Idle, PrepareDownload, Downloading, Verifying, Error, Finished };

/// Fetches other players' ghosts.
class IContentClient {
public:
    virtual ~IContentClient() = default;

    /// The content endpoint, and the base of share links. Both setters drop every final "/".
    virtual std::string BaseUrl() const = 0;
    virtual void SetBaseUrl(std::string url) = 0;
    virtual std::string GhostBaseUrl() const = 0;
    virtual void SetGhostBaseUrl(std::string url) = 0;

    /// Starts one pass. `Verifying` ends it too: the service has no verdict yet, and only a new call asks again.
    virtual void DownloadGhost(std::string ghostId) = 0;
    virtual GhostDownload CurrentStatus() const = 0;
    /// Empty before the first download has finished.
    virtual std::string LatestDownloadedGhostPath() const = 0;
    /// The share link.
    virtual std::string GetGhostDownloadUrl(const std::string& ghostId) const = 0;

    /// Raised before `CurrentStatus` changes.
    Event<GhostDownload> OnStatusChanged;
};

} // namespace vellora
